#include "previewwidget.h"

#include "document.h"
#include "pictureontv.h"

#include "ui_previewwidget.h"

#include "glow.h"
#include "ledcount.h"
#include "ledtable.h"
#include "lightlist.h"
#include "pictures.h"
#include "previewrender.h"
#include "striplights.h"
#include "televisionarea.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace Tessaro {

PreviewWidget::PreviewWidget(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::PreviewWidget>())
{
    ui->setupUi(this);
    // The overlay, the arrows and the marker stand where the television area puts them, relative
    // to the picture, exactly as tessaro-cli draws them.
    ui->televisionPicture->resize(Television.pictureSize);
    ui->previewCanvas->setGeometry(Television.overlay);
    ui->clockwiseArrow->move(Television.clockwiseArrow);
    ui->counterClockwiseArrow->move(Television.counterClockwiseArrow);
    ui->startMarker->resize(StartMarkerSize);
    showPictures();
    m_labelMetrics = labelMetrics();
    installMenu();
    m_firstRunText = ui->firstRunHint->text();
    ui->firstRunHint->hide();
    ui->firstRunHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(ui->firstRunHint, &QLabel::linkActivated, this, [this](const QString &link) {
        if (link == QLatin1String("edit"))
            Q_EMIT editLightsRequested();
        else
            Q_EMIT describeWithFieldsRequested();
    });
}

PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::showPictures()
{
    // At the screen's own resolution, 1.5 included: a picture scaled to it would be blurred.
    const qreal ratio = devicePixelRatioF();
    m_television = televisionPicture(ratio);
    ui->televisionPicture->setPixmap(QPixmap::fromImage(m_television));
    ui->clockwiseArrow->setPixmap(QPixmap::fromImage(arrowPicture(true, ratio)));
    ui->counterClockwiseArrow->setPixmap(QPixmap::fromImage(arrowPicture(false, ratio)));
    ui->startMarker->setPixmap(QPixmap::fromImage(startMarkerPicture(ratio)));

    QImage &overlay = ui->previewCanvas->image();
    overlay = QImage(ui->previewCanvas->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(ratio);
    overlay.fill(Qt::transparent);
}

// The preview tells what is under the pointer and picks a LED at a click; its context menu holds
// the LED numbers and the picture.
void PreviewWidget::installMenu()
{
    // The arrows and the START marker stand over the preview: pointer and clicks go through them.
    for (QWidget *over : {static_cast<QWidget *>(ui->clockwiseArrow), static_cast<QWidget *>(ui->counterClockwiseArrow),
                          static_cast<QWidget *>(ui->startMarker)})
        over->setAttribute(Qt::WA_TransparentForMouseEvents);
    PreviewCanvas *canvas = ui->previewCanvas;
    canvas->hintAt = [this](QPoint point) { return hintAt(point); };
    canvas->clickedAt = [this](QPoint point) {
        const int before = m_selectedLed;
        selectAt(point);
        Q_EMIT pointClicked(point);
        // A press on the light already picked takes hold of it: its edge, or the whole.
        if (before != NoLed && m_selectedLed == before)
            startDrag(point);
    };
    canvas->draggedTo = [this](QPoint point) { drag(point); };
    canvas->releasedAt = [this](QPoint) { endDrag(); };
    canvas->keyPressed = [this](int key) { return stepWithKey(key); };
    canvas->lightKeyPressed = [this](int key, bool resize) { return moveWithKey(key, resize); };
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_ledNumbersAction = new QAction(tr("Show LED Numbers"), canvas);
    m_ledNumbersAction->setCheckable(true);
    connect(m_ledNumbersAction, &QAction::toggled, this, [this](bool shown) {
        showLedNumbers(shown);
        Q_EMIT ledNumbersToggled(shown);
    });
    m_startHereAction = new QAction(tr("Start Here"), canvas);
    connect(m_startHereAction, &QAction::triggered, this, [this] {
        if (m_menuLed != NoLed)
            Q_EMIT startHereRequested(m_menuLed);
    });
    // The menu learns which LED it was opened over.
    canvas->installEventFilter(this);
    auto *separator = new QAction(canvas);
    separator->setSeparator(true);
    auto *save = new QAction(tr("Save Picture…"), canvas);
    connect(save, &QAction::triggered, this, &PreviewWidget::savePictureRequested);
    auto *copy = new QAction(tr("Copy Picture"), canvas);
    connect(copy, &QAction::triggered, this, &PreviewWidget::copyPictureRequested);
    // The window's own Ctrl+O runs it; the menu only names the key.
    auto *open = new QAction(tr("Open Configuration…\t%1")
                                 .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)),
                             canvas);
    connect(open, &QAction::triggered, this, &PreviewWidget::openConfigurationRequested);
    // A picture on the TV: a file, one of Tessaro's test pictures, or none.
    auto *pictures = new QMenu(tr("Show Picture"), this);
    m_pictureChoices = new QActionGroup(pictures);
    QAction *fromFile = pictures->addAction(tr("From a File…"));
    fromFile->setData(QStringLiteral("file"));
    connect(fromFile, &QAction::triggered, this, [this] { Q_EMIT pictureRequested(QStringLiteral("file")); });
    m_pictureChoices->addAction(fromFile);
    pictures->addSeparator();
    for (const QString &name : TestPictureNames) {
        QAction *choice = pictures->addAction(PictureOnTv::titleOf(name));
        choice->setData(name);
        connect(choice, &QAction::triggered, this, [this, name] { Q_EMIT pictureRequested(name); });
        m_pictureChoices->addAction(choice);
    }
    for (QAction *choice : m_pictureChoices->actions())
        choice->setCheckable(true);
    QMenu *clients = clientMenu();
    m_hidePictureAction = new QAction(tr("Hide Picture"), canvas);
    m_hidePictureAction->setEnabled(false);
    connect(m_hidePictureAction, &QAction::triggered, this, [this] { Q_EMIT pictureRequested(QString()); });
    m_matchColoursAction = new QAction(canvas);
    connect(m_matchColoursAction, &QAction::triggered, this, &PreviewWidget::matchColoursRequested);
    offerMatchColours(false);
    QAction *hide = m_hidePictureAction;
    QAction *match = m_matchColoursAction;
    auto *lights = new QAction(tr("Edit Lights…"), canvas);
    connect(lights, &QAction::triggered, this, &PreviewWidget::editLightsRequested);
    auto *strip = new QAction(tr("Edit Strip…"), canvas);
    connect(strip, &QAction::triggered, this, &PreviewWidget::editStripRequested);
    m_describeAction = new QAction(tr("Describe with the Fields"), canvas);
    m_describeAction->setEnabled(false);
    connect(m_describeAction, &QAction::triggered, this, &PreviewWidget::describeWithFieldsRequested);
    auto *pictureSeparator = new QAction(canvas);
    pictureSeparator->setSeparator(true);
    canvas->addActions({m_ledNumbersAction, m_startHereAction, separator, pictures->menuAction(), clients->menuAction(), hide, match,
                        pictureSeparator, strip, lights, m_describeAction, open, save, copy});
}

