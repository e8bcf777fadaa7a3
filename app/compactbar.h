#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QWidget>

class QHBoxLayout;

namespace Tessaro {

// A bar below a window too small for its design, holding the controls that must stay in sight
// (the counts, Create Config): it takes them out of the design's fixed places, in a row, and gives
// them back where they stood. A tool button in it shows its icon small, beside its text.
class CompactBar : public QWidget
{
    Q_OBJECT

public:
    explicit CompactBar(QWidget *parent = nullptr);

    // The widgets, left to right; the last one at the bar's right end.
    void take(const QList<QWidget *> &widgets);
    // Every widget back into the design's widget, at its place there.
    void giveBack(QWidget *design);
    bool holds() const { return !m_taken.isEmpty(); }

private:
    struct Taken
    {
        QWidget *widget;
        QRect place;
        int toolButtonStyle; // a tool button's own, to give back; -1 for other widgets
        QSize iconSize;
    };
    QHBoxLayout *m_row;
    QList<Taken> m_taken;
};

} // namespace Tessaro
