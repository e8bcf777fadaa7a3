#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace Tessaro {

// The glow of a picture on the wall round the TV, painted behind the television picture into
// whatever room the window leaves there: the window tells where that is, so no caption or field
// ever stands on coloured light. It takes no clicks.
class GlowBackdrop : public QWidget
{
    Q_OBJECT

public:
    explicit GlowBackdrop(QWidget *parent = nullptr);

    // Where the glow may show, in this widget's pixels, asked for at every paint: the window
    // knows its controls and which of them are shown.
    std::function<QRegion()> freeRegion;
    // The glow, in this widget's own pixels; a null image hides it.
    void showGlow(const QImage &glow);
    // Where the glow shows, in this widget's pixels: its area less the places kept clear.
    QRegion shownRegion() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_glow;
};

// Where a picture's glow may show, in the glow's pixels: its area less the places of the controls
// shown in client (the picture aside), a little room round each. The parts named hold controls:
// theirs count one by one.
QRegion glowRoom(const GlowBackdrop *glow, const QWidget *client, const QWidget *picture,
                 const QList<const QWidget *> &parts);

} // namespace Tessaro
