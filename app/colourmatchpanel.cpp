/*
 * Builds a panel that leads through four steps of matching colours and passes the user's choices
 * on as signals, changing no settings itself. A click on a step or a colour emits colourRequested,
 * and a moved slider emits temperatureChosen. The other way, followColour and followAdjust bring
 * the buttons, the step and the slider in line with the given state without emitting any of these
 * signals, so the two directions do not chase each other. The colour last followed is kept in
 * m_colour, from which the optional full-screen window is painted.
 */
#include "colourmatchpanel.h"

#include "calibration.h"
#include "striptest.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace Tessaro {

namespace {

// The texts are only marked for translation in the table and go through tr() when shown. The
// colours of a step are one unbroken run: first 1 and count 3 mean the indexes 1, 2 and 3. A
// change to the order of TestColours must be matched here.
struct Step
{
    const char *title;
    const char *guide;
    int firstColour; // into TestColours
    int colourCount;
};

// The order that works: white sets the balance everything else is measured against.
constexpr Step Steps[] = {
    {QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel", "1 White"),
     QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel",
                       "White first: the wall's white should be the TV's white. Too warm (yellowish)? Move the temperature up. "
     "Too cold (bluish)? Move it down. The three Adjust fields follow and stay yours to edit."),
     0, 1},
    {QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel", "2 Greys"),
     QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel",
                       "The greys against the white: a tinted grey has too much of that colour at low light. Reddish: raise Red "
     "Gamma; greenish: raise Green Gamma; bluish: raise Blue Gamma."),
     1, 3},
    {QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel", "3 Black Level"),
     QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel",
                       "The darkest grey: every colour should still glow a little and none take over. A colour that goes out too "
     "early needs a small Blacklevel such as 0.02 (0 and 1 both mean none)."),
     4, 1},
    {QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel", "4 Primaries"),
     QT_TRANSLATE_NOOP("Tessaro::ColourMatchPanel",
                       "Red, green and blue should each be pure, cyan, magenta and yellow even mixes. A primary that looks off (an "
     "orange red) is set by its colour's RGB value in the Colors group."),
     5, 6},
};

// The test colour as a picture on a screen shows it.
QColor screenColour(int index)
{
    const LightColour &colour = TestColours[index].colour;
    return QColor::fromRgbF(colour.red, colour.green, colour.blue);
}

QIcon swatch(int index, qreal ratio)
{
    // Wider than high, so that white does not pass for an empty check box; at the screen's
    // resolution.
    QPixmap pixmap(QSize(20, 12) * ratio);
    // With the ratio set, painting goes on in units of the 20 by 12 icon: at a ratio of 2 the
    // pixmap has 40 by 24 pixels, and the numbers below stay the same.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::gray);
    painter.setBrush(screenColour(index));
    // Half a unit in from the edges, so that the outline, one unit wide, is not cut off: 0.5 + 19
    // + 0.5 makes the full 20.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 19, 11), 4, 4);
    return QIcon(pixmap);
}

// A label for texts that quote file names and the daemon: plain, wrapped.
QLabel *wrappedLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Left to itself, a label guesses from the text whether it is rich text, and could take part
    // of a message for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// One colour over the whole display, for a TV that is this computer's screen; any key or click
// takes it away.
class FullScreenColour : public QWidget
{
public:
    FullScreenColour() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        // Closing thus deletes the window, which empties the panel's m_fullScreen and, through
        // destroyed, unchecks its box.
        setAttribute(Qt::WA_DeleteOnClose);
        setCursor(Qt::BlankCursor);
        setWindowTitle(QCoreApplication::translate("Tessaro::ColourMatchPanel", "Tessaro test colour"));
    }
    QColor colour = Qt::white;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), colour); }
    void keyPressEvent(QKeyEvent *) override { close(); }
    void mousePressEvent(QMouseEvent *) override { close(); }
};

} // namespace

