#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace Tessaro {

// The glow of a picture on the wall round the TV, painted behind the television picture into
// whatever room the window leaves there: the places of the given widgets stay clear, so no
// caption or field ever stands on coloured light. It takes no clicks.
class GlowBackdrop : public QWidget
{
    Q_OBJECT

public:
    explicit GlowBackdrop(QWidget *parent = nullptr);

    // The widgets whose places the glow leaves clear, wherever they stand in the window.
    void keepClearOf(const QList<QWidget *> &widgets);
    // The glow, in this widget's own pixels; a null image hides it.
    void showGlow(const QImage &glow);
    // Where the glow shows, in this widget's pixels: its area less the places kept clear.
    QRegion shownRegion() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPointer<QWidget>> m_keptClear;
    QImage m_glow;
};

} // namespace Tessaro