void PreviewWidget::useDocument(Document *document)
{
    m_document = document;
    followPicture(document->picture());
    showLedNumbers(document->windowSettings().ledNumbers);
    connect(this, &PreviewWidget::ledNumbersToggled, document, [document](bool shown) {
        WindowSettings window = document->windowSettings();
        window.ledNumbers = shown;
        document->setWindowSettings(window);
    });
    connect(this, &PreviewWidget::clientRequested, document, [this, document](const QString &choice, const QString &gamma) {
        document->setClient(choice, gamma);
        showLayout(); // what the LEDs show of the picture changed with its grab
    });
    connect(document, &Document::changed, this, [this](unsigned char affects) {
        const bool layout = affects & (AffectsPreview | AffectsDirection);
        if (layout || pictureShown())
            showLayout();
        if (layout)
            showOwnLayout();
    });
    // Another picture redraws by itself (followPicture()); the choice is marked.
    connect(document, &Document::pictureChosen, this, &PreviewWidget::showPictureChoice);
    showPictureChoice();
    showLayout();
    showOwnLayout();
}

// The picture and the capture client chosen, marked in the menu.
void PreviewWidget::showPictureChoice()
{
    const WindowSettings &window = m_document->windowSettings();
    markPictureInUse(m_document->picture()->name());
    markClientInUse(window.captureClient, window.clientGamma);
}

void PreviewWidget::showOwnLayout()
{
    const Settings &settings = this->settings();
    showOwnLayoutNote(settings.ownLayout ? ledTotal(settings) : 0,
                      settings.ownLayout ? settings.ownLayout->origin : QString());
}