ColourMatchPanel::ColourMatchPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("colourMatchPanel"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("<b>Match the colours</b>"), this);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("colourMatchClose"));
    close->setText(tr("Done"));
    close->setToolTip(tr("Close; the strip goes dark. Create Config writes the colours as they are."));
    connect(close, &QToolButton::clicked, this, &ColourMatchPanel::closeRequested);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(close);
    layout->addLayout(header);

    m_note = wrappedLabel(QStringLiteral("calibrationNote"), this);
    layout->addWidget(m_note);
    auto *files = new QHBoxLayout;
    auto *choose = new QPushButton(tr("Running File…"), this);
    choose->setObjectName(QStringLiteral("chooseRunningFileButton"));
    choose->setToolTip(tr("Choose the configuration file the daemon runs: its calibration applies to "
                                      "what the strip test sends, and Tessaro undoes it"));
    connect(choose, &QPushButton::clicked, this, &ColourMatchPanel::chooseRunningFileRequested);
    m_restarted = new QPushButton(tr("Daemon Restarted"), this);
    m_restarted->setObjectName(QStringLiteral("daemonRestartedButton"));
    m_restarted->setToolTip(tr("The daemon now runs the file written last: take its calibration"));
    connect(m_restarted, &QPushButton::clicked, this, &ColourMatchPanel::restartConfirmed);
    files->addWidget(choose);
    files->addWidget(m_restarted);
    files->addStretch();
    layout->addLayout(files);

    auto *steps = new QHBoxLayout;
    // A button group is exclusive unless told otherwise, so checking one step unchecks the last.
    // The ids given below are indexes into Steps.
    m_steps = new QButtonGroup(this);
    for (int i = 0; i < int(std::size(Steps)); ++i) {
        auto *button = new QPushButton(tr(Steps[i].title), this);
        button->setObjectName(QStringLiteral("colourStep%1").arg(i + 1));
        button->setCheckable(true);
        m_steps->addButton(button, i);
        steps->addWidget(button);
    }
    // idClicked follows a click but not setChecked, so a step that followColour shows does not
    // request its first colour in turn.
    connect(m_steps, &QButtonGroup::idClicked, this, [this](int id) {
        showStep(id);
        Q_EMIT colourRequested(Steps[id].firstColour);
    });
    layout->addLayout(steps);

    m_guide = new QLabel(this);
    m_guide->setObjectName(QStringLiteral("colourStepGuide"));
    m_guide->setWordWrap(true);
    m_guide->setMinimumHeight(3 * fontMetrics().lineSpacing());
    m_guide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_guide);

    auto *colours = new QHBoxLayout;
    colours->setSpacing(3);
    for (int i = 0; i < TestColourCount; ++i) {
        auto *button = new QPushButton(swatch(i, devicePixelRatioF()), QCoreApplication::translate("Tessaro::TestColours", TestColours[i].title), this);
        button->setIconSize(QSize(20, 12));
        button->setObjectName(QStringLiteral("testColour_%1").arg(QLatin1String(TestColours[i].word)));
        button->setCheckable(true);
        // clicked, not toggled: followColour checks and unchecks these buttons, and toggled would
        // send each of those changes out as a new request.
        connect(button, &QPushButton::clicked, this, [this, i] { Q_EMIT colourRequested(i); });
        m_colours[size_t(i)] = button;
        colours->addWidget(button);
    }
    colours->addStretch();
    layout->addLayout(colours);

    auto *temperature = new QHBoxLayout;
    auto *caption = new QLabel(tr("Temperature:"), this);
    m_temperature = new QSlider(Qt::Horizontal, this);
    m_temperature->setObjectName(QStringLiteral("temperatureSlider"));
    m_temperature->setRange(LowestKelvin, HighestKelvin);
    m_temperature->setSingleStep(100);
    m_temperature->setPageStep(500);
    // Set before valueChanged is connected, so that building the panel does not report a
    // temperature as chosen. The label gets its first text at the end of the constructor for the
    // same reason.
    m_temperature->setValue(NeutralKelvin);
    m_temperature->setToolTip(tr("Sets the three Adjust values to the white of a black body at this "
                                             "temperature, relative to 6500 K (neutral)"));
    caption->setBuddy(m_temperature);
    m_kelvin = new QLabel(this);
    m_kelvin->setObjectName(QStringLiteral("temperatureValue"));
    // Room for the longest text, so that the slider beside it does not change its width when "by
    // hand" comes or goes.
    m_kelvin->setMinimumWidth(fontMetrics().horizontalAdvance(tr("10000 K (by hand)")));
    // The slider itself may stand between two hundreds; the label and the signal get the rounded
    // value, 6500 for 6549 and 6600 for 6550. While it is dragged, the same hundred can therefore
    // be sent several times in a row.
    connect(m_temperature, &QSlider::valueChanged, this, [this](int kelvin) {
        // Whole hundreds: finer steps make no difference one can see.
        const int rounded = int(std::lround(kelvin / 100.0)) * 100;
        m_kelvin->setText(QStringLiteral("%1 K").arg(rounded));
        Q_EMIT temperatureChosen(rounded);
    });
    temperature->addWidget(caption);
    temperature->addWidget(m_temperature, 1);
    temperature->addWidget(m_kelvin);
    layout->addLayout(temperature);

    m_fullScreenBox = new QCheckBox(tr("Also full screen on this display (any key ends it)"), this);
    m_fullScreenBox->setObjectName(QStringLiteral("fullScreenColourBox"));
    m_fullScreenBox->setToolTip(tr("For a TV that is this computer's screen: the same colour on the "
                                               "picture and on the wall"));
    connect(m_fullScreenBox, &QCheckBox::toggled, this, &ColourMatchPanel::showColourFullScreen);
    layout->addWidget(m_fullScreenBox);

    m_status = wrappedLabel(QStringLiteral("colourMatchStatus"), this);
    layout->addWidget(m_status);

    m_kelvin->setText(QStringLiteral("%1 K").arg(NeutralKelvin));
    // The first step is shown with no colour checked and none requested: showStep emits nothing,
    // and -1 leaves the step as it is.
    showStep(0);
    followColour(-1);
    m_restarted->hide();
}

