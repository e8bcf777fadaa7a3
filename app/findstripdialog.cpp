/*
 * Turns the user's clicks and marks into a strip layout while the daemon's lights are lit one at a
 * time. Two clicks, counted in m_clicks, come first and give the edge and direction; only then can
 * marks be added to m_made. Handlers change m_lit, m_clicks or m_made and then call refresh(),
 * which redraws the controls from that state and has found() work the layout out anew. Apply sends
 * the layout out as a signal and leaves the document's settings as they are; the preview picture
 * is drawn from a copy of them.
 */
#include "findstripdialog.h"

#include "document.h"

#include "striptest.h"
#include "televisionarea.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace Tessaro {

namespace {

// MarkKind is private to the dialog, so the kind comes as its number and indexes the table
// unchecked. The names must stay in the enum's order: Dark is 4 and gives "a dark LED".
// QT_TRANSLATE_NOOP only registers the texts for translation; they are translated on the way out,
// in the language then in use.
QString markName(int kind)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("Tessaro::FindStripDialog", "first after a corner"),
                                        QT_TRANSLATE_NOOP("Tessaro::FindStripDialog", "before the gap"),
                                        QT_TRANSLATE_NOOP("Tessaro::FindStripDialog", "after the gap"),
                                        QT_TRANSLATE_NOOP("Tessaro::FindStripDialog", "the last LED"),
                                        QT_TRANSLATE_NOOP("Tessaro::FindStripDialog", "a dark LED"),
                                        QT_TRANSLATE_NOOP("Tessaro::FindStripDialog", "no LED here")};
    return QCoreApplication::translate("Tessaro::FindStripDialog", names[kind]);
}

// The switch has no default label, and a value outside the four sides falls through to the empty
// string at the end.
QString edgeName(Side edge)
{
    switch (edge) {
    case Side::Bottom:
        return QCoreApplication::translate("Tessaro::FindStripDialog", "the bottom");
    case Side::Left:
        return QCoreApplication::translate("Tessaro::FindStripDialog", "the left side");
    case Side::Top:
        return QCoreApplication::translate("Tessaro::FindStripDialog", "the top");
    case Side::Right:
        return QCoreApplication::translate("Tessaro::FindStripDialog", "the right side");
    }
    return {};
}

} // namespace