const Settings &PreviewWidget::settings() const
{
    static const Settings none;
    return m_document ? m_document->settings() : none;
}

void PreviewWidget::showLayout()
{
    const Settings &settings = this->settings();
    ui->counterClockwiseArrow->setVisible(!settings.clockwise);
    ui->clockwiseArrow->setVisible(settings.clockwise);
    m_plan = planPreview(settings, Television.previewGeometry(), m_marker);
    m_cellLeds = ledsOfCells(settings, m_plan);
    const std::vector<SimulatedLed> &leds = simulatedLeds();
    if (m_glowShown || !leds.empty())
        Q_EMIT pictureColoursChanged(leds.empty() ? QImage()
                                                  : paintGlow(m_plan, Television.overlay.size(), m_cellLeds, leds,
                                                              GlowReach, GlowShrink));
    m_glowShown = !leds.empty();
    if (std::find(m_cellLeds.begin(), m_cellLeds.end(), m_selectedLed) == m_cellLeds.end())
        m_selectedLed = NoLed; // the strip has no such LED any more
    paintOverlay();
    m_marker = m_plan.marker;
    describeLayout();
    ui->startMarker->move(ui->previewCanvas->pos() + m_marker.position);
    ui->startMarker->setVisible(m_marker.visible);
    if (m_plan.error)
        Q_EMIT failed(*m_plan.error);
}

// The cells as last planned, the LED numbers when they are on, and the picked LED on top.
void PreviewWidget::paintOverlay()
{
    QImage &image = ui->previewCanvas->image();
    if (!pictureShown()) {
        paintPreview(image, m_television, m_plan);
    } else {
        paintPreview(image, m_pictureBackground, m_plan);
        fillLedCells(image, m_plan, m_cellLeds, simulatedLeds());
    }
    if (!m_stripColours.empty()) {
        // The strip's colours inside each cell's outline, as the picture's colours are shown.
        QPainter painter(&image);
        for (size_t i = 0; i < m_plan.cells.size() && i < m_cellLeds.size(); ++i) {
            const int led = m_cellLeds[i];
            if (led < 0 || size_t(led) >= m_stripColours.size())
                continue;
            const PreviewCell &cell = m_plan.cells[i];
            painter.fillRect(QRect(QPoint(cell.x1 + 2, cell.y1 + 2), QPoint(cell.x2 - 2, cell.y2 - 2)),
                             m_stripColours[size_t(led)]);
        }
    }
    if (m_ledNumbers)
        paintLedLabels(image, m_plan, ledLabels(settings(), m_plan, m_cellLeds, m_labelMetrics));
    // A preview stopped part-way by a field that is no number may not have the LED's cell.
    if (const auto cell = std::find(m_cellLeds.begin(), m_cellLeds.end(), m_selectedLed);
        m_selectedLed != NoLed && cell != m_cellLeds.end()) {
        const int index = int(cell - m_cellLeds.begin());
        paintSelection(image, m_plan.cells[size_t(index)]);
        paintLedLabels(image, m_plan, {{index, m_selectedLed + 1}});
    }
    // A light being dragged: where it will be, over everything.
    if (m_held != Held::Nothing) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0xFF, 0xD0, 0x20), 2, Qt::DashLine));
        const double w = ui->previewCanvas->width() / 100.0, h = ui->previewCanvas->height() / 100.0;
        if (m_dragSegment.empty())
            painter.drawRect(QRectF(QPointF((100 - m_dragTo.hscan[1]) * w, m_dragTo.vscan[0] * h),
                                    QPointF((100 - m_dragTo.hscan[0]) * w, m_dragTo.vscan[1] * h)));
        for (const std::array<double, 4> &led : m_dragSegment)
            painter.drawRect(QRectF(QPointF((100 - led[1]) * w, led[2] * h), QPointF((100 - led[0]) * w, led[3] * h)));
    }
    // An opened file's own regions, seen from the rear as the cells are: the picture's left (hscan
    // 0) is the set's right.
    if (!m_fileRegions.empty()) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0xE0, 0x30, 0xE0), 1.5, Qt::DashLine));
        const double w = ui->previewCanvas->width() / 100.0, h = ui->previewCanvas->height() / 100.0;
        for (const auto &region : m_fileRegions)
            painter.drawRect(QRectF(QPointF((100 - region[1]) * w, region[2] * h),
                                    QPointF((100 - region[0]) * w, region[3] * h)));
    }
    ui->previewCanvas->update();
}