// The full-screen window has no parent, so it would outlive the panel if it were not closed here.
// Its deletion follows from the event loop, when the connection back to this panel is already
// gone.
ColourMatchPanel::~ColourMatchPanel()
{
    if (m_fullScreen)
        m_fullScreen->close();
}

// An empty writtenFile means that no file waits for a restart: the note then stands alone and the
// button is hidden.
void ColourMatchPanel::showCalibrationNote(const QString &note, const QString &writtenFile)
{
    QString text = note;
    if (!writtenFile.isEmpty())
        text += tr("\nWritten since: %1. Once the daemon runs it, press Daemon Restarted.")
                    .arg(QDir::toNativeSeparators(writtenFile));
    m_note->setText(text);
    m_restarted->setVisible(!writtenFile.isEmpty());
    // After both the text and the button have changed, as each of them can alter the height
    // needed.
    fitHeight();
}

// As tall as its texts need at its width, which the window sets.
void ColourMatchPanel::fitHeight()
{
    // heightForWidth gives -1 when the height does not depend on the width; the size is then left
    // alone.
    if (const int height = heightForWidth(width()); height > 0 && height != this->height())
        resize(width(), height);
}

void ColourMatchPanel::showStatus(const QString &status)
{
    m_status->setText(status);
    fitHeight();
}