// The strip is read from the document before its lights are counted, which the order of the
// members in the class guarantees. The count is taken once and holds for the whole life of the
// dialog, as the range of the number and the limit for light().
FindStripDialog::FindStripDialog(const Document *document, QWidget *parent)
    : QDialog(parent), m_document(document), m_strip(document->stripTest()),
      m_lights(m_strip->daemonLightCount()),
      m_instructions(new QLabel(this)), m_number(new QSpinBox(this)),
      m_counter(new QLabel(this)), m_back(new QPushButton(QStringLiteral("◀"), this)),
      m_forward(new QPushButton(QStringLiteral("▶"), this)), m_list(new QListWidget(this)),
      m_remove(new QPushButton(tr("&Remove Mark"), this)), m_result(new QLabel(this)),
      m_picture(new QLabel(this)), m_gap(new QSpinBox(this))
{
    setWindowTitle(tr("Find My Strip"));
    setObjectName(QStringLiteral("findStripDialog"));
    m_instructions->setObjectName(QStringLiteral("findInstructions"));
    m_instructions->setWordWrap(true);
    m_instructions->setMinimumWidth(420);
    m_counter->setObjectName(QStringLiteral("findCounter"));
    m_number->setObjectName(QStringLiteral("findLedSpin"));
    // With no lights the range is 1 to 1, since an upper end of 0 would lie below the lower one.
    m_number->setRange(1, std::max(1, m_lights));
    m_number->setAccessibleName(tr("Lit LED"));
    m_number->setToolTip(tr("The LED to light: type its number, or step with the arrow keys, Home, End, "
                            "Page Up and Page Down"));
    m_back->setObjectName(QStringLiteral("findBackButton"));
    m_back->setAccessibleName(tr("Previous LED"));
    m_forward->setObjectName(QStringLiteral("findForwardButton"));
    m_forward->setAccessibleName(tr("Next LED"));
    m_list->setObjectName(QStringLiteral("findMarksList"));
    m_list->setAccessibleName(tr("Marks"));
    m_remove->setObjectName(QStringLiteral("findRemoveButton"));
    m_result->setObjectName(QStringLiteral("findResult"));
    m_result->setWordWrap(true);
    m_result->setTextFormat(Qt::PlainText);
    m_gap->setObjectName(QStringLiteral("findGapSpin"));
    m_gap->setRange(0, SpinMaximum);
    m_gap->setAccessibleName(tr("Gap in LED places"));
    m_gap->setToolTip(tr("The stand's gap in LED places; the bottom row's density is taken for the top's"));

    // Where the lit LED is, for those who do not click: an arrow key chooses, Return marks.
    auto *places = new QHBoxLayout;
    // The order top, left, right, bottom is a contract: arrowPressed(), placeChosen() and
    // refresh() all use the same indexes, 0 to 3, into m_placeButtons and their own tables.
    const char *placeNames[] = {"findPlaceTopButton", "findPlaceLeftButton", "findPlaceRightButton",
                                "findPlaceBottomButton"};
    for (int place = 0; place < 4; ++place) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(placeNames[place]));
        connect(button, &QPushButton::clicked, this, [this, place] { placeChosen(place); });
        places->addWidget(button);
        m_placeButtons.push_back(button);
    }
    auto *steps = new QHBoxLayout;
    auto *ledCaption = new QLabel(tr("L&ED"), this);
    ledCaption->setBuddy(m_number);
    steps->addWidget(m_back);
    steps->addWidget(ledCaption);
    steps->addWidget(m_number);
    steps->addWidget(m_counter, 1);
    steps->addWidget(m_forward);
    auto *marks = new QGridLayout;
    // Labels and object names follow the order of MarkKind, because the loop's counter is cast to
    // the kind that the button adds. A new kind needs an entry here, in names and in markName(),
    // and a higher loop limit.
    const char *labels[] = {QT_TR_NOOP("First After a &Corner"), QT_TR_NOOP("&Before the Gap"), QT_TR_NOOP("&After the Gap"),
                            QT_TR_NOOP("&Last LED"), QT_TR_NOOP("&Dark LED"), QT_TR_NOOP("&No LED Here")};
    const char *names[] = {"findCornerButton", "findBeforeGapButton", "findAfterGapButton", "findLastButton",
                           "findDarkButton", "findNoLedButton"};
    for (int kind = 0; kind < 6; ++kind) {
        auto *button = new QPushButton(tr(labels[kind]), this);
        button->setObjectName(QLatin1String(names[kind]));
        connect(button, &QPushButton::clicked, this, [this, kind] { addMark(MarkKind(kind)); });
        // Kind 4, Dark, lands in row 4 / 3 = 1 and column 4 % 3 = 1, the middle of the second row.
        marks->addWidget(button, kind / 3, kind % 3); // two rows: the dialog stays inside the TV
        if (MarkKind(kind) == MarkKind::Dark)
            button->setToolTip(tr("The lit LED is on the strip but lights nothing the picture is captured for: behind "
                                  "the stand, bent round a corner. Its channels are kept for it."));
        else if (MarkKind(kind) == MarkKind::NoLed)
            button->setToolTip(tr("Nothing lights for this number: the channel goes to no LED. Its channels are kept "
                                  "for it."));
        m_markButtons.push_back(button);
    }
    auto *gap = new QHBoxLayout;
    auto *gapLabel = new QLabel(tr("&Gap (LED places):"), this);
    gapLabel->setBuddy(m_gap);
    gap->addWidget(gapLabel);
    gap->addWidget(m_gap);
    gap->addStretch();
    m_picture->setObjectName(QStringLiteral("findPicture"));
    // Its room is kept from the start, so that the dialog keeps its size when a result comes.
    m_picture->setFixedSize(Television.pictureSize / 4);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setAlignment(Qt::AlignCenter);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    QPushButton *testFile = buttons->addButton(tr("Write a &Test File…"), QDialogButtonBox::ActionRole);
    testFile->setObjectName(QStringLiteral("findTestFileButton"));
    testFile->setToolTip(tr("A configuration with more lights than the strip can have, in channel order, "
                                        "for the daemon to run while the strip is found"));
    connect(testFile, &QPushButton::clicked, this, &FindStripDialog::testFileRequested);
    // A button with the Apply role does not close a QDialogButtonBox's dialog by itself; the
    // handler connected below calls accept() once a layout has been sent.
    m_apply = buttons->button(QDialogButtonBox::Apply);
    m_apply->setObjectName(QStringLiteral("findApplyButton"));
    // Alt+A is After the Gap's: Apply takes its second letter.
    m_apply->setText(tr("A&pply"));

    // Compact, so that it fits inside the picture of the TV and leaves the outline free to click.
    m_list->setFixedHeight(4 * m_list->fontMetrics().lineSpacing() + 8);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addWidget(m_remove, 0, Qt::AlignTop);
    auto *resultRow = new QHBoxLayout;
    auto *resultText = new QVBoxLayout;
    resultText->addWidget(m_result);
    resultText->addLayout(gap);
    resultRow->addLayout(resultText, 1);
    resultRow->addWidget(m_picture, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_instructions);
    layout->addLayout(places);
    layout->addLayout(steps);
    layout->addLayout(marks);
    layout->addLayout(listRow);
    layout->addLayout(resultRow);
    layout->addWidget(buttons);

    connect(m_back, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_forward, &QPushButton::clicked, this, [this] { step(1); });
    // The spin box counts from 1 and m_lit from 0. When the value already belongs to the lit LED
    // there is nothing to do, so the light is not sent again.
    connect(m_number, &QSpinBox::valueChanged, this, [this](int led) {
        if (led - 1 != m_lit) {
            light(led - 1);
            refresh();
        }
    });
    // The shortcuts belong to the window, so the arrows reach arrowPressed() without the focus
    // having to be on a certain button. Up and Down are remembered so that refresh() can switch
    // them off; while they are on, the number's spin box would not get these keys.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, key] { arrowPressed(key); });
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            m_placeKeys.push_back(shortcut); // the number's own keys once the marking starts
    }
    // Each jump is a plain step that light() cuts off at the ends of the strip. Page Up on LED 7
    // asks for index 6 - 10 = -4 and lights index 0, LED 1.
    const std::pair<Qt::Key, int> jumps[] = {{Qt::Key_Home, -SpinMaximum}, {Qt::Key_End, SpinMaximum},
                                             {Qt::Key_PageUp, -10}, {Qt::Key_PageDown, 10}};
    for (const auto &jump : jumps) {
        const int delta = jump.second;
        connect(new QShortcut(QKeySequence(jump.first), this), &QShortcut::activated, this, [this, delta] { step(delta); });
    }
    // The row is -1 when nothing is chosen. Rows and m_made share their order, so the row is the
    // mark's index, and a mark whose LED is already lit causes no second refresh.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && size_t(row) < m_made.size() && m_made[size_t(row)].led - 1 != m_lit) {
            light(m_made[size_t(row)].led - 1);
            refresh();
        }
    });
    connect(m_remove, &QPushButton::clicked, this, &FindStripDialog::removeMark);
    // A gap set by hand changes neither the marks nor the layout found() returns, but the picture
    // is drawn with it.
    connect(m_gap, &QSpinBox::valueChanged, this, [this] { refresh(); });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        // The layout is worked out again from the marks instead of being kept from the last
        // refresh(), and an error ends the handler with the dialog still open.
        const auto layout = found();
        if (!layout)
            return;
        FoundLayout chosen = *layout;
        // The gap in the spin box wins over the one worked out from the marks, as it may have been
        // corrected by hand. Receivers of applied() run before accept() closes the dialog.
        chosen.gap = m_gap->value();
        Q_EMIT applied(chosen);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // LED 1 is lit and the texts are filled in before the size is taken below, since sizeHint()
    // depends on the contents.
    light(0);
    refresh();
    // As wide as its widest step needs, from the start: the dialog does not change width while
    // the user steps along the strip.
    setFixedWidth(sizeHint().width());
    adjustSize();
}