QString PreviewWidget::hintAt(QPoint point) const
{
    const int cell = cellAt(m_plan, point);
    if (cell < 0 || size_t(cell) >= m_cellLeds.size())
        return {};
    const int led = m_cellLeds[size_t(cell)];
    if (led == NoLed)
        return tr("Bottom gap · holds no LED");
    if (led == DarkLed)
        return tr("A dark LED · takes its channels and lights nothing");
    const auto row = ledRowOf(led);
    if (!row)
        return {};
    // Three channels in a row as a range, others as they are (interleaved strips); the device
    // where the layout drives several.
    std::array<int, 3> channels{row->red, row->green, row->blue};
    std::sort(channels.begin(), channels.end());
    QString used = channels[0] > 0 && channels[2] - channels[0] == 2 && channels[1] == channels[0] + 1
                       ? tr("channels %1–%2").arg(channels[0]).arg(channels[2])
                       : tr("channels %1").arg(QStringLiteral("%1, %2, %3").arg(channels[0]).arg(channels[1]).arg(channels[2]));
    if (!row->device.isEmpty())
        used = tr("%1 on %2").arg(used, row->device);
    return tr("LED %1 · %2 · %3 · hscan %4–%5 % · vscan %6–%7 %")
               .arg(row->number)
               .arg(row->name, used, scanNumber(row->hscan[0]), scanNumber(row->hscan[1]), scanNumber(row->vscan[0]),
                    scanNumber(row->vscan[1]))
         + simulatedText(led);
}

// One LED's row of the layout shown: a generated layout's without working out the whole list.
std::optional<LedRow> PreviewWidget::ledRowOf(int led) const
{
    if (!settings().ownLayout) {
        const auto lights = buildLightList(settings());
        return lights ? ledRowAt(*lights, led, channelPlaces(settings().channelOrder)) : std::nullopt;
    }
    const auto rows = layoutRows(settings());
    if (!rows || led < 0 || size_t(led) >= rows->size())
        return std::nullopt;
    return (*rows)[size_t(led)];
}

QString PreviewWidget::simulatedText(int led) const
{
    const std::vector<SimulatedLed> &leds = simulatedLeds();
    if (led < 0 || size_t(led) >= leds.size())
        return {};
    const SimulatedLed &shown = leds[size_t(led)];
    // Each value under its colour's name, in the order of the light's colour lines (G R B for a GRB
    // strip): the mean is red, green and blue whatever the channels.
    QStringList values;
    for (const SimulatedLed::Channel &channel : shown.channels)
        values << QStringLiteral("%1 %2 (%3)")
                      .arg(QString::fromUtf8(channel.colour), QString::number(channel.value, 'f', 3))
                      .arg(channel.byte);
    return tr("\nPicture: mean red %1, green %2, blue %3 · values %4")
        .arg(QString::number(shown.mean[0], 'f', 3), QString::number(shown.mean[1], 'f', 3),
             QString::number(shown.mean[2], 'f', 3), values.join(QStringLiteral(", ")));
}

QRect PreviewWidget::glowArea()
{
    return Television.overlay.adjusted(-GlowReach, -GlowReach, GlowReach, GlowReach);
}

void PreviewWidget::followPicture(const PictureOnTv *picture)
{
    m_pictureOnTv = picture;
    connect(picture, &PictureOnTv::pictureChanged, this, [this] {
        m_pictureBackground = QImage();
        if (m_pictureOnTv->isShown()) {
            // Seen from the rear the picture's left is on the right: each LED sits beside what it mirrors.
            m_pictureBackground = m_television.copy();
            paintMirroredPicture(m_pictureBackground, m_pictureOnTv->picture(), ui->previewCanvas->size());
        }
        showLayout();
    });
}

const std::vector<SimulatedLed> &PreviewWidget::simulatedLeds() const
{
    static const std::vector<SimulatedLed> none;
    return m_pictureOnTv ? m_pictureOnTv->leds() : none;
}

// A click beside every LED, or on the gap, lets the picked one go.
void PreviewWidget::selectAt(QPoint point)
{
    pick(ledOfCell(cellAt(m_plan, point, false)));
}