// An index of -1 unchecks the buttons and stops there: the step, m_colour and a full-screen window
// keep what they last showed.
void ColourMatchPanel::followColour(int index)
{
    for (int i = 0; i < TestColourCount; ++i)
        m_colours[size_t(i)]->setChecked(i == index);
    if (index < 0)
        return;
    m_colour = index;
    // The step of the colour, so that its advice stands beside it.
    for (int i = 0; i < int(std::size(Steps)); ++i) {
        // The end of a run is not part of it: the greys cover 1 to 3, so index 3 shows the second
        // step and index 4 the third. A step already shown is not set up again.
        if (index >= Steps[i].firstColour && index < Steps[i].firstColour + Steps[i].colourCount && i != step()) {
            showStep(i);
            break;
        }
    }
    paintFullScreen();
}

// Works back from the values to a temperature by trial: each hundred from 2000 to 10000, 81 at
// most, is put through whiteAdjust, and the first whose three values all lie within 0.002 of the
// given ones is taken. A single channel that is 0.003 off rules a temperature out.
void ColourMatchPanel::followAdjust(const std::array<double, 3> &adjust)
{
    for (int kelvin = LowestKelvin; kelvin <= HighestKelvin; kelvin += 100) {
        const std::array<double, 3> white = whiteAdjust(kelvin);
        if (std::abs(white[0] - adjust[0]) < 0.002 && std::abs(white[1] - adjust[1]) < 0.002
            && std::abs(white[2] - adjust[2]) < 0.002) {
            // Compared as rounded, so that a slider standing at 6540 counts as 6500 and is not
            // pulled to the hundred while it is being dragged.
            if (kelvin != temperature()) {
                // Without the blocker, setValue would emit temperatureChosen as if the user had
                // moved the slider. It also keeps the slider's own handler from setting the label,
                // which is why that is done below.
                const QSignalBlocker blocker(m_temperature);
                m_temperature->setValue(kelvin);
            }
            m_kelvin->setText(QStringLiteral("%1 K").arg(kelvin));
            return;
        }
    }
    // No temperature gives these values: the slider stays where it was, and the label marks its
    // number as not the source of them.
    m_kelvin->setText(tr("%1 K (by hand)").arg(temperature()));
}

int ColourMatchPanel::temperature() const
{
    return int(std::lround(m_temperature->value() / 100.0)) * 100;
}

// The checked button is the only record of the step; the id is -1 as long as none is checked.
int ColourMatchPanel::step() const
{
    return m_steps->checkedId();
}

// Emits nothing, so a caller that wants the step's colour on the strip has to request it as well.
// A step outside the table is ignored.
void ColourMatchPanel::showStep(int step)
{
    if (step < 0 || step >= int(std::size(Steps)))
        return;
    m_steps->button(step)->setChecked(true);
    m_guide->setText(tr(Steps[step].guide));
    for (int i = 0; i < TestColourCount; ++i)
        m_colours[size_t(i)]->setVisible(i >= Steps[step].firstColour
                                         && i < Steps[step].firstColour + Steps[step].colourCount);
}

void ColourMatchPanel::showColourFullScreen(bool shown)
{
    if (!shown) {
        if (m_fullScreen)
            m_fullScreen->close();
        return;
    }
    if (!m_fullScreen) {
        auto *screen = new FullScreenColour;
        // A key or a click closes the window without going through the box, so its end unchecks
        // the box. When the box was the cause, it is off already and nothing is toggled again.
        connect(screen, &QObject::destroyed, this, [this] { m_fullScreenBox->setChecked(false); });
        m_fullScreen = screen;
        // Placed on the panel's own display first, so that full screen is meant for that one where
        // there are several.
        if (const QScreen *display = this->screen())
            screen->setGeometry(display->geometry());
        screen->showFullScreen();
    }
    paintFullScreen();
}

void ColourMatchPanel::paintFullScreen()
{
    // The cast holds because showColourFullScreen alone sets m_fullScreen, and to a
    // FullScreenColour. Once the window is deleted the pointer is null and nothing is painted.
    if (auto *screen = static_cast<FullScreenColour *>(m_fullScreen.data())) {
        screen->colour = screenColour(m_colour);
        screen->update();
    }
}

} // namespace Tessaro