// Tries the place right of the preview, then the one left of it, and takes the first that lies
// wholly on the screen's available area; if neither does, the dialog is centred on the preview.
void FindStripDialog::showBeside(const QRect &preview)
{
    adjustSize();
    const QSize size = frameGeometry().size();
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect room = shown->availableGeometry();
    // The upper limit is raised to room.top() at least, because std::clamp is undefined when its
    // upper limit is below its lower one, as it would be for a dialog taller than the screen.
    const int top = std::clamp(preview.center().y() - size.height() / 2, room.top(),
                               std::max(room.top(), room.bottom() - size.height()));
    QPoint place = preview.center() - QPoint(size.width() / 2, size.height() / 2);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. With a preview from x
    // = 600 to 999 and a dialog 500 wide, the candidates start at x = 1000 and x = 100.
    for (const QPoint candidate : {QPoint(preview.right() + 1, top), QPoint(preview.left() - size.width(), top)}) {
        if (room.contains(QRect(candidate, size))) {
            place = candidate;
            break;
        }
    }
    move(place); // a window's move() places its frame's corner
    show();
}

FindStripDialog::~FindStripDialog() = default;

// A LED's number typed wherever the focus is (on ◀ or ▶, on a mark's button) goes to the number:
// the LED of that number is lit as the digits come.
void FindStripDialog::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Only a single digit without modifiers counts, the keypad's own flag excepted, so Alt and
    // Ctrl combinations go on to QDialog. Before both clicks are made the lit LED must not change,
    // and digits are left alone.
    if (m_clicks == 2 && text.size() == 1 && text.front().isDigit() && !(event->modifiers() & ~Qt::KeypadModifier)
        && m_number->isEnabled()) {
        // Selecting the old number first makes the digit replace it: with 12 shown, a 4 gives 4
        // and not 124. The focus stays in the spin box, so further digits are added there as
        // usual.
        m_number->setFocus(Qt::OtherFocusReason);
        m_number->selectAll();
        QCoreApplication::sendEvent(m_number, event);
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog's accept() and reject() both end in done(), which makes it the one place to switch the
// light off.
void FindStripDialog::done(int result)
{
    m_strip->showDaemonLight(-1); // the strip goes dark, whichever way the dialog ends
    QDialog::done(result);
}

// Sets m_lit and the strip together so that they agree, and cuts an index outside the strip off at
// its ends: with 100 lights, 120 becomes 99. With no lights it stays 0. The widgets are not
// touched, so callers refresh() afterwards.
void FindStripDialog::light(int index)
{
    m_lit = std::clamp(index, 0, std::max(0, m_lights - 1));
    m_strip->showDaemonLight(m_lit);
}

void FindStripDialog::step(int delta)
{
    // During the first two steps the user is asked where a certain LED is, so the light has to
    // stay on it.
    if (m_clicks < 2)
        return;
    light(m_lit + delta);
    refresh();
}

// While marking, Left and Right step the light. Before that an arrow only moves the focus to a
// place button, which the user then presses; a place that refresh() has disabled is passed over.
void FindStripDialog::arrowPressed(Qt::Key key)
{
    if (m_clicks == 2) {
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            step(key == Qt::Key_Left ? -1 : 1);
        return;
    }
    // The arrow points to the place: the edge of LED 1, then the way to LED 2.
    const int place = key == Qt::Key_Up ? 0 : key == Qt::Key_Left ? 1 : key == Qt::Key_Right ? 2 : 3;
    if (m_placeButtons[size_t(place)]->isEnabled())
        m_placeButtons[size_t(place)]->setFocus();
}

// A place chosen without the mouse, as the click on the outline that it stands for: the middle
// of the edge for LED 1, a step along it for LED 2.
void FindStripDialog::placeChosen(int place)
{
    // The points are in the overlay's pixels, the same as for a mouse click, so that
    // pointClicked() handles both ways alike.
    const QSize overlay = Television.overlay.size();
    const int w = overlay.width(), h = overlay.height();
    if (m_clicks == 0) {
        // For an overlay of 400 by 200 the right edge, place 2, gives the point (400, 100).
        const QPoint middles[] = {{w / 2, 0}, {0, h / 2}, {w, h / 2}, {w / 2, h}};
        pointClicked(middles[place]);
    } else if (m_clicks == 1) {
        // Only the way from LED 1 matters here, so a short step of 10 pixels will do: from (200,
        // 0), Right gives (210, 0).
        const QPoint steps[] = {{0, -10}, {-10, 0}, {10, 0}, {0, 10}};
        pointClicked(m_first + steps[place]);
    }
}

QString FindStripDialog::instructions() const
{
    return m_instructions->text();
}

// Moves the dialog on by one stage per click. m_clicks only ever rises, from 0 to 2, so the edge
// and direction cannot be given again in the same dialog.
void FindStripDialog::pointClicked(QPoint point)
{
    const QSize overlay = Television.overlay.size();
    if (m_clicks == 0) {
        m_first = point;
        // An edge from one point alone, enough for the instructions and for choosing which place
        // buttons to offer next. The second click sets it again from both points.
        m_marks.firstEdge = edgeAt(point.x(), point.y(), overlay.width(), overlay.height());
        m_clicks = 1;
        light(1);
    } else if (m_clicks == 1) {
        m_marks.firstEdge = edgeOfFirstLed(m_first.x(), m_first.y(), point.x(), point.y(), overlay.width(),
                                           overlay.height());
        m_marks.clockwise = turnsClockwise(m_first.x(), m_first.y(), point.x(), point.y(), overlay.width(),
                                           overlay.height());
        m_clicks = 2;
    } else {
        return; // the marks are made with the buttons
    }
    // This has to come before the focus is set below: refresh() enables the forward button, and a
    // disabled widget does not take the focus.
    refresh();
    // The keys go on where the user is: stepping the strip, not the window's pick.
    raise();
    activateWindow();
    if (m_clicks == 2)
        m_forward->setFocus();
}

// Puts a mark on the lit LED. Corners add up, since a strip turns more than once, while the other
// kinds first remove the mark they replace. Dark and NoLed exclude each other on one LED: marking
// LED 30 dark and then as no LED leaves just the second.
void FindStripDialog::addMark(MarkKind kind)
{
    if (m_clicks < 2)
        return;
    const int led = m_lit + 1;
    // A gap edge or the last LED is marked once: marking it again moves it. A LED is dark once.
    const bool dark = kind == MarkKind::Dark || kind == MarkKind::NoLed;
    if (dark)
        std::erase_if(m_made, [led](const Mark &mark) {
            return mark.led == led && (mark.kind == MarkKind::Dark || mark.kind == MarkKind::NoLed);
        });
    else if (kind != MarkKind::Corner)
        std::erase_if(m_made, [kind](const Mark &mark) { return mark.kind == kind; });
    m_made.push_back({kind, led});
    // Keeps the marks in the strip's order, whatever order they were made in, and so hands the
    // corners to findLayout() in rising order. Marks on the same LED stay in the order they were
    // made.
    std::stable_sort(m_made.begin(), m_made.end(), [](const Mark &a, const Mark &b) { return a.led < b.led; });
    refresh();
}

// The list's row is the index into m_made, which holds because refresh() refills the list from it
// after each change.
void FindStripDialog::removeMark()
{
    const int row = m_list->currentRow();
    if (row < 0 || size_t(row) >= m_made.size())
        return;
    m_made.erase(m_made.begin() + row);
    refresh();
}

Expected<FoundLayout> FindStripDialog::found() const
{
    // Starts from a copy that holds just the edge and direction and adds the marks to it. A
    // removed mark therefore leaves no trace, and kinds not marked keep the defaults of
    // StripMarks.
    StripMarks marks = m_marks;
    for (const Mark &mark : m_made) {
        switch (mark.kind) {
        case MarkKind::Corner:
            marks.corners.push_back(mark.led);
            break;
        case MarkKind::BeforeGap:
            marks.beforeGap = mark.led;
            break;
        case MarkKind::AfterGap:
            marks.afterGap = mark.led;
            break;
        case MarkKind::Last:
            marks.lastLed = mark.led;
            break;
        // Both kinds join one list: the layout makes no difference between a LED that is dark and
        // a number without a LED.
        case MarkKind::Dark:
        case MarkKind::NoLed:
            marks.dark.push_back(mark.led);
            break;
        }
    }
    return findLayout(marks);
}

// Brings every control in line with the state. Signals of the widgets it sets are blocked, because
// their handlers call refresh() themselves.
void FindStripDialog::refresh()
{
    if (m_lights == 0)
        m_instructions->setText(tr("The daemon runs no lights. Find My Strip lights the strip through a "
                                               "daemon whose file has at least as many lights as the strip has LEDs, "
                                               "in the order of their channels."));
    else if (m_clicks == 0)
        m_instructions->setText(tr("LED 1 of the strip is lit white. Click where it is on the preview's "
                                               "outline, or choose its edge with an arrow key and press Return.\n\nThe daemon runs %1 lights: its file needs at least as many "
                                               "as the strip has LEDs, listed in the order of their channels. Write a "
                                               "Test File… writes such a file.")
                                    .arg(m_lights));
    else if (m_clicks == 1)
        m_instructions->setText(tr("LED 1 is on %1. Now LED 2 is lit: click where it is (or choose the way "
                                               "from LED 1 with an arrow key and press Return), which tells "
                                               "the strip's direction.")
                                    .arg(edgeName(m_marks.firstEdge)));
    else
        m_instructions->setText(tr("Step the lit LED with ◀ and ▶ (or the arrow keys, Home, End, Page Up and "
                                               "Page Down, or type its number) and mark the first "
                                               "LED after each corner, the LEDs on both edges of the stand's gap (if "
                                               "there is one) and the strip's last LED; a LED that lights nothing the "
                                               "picture is captured for is a Dark LED. A mistake? Choose its mark and "
                                               "Remove Mark, then mark again."));
    m_counter->setText(tr("of the %1 lights the daemon runs").arg(m_lights));
    {
        const QSignalBlocker blocked(m_number);
        m_number->setValue(m_lit + 1);
    }
    const bool marking = m_clicks == 2;
    for (QPushButton *button : m_markButtons)
        button->setEnabled(marking);
    m_back->setEnabled(marking);
    m_forward->setEnabled(marking);
    m_number->setEnabled(marking);
    for (QShortcut *key : m_placeKeys)
        key->setEnabled(!marking);
    // The place buttons speak of LED 1's edge first, then of the way to LED 2 along it.
    const bool alongSide = m_marks.firstEdge == Side::Left || m_marks.firstEdge == Side::Right;
    const QString placeTexts[2][4] = {
        {tr("▲ Top"), tr("◀ Left"), tr("▶ Right"), tr("▼ Bottom")},
        {tr("▲ Higher"), tr("◀ Further Left"), tr("▶ Further Right"), tr("▼ Lower")}};
    for (int place = 0; place < 4; ++place) {
        QPushButton *button = m_placeButtons[size_t(place)];
        button->setText(placeTexts[m_clicks == 1][place]);
        button->setVisible(!marking);
        // For LED 1 all four places are open; for LED 2 only the two along LED 1's edge. With LED
        // 1 on the left side, alongSide is true and matches places 0 and 3, higher and lower; on
        // the top it is false and matches 1 and 2.
        button->setEnabled(m_clicks == 0 || (m_clicks == 1 && alongSide == (place == 0 || place == 3)));
    }
    {
        const QSignalBlocker blocked(m_list);
        // The chosen row is read before clear() loses it and is restored by number. When the last
        // row was removed, the number equals the new count and no row is chosen.
        const int chosen = m_list->currentRow();
        m_list->clear();
        for (const Mark &mark : m_made)
            m_list->addItem(tr("LED %1: %2").arg(mark.led).arg(markName(int(mark.kind))));
        if (chosen < m_list->count())
            m_list->setCurrentRow(chosen);
    }
    m_remove->setEnabled(!m_made.empty());

    const auto layout = found();
    // Apply needs both clicks and a layout without an error; the check on the copied settings
    // further down can still turn it off.
    m_apply->setEnabled(marking && layout);
    m_picture->clear();
    if (!marking) {
        m_result->clear();
    } else if (!layout) {
        m_result->setText(layout.error());
    } else {
        const bool gapMarked = std::any_of(m_made.begin(), m_made.end(),
                                           [](const Mark &mark) { return mark.kind == MarkKind::AfterGap; });
        // The "found" property remembers the gap last worked out, and the spin box is set only
        // when that changes. With 6 found and 8 typed by hand, a refresh that finds 6 again leaves
        // the 8; one that finds 9 replaces it.
        if (!m_gap->property("found").isValid() || m_gap->property("found").toInt() != layout->gap) {
            m_gap->setProperty("found", layout->gap);
            const QSignalBlocker blocked(m_gap);
            m_gap->setValue(layout->gap);
        }
        // Without a mark after the gap there is nothing to correct by hand.
        m_gap->setEnabled(gapMarked);
        m_result->setText(tr("Top %1, left %2, right %3, bottom left %4, bottom right %5; %6, starting "
                                         "%7 LEDs after the gap.")
                              .arg(layout->top)
                              .arg(layout->left)
                              .arg(layout->right)
                              .arg(layout->bottomLeft)
                              .arg(layout->bottomRight)
                              .arg(layout->clockwise ? tr("clockwise") : tr("counter-clockwise"))
                              .arg(layout->startOffset)
                          + (layout->dark.empty() ? QString()
                                                  : u' ' + tr("%n dark: the layout is the ring's segments with them.", "",
                                                              int(layout->dark.size()))));
        // The result as the preview will show it.
        Settings shown = m_document->settings();
        FoundLayout chosen = *layout;
        chosen.gap = m_gap->value();
        if (!applyFoundLayout(shown, chosen)) {
            // Nothing marked is dropped unsaid: Apply waits for marks it can keep.
            m_result->setText(m_result->text() + u' '
                              + tr("These fields make no strip its dark LEDs can be kept on: remove their marks to "
                                   "apply the layout."));
            m_apply->setEnabled(false);
        }
        // If no picture comes back, the label stays empty from the clear() above.
        if (const auto picture = renderTelevisionArea(shown)) {
            // Scaling to device pixels keeps the picture sharp on a dense screen: at a ratio of 2,
            // a label of 200 by 100 gets an image fitted into 400 by 200, which the ratio set on
            // it then shows at half that size.
            const qreal ratio = devicePixelRatioF();
            QImage small = picture->scaled(m_picture->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            small.setDevicePixelRatio(ratio);
            m_picture->setPixmap(QPixmap::fromImage(small));
        }
    }
}

} // namespace Tessaro