// The LED a cell shows, NoLed for none: the gap's cells and the dark LEDs' cannot be picked.
int PreviewWidget::ledOfCell(int cell) const
{
    return cell >= 0 && size_t(cell) < m_cellLeds.size() ? std::max(m_cellLeds[size_t(cell)], NoLed) : NoLed;
}

void PreviewWidget::clearSelection()
{
    pick(NoLed);
}

void PreviewWidget::startDrag(QPoint point)
{
    const auto row = ledRowOf(m_selectedLed);
    const auto cell = std::find(m_cellLeds.begin(), m_cellLeds.end(), m_selectedLed);
    if (!row || cell == m_cellLeds.end())
        return;
    const PreviewCell &box = m_plan.cells[size_t(cell - m_cellLeds.begin())];
    const QRect place = QRect(QPoint(box.x1, box.y1), QPoint(box.x2, box.y2)).normalized();
    // An edge within a few pixels takes the edge; inside, the whole light moves.
    constexpr int Reach = 4;
    const bool narrow = place.width() < 3 * Reach, low = place.height() < 3 * Reach;
    if (!narrow && std::abs(point.x() - place.left()) <= Reach)
        m_held = Held::LeftEdge;
    else if (!narrow && std::abs(point.x() - place.right()) <= Reach)
        m_held = Held::RightEdge;
    else if (!low && std::abs(point.y() - place.top()) <= Reach)
        m_held = Held::TopEdge;
    else if (!low && std::abs(point.y() - place.bottom()) <= Reach)
        m_held = Held::BottomEdge;
    else if (place.adjusted(-Reach, -Reach, Reach, Reach).contains(point))
        m_held = Held::Light;
    else
        return;
    m_dragStart = point;
    std::copy(std::begin(row->hscan), std::end(row->hscan), std::begin(m_dragFrom.hscan));
    std::copy(std::begin(row->vscan), std::end(row->vscan), std::begin(m_dragFrom.vscan));
    m_dragTo = m_dragFrom;
}

void PreviewWidget::drag(QPoint point)
{
    if (m_held == Held::Nothing)
        return;
    // The preview is the rear view: a move to the right is towards the picture's left (hscan 0).
    const QSize size = ui->previewCanvas->size();
    const double across = -(point.x() - m_dragStart.x()) * 100.0 / size.width();
    const double down = (point.y() - m_dragStart.y()) * 100.0 / size.height();
    LightRegion region = m_dragFrom;
    switch (m_held) {
    case Held::Light: // by whole tenths of a percent, so that the light keeps its ends' decimals
        region = movedRegion(region, std::round(across * 10) / 10, std::round(down * 10) / 10);
        break;
    case Held::LeftEdge: // the cell's left is the region's hscan end
        region.hscan[1] = snappedScan(std::max(region.hscan[0], region.hscan[1] + across));
        break;
    case Held::RightEdge:
        region.hscan[0] = snappedScan(std::min(region.hscan[1], region.hscan[0] + across));
        break;
    case Held::TopEdge:
        region.vscan[0] = snappedScan(std::min(region.vscan[1], region.vscan[0] + down));
        break;
    case Held::BottomEdge:
        region.vscan[1] = snappedScan(std::max(region.vscan[0], region.vscan[1] + down));
        break;
    case Held::Nothing:
        return;
    }
    m_dragTo = region;
    // Where the drag takes a whole segment, its LEDs as they will be.
    m_dragSegment.clear();
    if (const std::shared_ptr<const StripDescription> strip = settings().strip) {
        if (const auto dragged = withLightDragged(*strip, m_selectedLed, m_dragFrom, region)) {
            const std::vector<StripLight> lights = stripLights(*dragged);
            const StripSegment &segment = dragged->segments[size_t(lights[size_t(m_selectedLed)].segment)];
            for (int k = 1; k <= segment.leds; ++k)
                m_dragSegment.push_back(segmentRegion(segment, k));
        }
    }
    // The values while dragging, beside the pointer; the region's outline follows it.
    QToolTip::showText(ui->previewCanvas->mapToGlobal(point),
                       tr("hscan %1–%2 %, vscan %3–%4 %")
                           .arg(region.hscan[0], 0, 'f', 1)
                           .arg(region.hscan[1], 0, 'f', 1)
                           .arg(region.vscan[0], 0, 'f', 1)
                           .arg(region.vscan[1], 0, 'f', 1),
                       ui->previewCanvas);
    paintOverlay();
}

