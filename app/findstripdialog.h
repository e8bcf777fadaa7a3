#pragma once

#include "stripfinder.h"

#include <QDialog>
#include <QPoint>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QShortcut;
class QSpinBox;

namespace Tessaro {

class Document;
class StripTest;

// Find My Strip: works the layout out from a strip already fitted to the set, through the running
// daemon. LED 1 and LED 2 light in turn and the user clicks where each sits on the preview's
// outline (or chooses it with the arrow keys and Return), which gives the first edge and the
// direction; then the user steps the lit LED along the strip (arrows, Home, End, Page Up/Down or
// its number) and marks the first LED after each corner, the LEDs on both edges of the stand's
// gap and the last LED. Choosing a mark lights its LED; each can be taken back. The strip goes
// dark when the dialog ends.
class FindStripDialog : public QDialog
{
    Q_OBJECT

public:
    // The document's session lights the daemon's lights in turn; the picture of the result keeps
    // its margins and depths.
    FindStripDialog(const Document *document, QWidget *parent = nullptr);
    ~FindStripDialog() override;

    // A click on the preview, in the overlay's pixels.
    void pointClicked(QPoint point);
    int litLed() const { return m_lit + 1; }
    // Opens beside the preview (in global pixels), whose outline the first clicks go to, where the
    // screen has room (right of it, else left); else inside its picture.
    void showBeside(const QRect &preview);
    QString instructions() const;

Q_SIGNALS:
    // Apply: the layout to set, as one change.
    void applied(const FoundLayout &found);
    // Write a Test File…: a configuration with lights to spare, for a daemon that runs too few.
    void testFileRequested();

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class MarkKind : unsigned char { Corner, BeforeGap, AfterGap, Last, Dark, NoLed };
    struct Mark
    {
        MarkKind kind;
        int led; // 1 for the first
    };

    void light(int index);
    void step(int delta);
    void arrowPressed(Qt::Key key);
    void placeChosen(int place);
    void addMark(MarkKind kind);
    void removeMark();
    void refresh();
    Expected<FoundLayout> found() const;

    const Document *m_document;
    StripTest *m_strip;
    int m_lights = 0;   // what the daemon runs
    int m_lit = 0;      // the lit light, 0 for the first
    int m_clicks = 0;   // LED 1 and LED 2 clicked so far
    QPoint m_first;
    StripMarks m_marks; // edge and direction, from the two clicks
    std::vector<Mark> m_made;
    std::vector<QShortcut *> m_placeKeys; // Up and Down choose a place until the marking starts

    QLabel *m_instructions;
    std::vector<QPushButton *> m_placeButtons; // top, left, right, bottom: where LED 1 or LED 2 is
    QSpinBox *m_number;
    QLabel *m_counter;
    QPushButton *m_back;
    QPushButton *m_forward;
    std::vector<QPushButton *> m_markButtons;
    QListWidget *m_list;
    QPushButton *m_remove;
    QLabel *m_result;
    QLabel *m_picture;
    QSpinBox *m_gap;
    QPushButton *m_apply;
};

} // namespace Tessaro