void PreviewWidget::endDrag()
{
    const Held held = std::exchange(m_held, Held::Nothing);
    if (held == Held::Nothing)
        return;
    m_dragSegment.clear();
    QToolTip::hideText();
    const auto same = [](const LightRegion &a, const LightRegion &b) {
        return a.hscan[0] == b.hscan[0] && a.hscan[1] == b.hscan[1] && a.vscan[0] == b.vscan[0] && a.vscan[1] == b.vscan[1];
    };
    if (same(m_dragTo, m_dragFrom)) {
        paintOverlay();
        return;
    }
    Q_EMIT lightRegionDragged(m_selectedLed, m_dragTo, false);
}

void PreviewWidget::selectLed(int led)
{
    pick(std::find(m_cellLeds.begin(), m_cellLeds.end(), led) == m_cellLeds.end() ? NoLed : led);
}

void PreviewWidget::pick(int led)
{
    if (led == m_selectedLed)
        return;
    markLed(led);
    Q_EMIT selectionChanged(led);
}

bool PreviewWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->previewCanvas && event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        // From the keyboard the menu concerns the picked LED.
        int led = m_selectedLed;
        if (menu->reason() != QContextMenuEvent::Keyboard) {
            led = ledOfCell(cellAt(m_plan, menu->pos(), false));
        }
        m_menuLed = led;
        m_startHereAction->setEnabled(led != NoLed);
        m_startHereAction->setText(led == NoLed ? tr("Start Here")
                                                : tr("Start Here (LED %1)").arg(led + 1));
    }
    return QWidget::eventFilter(watched, event);
}

// With the focus, the keys walk the picked LED along the strip: the next and the previous LED,
// the first and the last; the first arrow key picks the first LED.
bool PreviewWidget::stepWithKey(int key)
{
    int last = NoLed;
    for (const int led : m_cellLeds)
        last = std::max(last, led);
    if (last == NoLed)
        return false;
    int led = m_selectedLed;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        led = led == NoLed ? 0 : std::min(led + 1, last);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        led = led == NoLed ? 0 : std::max(led - 1, 0);
        break;
    case Qt::Key_Home:
        led = 0;
        break;
    case Qt::Key_End:
        led = last;
        break;
    default:
        return false;
    }
    pick(led);
    return true;
}

// Ctrl+arrows move the picked light half a percent, Ctrl+Shift+arrows move its right or bottom
// edge (wider, narrower, taller, lower), as the preview shows it: the plain arrows pick along the
// strip.
bool PreviewWidget::moveWithKey(int key, bool resize)
{
    constexpr double Step = 0.5;
    const auto row = ledRowOf(m_selectedLed);
    if (!row)
        return false;
    LightRegion region;
    std::copy(std::begin(row->hscan), std::end(row->hscan), std::begin(region.hscan));
    std::copy(std::begin(row->vscan), std::end(row->vscan), std::begin(region.vscan));
    // On the screen right is towards the picture's left: hscan goes down.
    const double across = key == Qt::Key_Right ? -Step : key == Qt::Key_Left ? Step : 0;
    const double down = key == Qt::Key_Down ? Step : key == Qt::Key_Up ? -Step : 0;
    if (across == 0 && down == 0)
        return false;
    if (resize) {
        // The cell's right edge is the region's hscan start, its bottom the vscan end.
        region.hscan[0] = std::clamp(region.hscan[0] + across, 0.0, region.hscan[1]);
        region.vscan[1] = std::clamp(region.vscan[1] + down, region.vscan[0], 100.0);
    } else {
        region = movedRegion(region, across, down);
    }
    Q_EMIT lightRegionDragged(m_selectedLed, region, true);
    return true;
}

QImage PreviewWidget::shownPicture() const
{
    return composeTelevisionArea(ui->previewCanvas->image(), settings().clockwise, m_marker);
}

void PreviewWidget::markPictureInUse(const QString &name)
{
    const QString choice = name.isEmpty() || TestPictureNames.contains(name) ? name : QStringLiteral("file");
    for (QAction *action : m_pictureChoices->actions())
        action->setChecked(!choice.isEmpty() && action->data().toString() == choice);
    m_hidePictureAction->setEnabled(!name.isEmpty());
}

// Capture Client: who grabs the picture, and with which gamma, as the real clients grab it.
QMenu *PreviewWidget::clientMenu()
{
    auto *menu = new QMenu(tr("Capture Client"), this);
    m_clientChoices = new QActionGroup(menu);
    const std::pair<const char *, const char *> clients[] = {
        {"desktop", QT_TR_NOOP("Desktop Client (64 × 64 pixels, gamma 2.2)")},
        {"desktop-slow", QT_TR_NOOP("Desktop Client, Slow Method (16 × 16)")},
        {"video", QT_TR_NOOP("Video Client (capture card, 64 × 64)")},
        {"mediacentre", QT_TR_NOOP("Media-Centre Add-on (32 × 32, no gamma)")},
        {"mediacentre:smooth", QT_TR_NOOP("Media-Centre Add-on, Smooth Preset")},
        {"mediacentre:action", QT_TR_NOOP("Media-Centre Add-on, Action Preset")},
        {"plain", QT_TR_NOOP("Plain Mean (smooth scale, no gamma)")}};
    for (const auto &[word, title] : clients) {
        QAction *choice = menu->addAction(tr(title));
        choice->setCheckable(true);
        choice->setData(QLatin1String(word));
        m_clientChoices->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, word = QString::fromLatin1(word)] { Q_EMIT clientRequested(word, m_gammaInUse); });
    }
    // The desktop client's grid, its -u N: the other clients grab their own.
    menu->addSection(tr("Desktop Client's Grid"));
    m_gridChoices = new QActionGroup(menu);
    QAction *ownGrid = menu->addAction(tr("The Method's Own"));
    ownGrid->setData(0);
    m_gridChoices->addAction(ownGrid);
    for (const int grid : DesktopGrids) {
        QAction *choice = menu->addAction(tr("%1 × %1 (-u %1)").arg(grid));
        choice->setData(grid);
        m_gridChoices->addAction(choice);
    }
    for (QAction *choice : m_gridChoices->actions()) {
        choice->setCheckable(true);
        connect(choice, &QAction::triggered, this, [this, choice] {
            const QString client = m_clientInUse.section(u'@', 0, 0);
            const int grid = choice->data().toInt();
            Q_EMIT clientRequested(grid > 0 ? QStringLiteral("%1@%2").arg(client).arg(grid) : client, m_gammaInUse);
        });
    }
    menu->addSection(tr("Client Gamma"));
    m_gammaChoices = new QActionGroup(menu);
    QAction *own = menu->addAction(tr("The Client's Own"));
    own->setData(QString());
    m_gammaChoices->addAction(own);
    for (const char *gamma : ClientGammas) {
        QAction *choice = menu->addAction(QLocale().toString(QString::fromLatin1(gamma).toDouble(), 'f', 1));
        choice->setData(QLatin1String(gamma));
        m_gammaChoices->addAction(choice);
    }
    for (QAction *choice : m_gammaChoices->actions()) {
        choice->setCheckable(true);
        connect(choice, &QAction::triggered, this,
                [this, choice] { Q_EMIT clientRequested(m_clientInUse, choice->data().toString()); });
    }
    markClientInUse(QStringLiteral("desktop"), QString());
    return menu;
}

void PreviewWidget::markClientInUse(const QString &choice, const QString &gamma)
{
    m_clientInUse = choice;
    m_gammaInUse = gamma;
    const QString client = choice.section(u'@', 0, 0);
    for (QAction *action : m_clientChoices->actions())
        action->setChecked(action->data().toString() == client);
    const bool square = grabIsSquare(chosenClient(client, QString()).client);
    const int grid = square ? chosenClient(choice, QString()).grab.width() : 0;
    const int own = square ? chosenClient(client, QString()).grab.width() : 0;
    for (QAction *action : m_gridChoices->actions()) {
        action->setEnabled(square);
        action->setChecked(square && (action->data().toInt() == (grid == own ? 0 : grid)));
    }
    for (QAction *action : m_gammaChoices->actions())
        action->setChecked(action->data().toString() == gamma);
}

void PreviewWidget::offerMatchColours(bool connected)
{
    m_matchColoursAction->setEnabled(connected);
    m_matchColoursAction->setText(connected ? tr("Match Colours…")
                                            : tr("Match Colours… (connect the strip test first)"));
}

void PreviewWidget::showStripColours(const std::vector<QColor> &colours)
{
    m_stripColours = colours;
    paintOverlay();
}

void PreviewWidget::showFileRegions(std::vector<std::array<double, 4>> regions)
{
    if (regions.empty() && m_fileRegions.empty())
        return;
    m_fileRegions = std::move(regions);
    paintOverlay();
}

void PreviewWidget::showFirstRunHint(bool shown)
{
    m_firstRun = shown;
    showHint();
}

void PreviewWidget::showOwnLayoutNote(int lights, const QString &origin)
{
    QString note;
    if (lights > 0) {
        const QString links = QStringLiteral(" <a href=\"edit\">%1</a> · <a href=\"describe\">%2</a>")
                                  .arg(tr("Edit Lights…"), tr("Describe with the Fields"));
        note = (origin.isEmpty() ? tr("A file's own %1 lights.").arg(lights)
                                 : tr("The own %1 lights of %2.").arg(lights).arg(QFileInfo(origin).fileName().toHtmlEscaped()))
             + links;
        ui->firstRunHint->setToolTip(tr("The layout is a file's own lights, kept as they are written: drag a picked "
                                        "light to move it, Ctrl+arrows move it, Ctrl+Shift+arrows resize it. "
                                        "Typing into a layout field makes the fields the layout.")
                                     + (origin.isEmpty() ? QString() : u'\n' + QDir::toNativeSeparators(origin)));
    } else {
        ui->firstRunHint->setToolTip(QString());
    }
    m_ownLayoutNote = note;
    m_describeAction->setEnabled(lights > 0);
    showHint();
    describeLayout();
}

// The first-run hint, else what a file's own lights offer, in the same place over the TV, as
// tall as its text in the language shown.
void PreviewWidget::showHint()
{
    QLabel *hint = ui->firstRunHint;
    if (!m_firstRunHeight)
        m_firstRunHeight = hint->height();
    const QString text = m_firstRun ? m_firstRunText : m_ownLayoutNote;
    // The own layout's note takes clicks, for its links; the first-run hint lets them through.
    const bool links = !m_firstRun && !text.isEmpty();
    hint->setTextFormat(links ? Qt::RichText : Qt::PlainText);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents, !links);
    hint->setText(text);
    hint->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        hint->resize(hint->width(), std::max(m_firstRunHeight, hint->heightForWidth(hint->width())));
}

void PreviewWidget::markLed(int led)
{
    m_selectedLed = led;
    paintOverlay();
    nameSelection();
}

// What a screen reader says of the preview: the layout in words, as the picture shows it.
void PreviewWidget::describeLayout()
{
    const Settings &s = settings();
    if (s.ownLayout) {
        ui->previewCanvas->setAccessibleDescription(tr("%1 lights of a file's own layout").arg(ledTotal(s)));
        nameSelection();
        return;
    }
    const int total = ledTotal(s);
    QString text = tr("%1 LEDs: top %2, right %3, left %4, bottom left %5, bottom right %6")
                       .arg(total)
                       .arg(s.ledsTop)
                       .arg(s.ledsRight)
                       .arg(s.ledsLeft)
                       .arg(s.ledsBottomLeft)
                       .arg(s.ledsBottomRight);
    if (s.bottomCenterPadding > 0)
        text += tr(", a gap of %1").arg(s.bottomCenterPadding);
    const int offset = startOffsetInForce(s);
    text += offset == 0 ? tr(", starting at the gap") : tr(", starting %1 LEDs after the gap").arg(offset);
    text += s.clockwise ? tr(", clockwise") : tr(", counter-clockwise");
    ui->previewCanvas->setAccessibleDescription(text);
    nameSelection();
}

// The picked LED is part of the preview's name, so that picking one is heard.
void PreviewWidget::nameSelection()
{
    QString name = tr("Preview of the layout");
    if (m_selectedLed != NoLed) {
        if (const auto row = ledRowOf(m_selectedLed))
            name = tr("Preview of the layout, LED %1 picked (%2)").arg(m_selectedLed + 1).arg(row->name);
    }
    if (ui->previewCanvas->accessibleName() != name)
        ui->previewCanvas->setAccessibleName(name);
}

void PreviewWidget::showLedNumbers(bool shown)
{
    if (m_ledNumbers == shown)
        return;
    m_ledNumbers = shown;
    m_ledNumbersAction->setChecked(shown);
    paintOverlay();
}

} // namespace Tessaro
