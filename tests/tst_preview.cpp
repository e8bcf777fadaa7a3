/*
 * Checks, mostly against figures worked by hand, how strip settings become a drawn preview and how
 * a picture becomes LED colours. The preview tests pass a Settings to planPreview, which yields an
 * ordered list of cells and the START marker; ledsOfCells then ties the cells to LEDs, and the
 * paint functions draw the plan into an overlay image. The simulation tests reduce a picture to a
 * client's grid, average it per light and apply colour corrections, and the calibration tests run
 * those corrections backwards. The test functions leave no state for one another: each works on
 * settings, plans and images of its own.
 */
#include "decimal.h"
#include "fixtures.h"
#include "ledcells.h"
#include "ledtable.h"
#include "lightlist.h"
#include "pictures.h"
#include "previewplan.h"
#include "previewrender.h"
#include "televisionarea.h"
#include "calibration.h"
#include "configimport.h"
#include "glow.h"
#include "simulation.h"

#include <QTest>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

using namespace Tessaro;

namespace {

// Where the window's form puts the overlay: the marker places below are where the window shows it.
constexpr QPoint OverlayInWindow{202, 56};

// The layout drawn by hand: 16 on top, 9 per column, 8 + 2 gap cells + 8 on the bottom, depths 15.
Settings workedExample(bool clockwise = false)
{
    // Sets just the fields that differ from a default Settings, so the LED counts per side come
    // from the defaults. The two gap cells are drawn but hold no LED: 9 + 9 + 16 + 18 = 52 cells
    // stand for 50 LEDs, two totals that return in the tests below.
    Settings s;
    s.clockwise = clockwise;
    s.depthColumns = QStringLiteral("15");
    s.depthRows = QStringLiteral("15");
    s.bottomCenterPadding = 2;
    return s;
}

// Gives the corners in the order the cell stores them, without sorting: a bottom cell reads "(4,
// 460)-(47, 390)", with the larger y first. Comparing text lets a failed QCOMPARE print both sets
// of coordinates.
QString corners(const PreviewCell &c)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2);
}

// Stops at the end of the plan, so a plan with too few cells gives a shorter list and a failed
// comparison instead of a read past the vector.
QStringList cellsOf(const PreviewPlan &plan, size_t from, size_t count)
{
    QStringList out;
    for (size_t i = from; i < from + count && i < plan.cells.size(); ++i)
        out << corners(plan.cells[i]);
    return out;
}

// Returns indices into plan.cells rather than the cells, because callers also look up the LED or
// the light that belongs to the same index. An empty result means that the layout has no red cell.
std::vector<size_t> startCells(const PreviewPlan &plan)
{
    std::vector<size_t> out;
    for (size_t i = 0; i < plan.cells.size(); ++i)
        if (plan.cells[i].kind == CellKind::Start)
            out.push_back(i);
    return out;
}

} // namespace

// Qt Test calls the private slots by name. Where a slot has a partner ending in _data, the partner
// runs first and fills a table, and the test slot then runs once per row and reads its values with
// QFETCH. The column names in the table must therefore match the variable names in QFETCH exactly,
// and the types too.
class TestPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExampleCounterClockwise();
    void startAndMarker_data();
    void startAndMarker();
    void startCellInSightInACorner_data();
    void startCellInSightInACorner();
    void margins_data();
    void margins();
    void badFieldStopsPartWay_data();
    void badFieldStopsPartWay();
    void hiddenMarkerKeepsPosition();
    void largestLayoutDrawsEveryCell();
    void absurdSizesStayInRange_data();
    void absurdSizesStayInRange();
    void paintedPixels();
    void paintedPixelsAtDoubleScale();
    void televisionArea();
    void pictures_data();
    void pictures();
    void darkLedsAndTheStripsStart_data();
    void darkLedsAndTheStripsStart();
    void cellsShowTheirLeds_data();
    void cellsShowTheirLeds();
    void cellUnderThePointer();
    void ledNumbers_data();
    void ledNumbers();
    void selectionOnTop();
    void startOffsetMovesTheStart_data();
    void startOffsetMovesTheStart();
    void simulationPixels();
    void clientGrids_data();
    void clientGrids();
    void videoClientIsFfmpegsScaler();
    void clientGammaAndThreshold();
    void saturationAndValue_data();
    void saturationAndValue();
    void clientOptions_data();
    void clientOptions();
    void simulationColours_data();
    void simulationColours();
    void simulationCorrections_data();
    void simulationCorrections();
    void glowBesideItsLeds();
    void calibrationUndone_data();
    void calibrationUndone();
    void runningCalibrationOfAFile();
    void colourTemperature_data();
    void colourTemperature();
};

void TestPreview::workedExampleCounterClockwise()
{
    // The plan lists the left column, the right column, the top row and the bottom row, in that
    // order: indices 0–8, 9–17, 18–33 and 34–51 here. Several tests below reach cells by these
    // numbers, so a different order breaks them as well.
    const PreviewPlan plan = planPreview(workedExample(), Television.previewGeometry());
    QVERIFY(!plan.error);
    QCOMPARE(plan.cells.size(), size_t(9 + 9 + 16 + 18));

    // Nine cells share the 456 pixels from y 4 to 460, 50.67 each. The borders at 54.67, 105.33
    // and 156 are rounded to 55, 105 and 156, and neighbours use the same border, so no seam opens
    // between them. The extra parentheses keep the commas inside the braces from being taken for
    // further macro arguments.
    QCOMPARE(cellsOf(plan, 0, 3), (QStringList{"(4, 4)-(120, 55)", "(4, 55)-(120, 105)", "(4, 105)-(120, 156)"}));
    QCOMPARE(corners(plan.cells[8]), QStringLiteral("(4, 409)-(120, 460)"));
    // The right column starts again at the top and mirrors the left one across the 774 pixel wide
    // overlay: 774 − 120 = 654 and 774 − 4 = 770.
    QCOMPARE(corners(plan.cells[9]), QStringLiteral("(654, 4)-(770, 55)"));
    QCOMPARE(corners(plan.cells[17]), QStringLiteral("(654, 409)-(770, 460)"));
    for (size_t i = 0; i < 18; ++i)
        QCOMPARE(plan.cells[i].kind, CellKind::Column);

    // Top row: 4 x 47.875 = 191.5 and 12 x 47.875 = 574.5 both round to the even neighbour.
    QCOMPARE(cellsOf(plan, 18, 4),
             (QStringList{"(4, 4)-(52, 74)", "(52, 4)-(100, 74)", "(100, 4)-(148, 74)", "(148, 4)-(196, 74)"}));
    // This pair pins down the rounding. The border is at 4 + 574.5 = 578.5 and has to become 578;
    // rounding halves upwards would give 579. The outer borders, 530.6 and 626.4, come out the
    // same either way.
    QCOMPARE(cellsOf(plan, 18 + 11, 2), (QStringList{"(531, 4)-(578, 74)", "(578, 4)-(626, 74)"}));
    QCOMPARE(corners(plan.cells[18 + 15]), QStringLiteral("(722, 4)-(770, 74)"));

    const size_t bottom = 18 + 16;
    // The bottom row has 18 places of 766 / 18 = 42.56 pixels, gap cells included. Its cells run
    // from the lower edge upwards, so y1 is 460 and y2 is 390; code that needs an ordinary
    // rectangle has to put the corners in order first.
    QCOMPARE(corners(plan.cells[bottom]), QStringLiteral("(4, 460)-(47, 390)"));
    QCOMPARE(cellsOf(plan, bottom + 8, 3),
             (QStringList{"(344, 460)-(387, 390)", "(387, 460)-(430, 390)", "(430, 460)-(472, 390)"}));
    QCOMPARE(plan.cells[bottom + 8].kind, CellKind::Gap);
    QCOMPARE(plan.cells[bottom + 9].kind, CellKind::Gap);
    QCOMPARE(corners(plan.cells.back()), QStringLiteral("(727, 460)-(770, 390)"));
    // Counter-clockwise, the first LED is the cell just right of the gap: 8 cells and 2 gap cells
    // come before it in the row. Comparing the whole vector also shows that no second start cell
    // exists.
    QCOMPARE(startCells(plan), std::vector<size_t>{bottom + 10});
}

void TestPreview::startAndMarker_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("startCell");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QPoint>("marker");

    // The rows are deeper than the marker's lift: it stands above the first LED, which stays in sight.
    QTest::addRow("counter-clockwise") << workedExample() << "(430, 460)-(472, 390)" << true << QPoint(624, 420);
    // Clockwise, the first LED is the last cell before the gap, from 4 + 7 × 42.56 = 301.9. The
    // marker is centred on it: 496 − 202 = 294 in the overlay, plus half its width of 58, is 323,
    // midway between 302 and 344.
    QTest::addRow("clockwise") << workedExample(true) << "(302, 460)-(344, 390)" << true << QPoint(496, 420);

    Settings s = workedExample(true);
    // With no LED left of the gap, the clockwise start moves on to the lowest cell of the left
    // column. The next step removes that column too, and then there is neither a red cell nor a
    // marker, although other sides still have LEDs. Each row keeps a copy of s as it was when
    // added, so s can be changed further.
    s.ledsBottomLeft = 0;
    QTest::addRow("clockwise, no bottom left") << s << "(4, 409)-(120, 460)" << true << QPoint(235, 439);
    s.ledsLeft = 0;
    QTest::addRow("clockwise, nothing on the left") << s << "" << false << QPoint();

    s = workedExample();
    s.ledsBottomRight = 0;
    // The marker's place is written out as window offset plus overlay place. In the overlay it
    // starts at 654 + 29 = 683, so its middle is 712, midway between 654 and 770. Its 24 rows from
    // y 383 end before the cell's top at 409.
    QTest::addRow("counter-clockwise, no bottom right") << s << "(654, 409)-(770, 460)" << true
                                                        << QPoint(202 + 654 + 29, 56 + 383);
    s.ledsRight = 0;
    QTest::addRow("counter-clockwise, nothing on the right") << s << "" << false << QPoint();
}

void TestPreview::startAndMarker()
{
    QFETCH(Settings, settings);
    QFETCH(QString, startCell);
    QFETCH(bool, visible);
    QFETCH(QPoint, marker);
    const PreviewPlan plan = planPreview(settings, Television.previewGeometry());
    const auto red = startCells(plan);
    // The number of red cells is settled before front() is used, and an empty startCell in the
    // table stands for "none expected". QCOMPARE leaves the test function when it fails, so later
    // lines can rely on it.
    QCOMPARE(red.size(), size_t(startCell.isEmpty() ? 0 : 1));
    if (!red.empty())
        QCOMPARE(corners(plan.cells[red.front()]), startCell);
    QCOMPARE(plan.marker.visible, visible);
    // The position is compared for a visible marker only, since a hidden one keeps whatever place
    // it was given before. The table holds window coordinates, hence the added offset.
    if (visible)
        QCOMPARE(plan.marker.position + OverlayInWindow, marker);
    // Never over the first LED's cell.
    if (visible && !red.empty()) {
        // A bottom cell has its larger y first, so normalized() sorts the corners before the
        // marker's rectangle is tested against it. This check holds for whichever side the start
        // cell lies on.
        const PreviewCell &cell = plan.cells[red.front()];
        const QRect startLed = QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)).normalized();
        QVERIFY(!QRect(plan.marker.position, StartMarkerSize).intersects(startLed));
    }
}

void TestPreview::margins_data()
{
    QTest::addColumn<QString>("margin");
    QTest::addColumn<int>("left");

    // The text decides, not the number: "0" and an empty field keep 4 pixels, while "0.0" and "00"
    // are read as a real zero. A margin must therefore reach planPreview as it was typed; a round
    // trip through a number could turn "0.0" into "0" and move the picture by 4 pixels.
    QTest::addRow("exactly 0 keeps 4 pixels") << "0" << 4;
    QTest::addRow("empty keeps 4 pixels") << "" << 4;
    QTest::addRow("0.0 means none") << "0.0" << 0;
    QTest::addRow("00 means none") << "00" << 0;
    QTest::addRow("1 percent") << "1" << 8; // 7.74 rounds to 8
}

void TestPreview::margins()
{
    QFETCH(QString, margin);
    QFETCH(int, left);
    Settings s = workedExample();
    s.borderMarginLeftRight = margin;
    const PreviewPlan plan = planPreview(s, Television.previewGeometry());
    QVERIFY(!plan.error);
    QCOMPARE(plan.cells.front().x1, left);
    // Cell 9 is the first of the right column, and its outer edge must leave the same margin as
    // the left side. With 1 percent that is 774 − 8 = 766.
    QCOMPARE(plan.cells[9].x2, 774 - left);
}

void TestPreview::badFieldStopsPartWay_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<size_t>("cellsKept");

    // The counts show when each field is read. Margin, corner padding and column depth are needed
    // before the first cell, so a bad one leaves none. The row depth is read after both columns
    // are placed, so 9 + 9 = 18 cells remain in the plan.
    QTest::addRow("margin") << "BorderMargingTopBottom" << size_t(0);
    QTest::addRow("corner padding") << "CornerPaddingColumns" << size_t(0);
    QTest::addRow("column depth") << "LEDBlockDepthColumns" << size_t(0);
    QTest::addRow("row depth keeps the columns") << "LEDBlockDepthRows" << size_t(18);
}

void TestPreview::badFieldStopsPartWay()
{
    QFETCH(QString, field);
    QFETCH(size_t, cellsKept);
    Settings s = workedExample();
    // The pointers lead to the fields of s itself, so writing through one changes the settings
    // planned below. A field name that matches no entry would leave s intact, and the comparison
    // of the error text would then fail.
    const std::pair<const char *, QString *> fields[] = {
        {"BorderMargingTopBottom", &s.borderMarginTopBottom},
        {"CornerPaddingColumns", &s.cornerPaddingColumns},
        {"LEDBlockDepthColumns", &s.depthColumns},
        {"LEDBlockDepthRows", &s.depthRows},
    };
    for (const auto &[name, text] : fields)
        if (field == QLatin1String(name))
            *text = QStringLiteral(".");
    // This is a place that the marker would not get from the layout, which makes it visible that a
    // plan broken off by an error hands back the previous marker instead of a fresh or
    // half-computed one.
    const MarkerState previous{false, QPoint(11, 22)};
    const PreviewPlan plan = planPreview(s, Television.previewGeometry(), previous);
    // value_or turns a missing error into an empty text, so the comparison fails with a readable
    // message instead of reading an empty optional.
    QCOMPARE(plan.error.value_or(QString()), QStringLiteral("\".\" is an invalid float"));
    QCOMPARE(plan.cells.size(), cellsKept);
    QCOMPARE(plan.marker.visible, false);
    QCOMPARE(plan.marker.position, QPoint(11, 22));
}

void TestPreview::hiddenMarkerKeepsPosition()
{
    Settings s = workedExample();
    const PreviewPlan first = planPreview(s, Television.previewGeometry());
    // Without these two sides a counter-clockwise strip has no start cell. The first plan's marker
    // is passed in as the previous one, and the second plan must hide it without resetting its
    // position.
    s.ledsRight = s.ledsBottomRight = 0;
    const PreviewPlan second = planPreview(s, Television.previewGeometry(), first.marker);
    QVERIFY(!second.marker.visible);
    QCOMPARE(second.marker.position, first.marker.position);
}

void TestPreview::largestLayoutDrawsEveryCell()
{
    Settings s;
    // Six groups of 1000 make 6000 cells, the gap cells counted like the others. A column cell is
    // then 456 / 1000 = 0.456 pixels high, so many neighbours round to the same border; they still
    // have to stay in the plan, because the cells are matched to LEDs by index.
    s.ledsTop = s.ledsLeft = s.ledsRight = 1000;
    s.ledsBottomLeft = s.bottomCenterPadding = s.ledsBottomRight = 1000;
    const PreviewPlan plan = planPreview(s, Television.previewGeometry());
    QCOMPARE(plan.cells.size(), size_t(6000));
    // Each column ends on its limit, however small its steps.
    QCOMPARE(plan.cells[999].y2, 460);

    // A layout with no LED and no gap is valid input: the plan is empty, with no error and no
    // marker.
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = 0;
    s.bottomCenterPadding = s.ledsBottomRight = 0;
    const PreviewPlan none = planPreview(s, Television.previewGeometry());
    QVERIFY(!none.error);
    QVERIFY(none.cells.empty());
    QVERIFY(!none.marker.visible);
}

void TestPreview::absurdSizesStayInRange_data()
{
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("padding");
    QTest::addColumn<QString>("depth");

    // Converting a double such as 1e300 to int is undefined in C++, so these sizes have to be
    // brought into range before they become coordinates. The rows pair huge, negative and nearly
    // zero values so that both ends of the range are met in margin, padding and depth.
    QTest::addRow("huge margin, negative depth") << "1e300" << "99999" << "-1e300";
    QTest::addRow("negative margin") << "-1e300" << "-1e300" << "1e300";
    QTest::addRow("tiny") << "1e-300" << "-0" << "0.0";
}

// Any size the fields ask for is drawn (and clipped) without an overflow anywhere.
void TestPreview::absurdSizesStayInRange()
{
    QFETCH(QString, margin);
    QFETCH(QString, padding);
    QFETCH(QString, depth);
    Settings s = workedExample();
    s.borderMarginLeftRight = s.borderMarginTopBottom = margin;
    s.cornerPaddingRows = s.cornerPaddingColumns = padding;
    s.depthColumns = s.depthRows = depth;
    const PreviewPlan plan = planPreview(s, Television.previewGeometry());
    QVERIFY(!plan.error);
    // Size does not change the number of cells: the 52 of the worked example remain, however far
    // they are pushed out or squeezed together.
    QCOMPARE(plan.cells.size(), size_t(52));
    QImage overlay(774, 464, QImage::Format_ARGB32_Premultiplied);
    // The painted result is not compared, so the images need no defined contents. What counts is
    // that drawing cells with extreme corners comes to an end.
    paintPreview(overlay, QImage(776, 504, QImage::Format_ARGB32_Premultiplied), plan);
}

void TestPreview::paintedPixels()
{
    QImage background(776, 504, QImage::Format_ARGB32_Premultiplied);
    // The background is larger than the overlay, 776 × 504 against 774 × 464. A single opaque
    // colour makes an untouched pixel easy to tell, whichever part of the background ends up under
    // it.
    background.fill(0xFF336699);
    QImage overlay(774, 464, QImage::Format_ARGB32_Premultiplied);
    paintPreview(overlay, background, planPreview(workedExample(), Television.previewGeometry()));

    // The column x 430 is shared: it is the right edge of the second gap cell (387 to 430) and the
    // left edge of the start cell. Red has to win there, so the start cell must be drawn after the
    // gap. In the same way x 344 must show the gap's outline and not that of the LED cell beside
    // it.
    QCOMPARE(overlay.pixel(430, 420), StartOutline);        // left edge of the start cell
    QCOMPARE(overlay.pixel(450, 390), StartOutline);        // its top edge
    QCOMPARE(overlay.pixel(360, 420), GapFill);             // inside a gap cell
    QCOMPARE(overlay.pixel(344, 420), GapOutline);          // the gap's own left edge
    QCOMPARE(overlay.pixel(4, 200), ColumnOutline);         // left column
    QCOMPARE(overlay.pixel(30, 74), RowOutline);            // bottom edge of a top cell
    QCOMPARE(overlay.pixel(300, 250), qRgb(0x33, 0x66, 0x99)); // untouched background
}

void TestPreview::paintedPixelsAtDoubleScale()
{
    QImage background(776 * 2, 504 * 2, QImage::Format_ARGB32_Premultiplied);
    // With a ratio of 2 a painter works in logical units, so the same plan, in overlay pixels,
    // serves both scales. The ratio has to be set on both images before painting; otherwise the
    // plan would fill just a quarter of the doubled overlay.
    background.setDevicePixelRatio(2);
    background.fill(0xFF336699);
    QImage overlay(774 * 2, 464 * 2, QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(2);
    paintPreview(overlay, background, planPreview(workedExample(), Television.previewGeometry()));

    // Every overlay pixel is two by two device pixels: the start cell's left edge is x 860 and 861.
    QCOMPARE(overlay.pixel(860, 840), StartOutline);
    QCOMPARE(overlay.pixel(861, 841), StartOutline);
    // The outline is one overlay pixel wide, thus device pixels 860 and 861, and 862 already lies
    // inside the cell. The pixel at (1547, 927) is the last one of the 1548 × 928 image; it lies
    // outside the cells, which end at 770 × 2 and 460 × 2.
    QVERIFY(overlay.pixel(862, 840) != StartOutline);
    QCOMPARE(overlay.pixel(720, 840), GapFill);
    QCOMPARE(overlay.pixel(1547, 927), qRgb(0x33, 0x66, 0x99));
}

void TestPreview::televisionArea()
{
    // Takes the settings alone and does planning and painting in one call. The result may hold no
    // picture, so it is tested before it is dereferenced.
    const auto area = renderTelevisionArea(workedExample());
    QVERIFY(area);
    QCOMPARE(area->size(), QSize(776, 504));
    // The START marker's background at its window place (624, 420), minus the picture's place.
    QCOMPARE(area->pixel(624 - 202 + 2, 420 - 56 + 2), 0xFFFFDC6D);
    // The same x as in the overlay test: overlay coordinates hold unshifted in the television
    // picture, since the overlay starts at its top left corner.
    QCOMPARE(area->pixel(430, 440), StartOutline);
}

void TestPreview::pictures_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");

    // Each picture must come in real pixels for the screen's scale. At 1.5 the sizes asked for are
    // still whole numbers, such as 87 × 36 for the marker and 417 × 411 for an arrow, so no
    // rounding enters the comparison.
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QByteArray at = ratio > 1 ? "@" + QByteArray::number(ratio) + "x" : "";
        QTest::addRow("television%s", at.data()) << televisionPicture(ratio) << QSize(776, 504) * ratio;
        QTest::addRow("clockwise%s", at.data()) << arrowPicture(true, ratio) << QSize(278, 274) * ratio;
        QTest::addRow("counter-clockwise%s", at.data()) << arrowPicture(false, ratio) << QSize(278, 274) * ratio;
        QTest::addRow("button%s", at.data()) << createConfigPicture(ratio) << QSize(64, 64) * ratio;
        QTest::addRow("marker%s", at.data()) << startMarkerPicture(ratio) << QSize(58, 24) * ratio;
        QTest::addRow("icon%s", at.data()) << applicationIcon().pixmap(QSize(256, 256), ratio).toImage()
                                           << QSize(256, 256) * ratio;
    }
}

void TestPreview::pictures()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
}

// Every LED has one cell, and the cell stands where the LED's capture region is: the preview
// shows the set from behind, so a cell's place across is the region's mirrored.
// A strip's dark LEDs are small crossed cells on its path, counted but holding no LED, and the
// START marker is beside the LED of the first device's first channel, not the file's first light.
void TestPreview::darkLedsAndTheStripsStart_data()
{
    // darkCells is the number of cells expected beyond one per light. When startsDark is set,
    // startLight stays empty, as the marker then stands beside a dark cell and there is no light
    // whose name could be compared.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("darkCells");
    QTest::addColumn<bool>("startsDark");
    QTest::addColumn<QByteArray>("startLight"); // the light the START marker is beside, when lit

    QTest::addRow("lead-in") << TestFixtures::readFile(TestFixtures::dataPath("strips/lead-in.conf")) << 3 << true
                             << QByteArray();
    QTest::addRow("dark corners") << TestFixtures::readFile(TestFixtures::dataPath("strips/dark-corners.conf")) << 8
                                  << false << QByteArray("led1");
    QTest::addRow("two strips") << TestFixtures::readFile(TestFixtures::dataPath("strips/two-strips.conf")) << 0
                                << false << QByteArray("up1");
    // The first light's scan ranges begin and end at 0, so its region has neither width nor
    // height. It still owns channels 1 to 3 and must therefore carry the start, with a cell large
    // enough to see.
    QTest::addRow("a light of no area")
        << QByteArray("[device]\nname tv\nchannels 6\n"
                      "[color]\nname red\nrgb FF0000\n[color]\nname green\nrgb 00FF00\n[color]\nname blue\nrgb 0000FF\n"
                      "[light]\nname corner\ncolor red tv 1\ncolor green tv 2\ncolor blue tv 3\nhscan 0 0\nvscan 0 0\n"
                      "[light]\nname middle\ncolor red tv 4\ncolor green tv 5\ncolor blue tv 6\nhscan 50 50\nvscan 50 50\n")
        << 0 << false << QByteArray("corner");
    // The order in the text differs from the order on the strip: "first" is the second light
    // listed but uses channels 1 to 3, so the start must be found by channel number and not by
    // position in the file.
    QTest::addRow("lights out of channel order")
        << QByteArray("[device]\nname tv\nchannels 9\n"
                      "[color]\nname red\nrgb FF0000\n[color]\nname green\nrgb 00FF00\n[color]\nname blue\nrgb 0000FF\n"
                      "[light]\nname third\ncolor red tv 7\ncolor green tv 8\ncolor blue tv 9\nhscan 0 10\nvscan 0 10\n"
                      "[light]\nname first\ncolor red tv 1\ncolor green tv 2\ncolor blue tv 3\nhscan 90 100\nvscan 0 10\n"
                      "[light]\nname second\ncolor red tv 4\ncolor green tv 5\ncolor blue tv 6\nhscan 45 55\nvscan 0 10\n")
        << 0 << false << QByteArray("first");
}

void TestPreview::darkLedsAndTheStripsStart()
{
    QFETCH(QByteArray, text);
    QFETCH(int, darkCells);
    QFETCH(bool, startsDark);
    QFETCH(QByteArray, startLight);
    const auto imported = importConfiguration(text);
    QVERIFY(imported);
    const Settings &s = imported->settings;
    // The light count and the light names below are read from ownLayout, so the import must have
    // filled it before it is dereferenced.
    QVERIFY(s.ownLayout);
    const PreviewGeometry geometry = Television.previewGeometry();
    const PreviewPlan plan = planPreview(s, geometry);
    const std::vector<int> leds = ledsOfCells(s, plan);
    const int lights = int(configSetup(*s.ownLayout).lights.size());
    // The plan holds one cell per light, in the order of the setup's lights, followed by the dark
    // cells. The rest of the test depends on this: index i below lights is the light with the same
    // index, and the dark cells begin at index lights.
    QCOMPARE(int(plan.cells.size()), lights + darkCells);
    QCOMPARE(int(std::count(leds.begin(), leds.end(), DarkLed)), darkCells);
    for (int i = lights; i < int(plan.cells.size()); ++i) {
        const PreviewCell &cell = plan.cells[size_t(i)];
        QCOMPARE(cell.kind, CellKind::Dark);
        QCOMPARE(cell.x2 - cell.x1, DarkCellSize);
        // The far corner has to be strictly less than the overlay's size, because x2 and y2 are
        // themselves drawn: in an overlay 774 pixels wide, the last usable x is 773.
        QVERIFY(cell.x1 >= 0 && cell.y1 >= 0 && cell.x2 < geometry.overlaySize.width()
                && cell.y2 < geometry.overlaySize.height());
        // Each in a place of its own, a lead-in past the picture's edge too.
        for (int j = lights; j < i; ++j)
            QVERIFY(plan.cells[size_t(j)].x1 != cell.x1 || plan.cells[size_t(j)].y1 != cell.y1);
    }
    // A light of no area is a mark, not a dot: a cell of some size inside the overlay.
    for (int i = 0; i < lights; ++i) {
        const PreviewCell &cell = plan.cells[size_t(i)];
        // One direction of at least 2 pixels is enough, so a thin cell passes but a single dot
        // does not. abs is needed because a cell's corners may run in either direction.
        QVERIFY(std::abs(cell.x2 - cell.x1) >= 2 || std::abs(cell.y2 - cell.y1) >= 2);
    }
    // No number is written into a dark LED's cell.
    for (const LedLabel &label : ledLabels(s, plan, leds, {5, 7}))
        QVERIFY(label.cell < lights);

    QVERIFY(plan.marker.visible);
    const QRect marker(plan.marker.position, QSize(geometry.markerWidth, geometry.markerHeight));
    if (startsDark) {
        // A start on a dark LED has a marker but no red cell: the dark cells keep their own kind,
        // as the loop above has checked. The test for "beside" grows the marker by 3 pixels on
        // each side and asks whether it then touches a dark cell.
        QVERIFY(startCells(plan).empty());
        // Beside the dark LED of channel 1: the lead-in's first, the farthest from the lit LEDs.
        bool beside = false;
        for (int i = lights; i < int(plan.cells.size()); ++i) {
            const PreviewCell &cell = plan.cells[size_t(i)];
            beside = beside || marker.adjusted(-3, -3, 3, 3).intersects(QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)));
        }
        QVERIFY(beside);
    } else {
        const std::vector<size_t> start = startCells(plan);
        QCOMPARE(start.size(), size_t(1));
        // Works because lit cells and lights share their index. The name is compared, not the
        // number, so the row with lights out of order tells apart the first on the strip and the
        // first in the file.
        QCOMPARE(configSetup(*s.ownLayout).lights[start.front()].name, startLight);
    }

    // A dark cell is painted: its outline and its cross, black inside.
    if (darkCells > 0) {
        // The background is white, so the dark fill cannot be mistaken for an unpainted spot. The
        // three samples are a corner for the outline, the centre where the lines of the cross
        // meet, and a point 2 pixels in at half height, which lies between the arms and shows the
        // fill.
        QImage overlay(geometry.overlaySize, QImage::Format_ARGB32_Premultiplied);
        QImage background(geometry.overlaySize, QImage::Format_ARGB32_Premultiplied);
        background.fill(Qt::white);
        paintPreview(overlay, background, plan);
        const PreviewCell &cell = plan.cells[size_t(lights)];
        QCOMPARE(overlay.pixel(cell.x1, cell.y1), ColumnOutline);
        QCOMPARE(overlay.pixel(cell.x1 + DarkCellSize / 2, cell.y1 + DarkCellSize / 2), ColumnOutline);
        QCOMPARE(overlay.pixel(cell.x1 + 2, cell.y1 + DarkCellSize / 2), GapFill);
    }
}

void TestPreview::cellsShowTheirLeds_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addRow("worked example") << workedExample();
    QTest::addRow("worked example clockwise") << workedExample(true);
    QTest::addRow("example A") << TestFixtures::exampleA();
    QTest::addRow("example A clockwise") << TestFixtures::exampleA(true);
    // Clockwise without left and bottom-left LEDs, the gap begins right at the corner and the
    // start has to be found further along the strip. Changing the direction alone gives the second
    // row, with the same cells but other LEDs behind them.
    Settings sparse = workedExample(true);
    sparse.ledsLeft = 0;
    sparse.ledsBottomLeft = 0;
    sparse.bottomCenterPadding = 3;
    QTest::addRow("no left column, gap at the corner") << sparse;
    sparse.clockwise = false;
    QTest::addRow("the same counter-clockwise") << sparse;
}

void TestPreview::cellsShowTheirLeds()
{
    QFETCH(Settings, settings);
    const PreviewPlan plan = planPreview(settings, Television.previewGeometry());
    // Gives one entry per cell, at the same index: the LED's place in the list counted from 0, or
    // NoLed for a gap cell. The light list is built from the same settings on a separate path,
    // which makes it an independent witness for where each LED belongs.
    const std::vector<int> leds = ledsOfCells(settings, plan);
    const auto list = buildLightList(settings);
    QVERIFY(list.hasValue());
    const std::vector<LedRow> rows = ledRows(*list);
    QCOMPARE(leds.size(), plan.cells.size());
    QCOMPARE(size_t(std::count(leds.begin(), leds.end(), NoLed)), size_t(settings.bottomCenterPadding));

    // Counts how often each LED is shown. Together with the final check for exactly 1 this rules
    // out both an LED without a cell and two cells for the same LED, which comparing totals alone
    // would miss.
    std::vector<int> seen(rows.size(), 0);
    const QSize overlay = Television.overlay.size();
    for (size_t i = 0; i < leds.size(); ++i) {
        QCOMPARE(leds[i] == NoLed, plan.cells[i].kind == CellKind::Gap);
        if (leds[i] == NoLed)
            continue;
        QVERIFY(leds[i] >= 0 && size_t(leds[i]) < rows.size());
        ++seen[size_t(leds[i])];
        const PreviewCell &cell = plan.cells[i];
        const LedRow &led = rows[size_t(leds[i])];
        // The share across is taken from the cell's middle and subtracted from 100, because the
        // preview is mirrored. The start cell from 430 to 472 has its middle at 451, which is 58.3
        // % of 774, and so must lie in a region around 41.7 %. The share down is not mirrored.
        const double across = 100 - (cell.x1 + cell.x2) / 2.0 * 100 / overlay.width();
        const double down = (cell.y1 + cell.y2) / 2.0 * 100 / overlay.height();
        // A pixel's rounding and the preview's small margin for a margin of 0 are within 1.5 %.
        QVERIFY2(across > led.hscan[0] - 1.5 && across < led.hscan[1] + 1.5,
                 qPrintable(QStringLiteral("%1 at %2 %").arg(led.name).arg(across)));
        QVERIFY2(down > led.vscan[0] - 1.5 && down < led.vscan[1] + 1.5,
                 qPrintable(QStringLiteral("%1 at %2 %").arg(led.name).arg(down)));
        // LED numbers count from 1 while the indices in leds count from 0, so the red cell shows
        // number 1 and index 0.
        if (cell.kind == CellKind::Start)
            QCOMPARE(led.number, 1);
    }
    QVERIFY(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
}

// Points of the worked example: where cells touch, the one drawn last is under the pointer.
void TestPreview::cellUnderThePointer()
{
    const Settings settings = workedExample();
    const PreviewPlan plan = planPreview(settings, Television.previewGeometry());
    const std::vector<int> leds = ledsOfCells(settings, plan);
    const int bottom = 18 + 16;
    QCOMPARE(cellAt(plan, {450, 420}), bottom + 10); // the start cell, right of the gap
    // Two kinds of "nothing" are kept apart here. A gap is a cell, so cellAt finds its index and
    // its LED is NoLed; where no cell lies at all, cellAt itself answers −1, and that value must
    // not be used as an index.
    QCOMPARE(leds[size_t(bottom + 10)], 0);
    QCOMPARE(cellAt(plan, {360, 440}), bottom + 8); // the gap
    QCOMPARE(leds[size_t(bottom + 8)], NoLed);
    QCOMPARE(cellAt(plan, {10, 10}), 18); // the top-left corner: the top row covers the column
    QCOMPARE(leds[18], 9 + 8 + 16 - 1); // counter-clockwise the top row ends at the left
    QCOMPARE(cellAt(plan, {52, 30}), 19); // on the border of two top cells: the later one
    QCOMPARE(cellAt(plan, {10, 200}), 3);
    QCOMPARE(cellAt(plan, {400, 200}), -1); // the middle of the picture
    QCOMPARE(cellAt(plan, {-5, 10}), -1);
}

void TestPreview::ledNumbers_data()
{
    QTest::addColumn<int>("perSide");
    QTest::addColumn<int>("step"); // the fewest LEDs between two numbers
    // 0 per side leaves the default layout as it is. The other rows give five sides the same
    // count: 5 × 60 = 300 LEDs and 5 × 1000 = 5000, with correspondingly fewer numbers written.
    QTest::addRow("first-run layout: every number") << 0 << 1;
    QTest::addRow("a strip of 300: every tenth") << 60 << 10;
    QTest::addRow("5 x 1000: thinned further") << 1000 << 50;
}

void TestPreview::ledNumbers()
{
    QFETCH(int, perSide);
    QFETCH(int, step);
    Settings s;
    if (perSide > 0)
        s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = perSide;
    const PreviewPlan plan = planPreview(s, Television.previewGeometry());
    const LabelMetrics metrics{6, 9};
    const std::vector<int> leds = ledsOfCells(s, plan);
    const std::vector<LedLabel> labels = ledLabels(s, plan, leds, metrics);
    const int total = s.ledsTop + s.ledsLeft + s.ledsRight + s.ledsBottomLeft + s.ledsBottomRight;
    // Only the small layout has to number each LED. For the larger ones just the multiples of the
    // step are checked, plus the fact that some labels remain, as a loop over no labels would pass
    // without testing anything.
    if (step == 1)
        QCOMPARE(int(labels.size()), total);
    QVERIFY(!labels.empty());
    for (const LedLabel &label : labels) {
        QCOMPARE(label.number % step, 0);
        // Ties a label to the right cell: leds counts from 0 and the written number from 1, so the
        // LED with index 9 carries the number 10.
        QCOMPARE(leds[size_t(label.cell)] + 1, label.number);
    }
    // Numbers along a side do not run into each other.
    const int width = 4 * metrics.digitWidth + 2;
    const int height = metrics.height + 2;
    for (size_t i = 1; i < labels.size(); ++i) {
        const PreviewCell &a = plan.cells[size_t(labels[i - 1].cell)];
        const PreviewCell &b = plan.cells[size_t(labels[i].cell)];
        // Labels are compared with the one before them, and only when both cells lie on the same
        // side: equal y edges mean a row, equal x edges a column. The difference of two sums of
        // edges is twice the distance between the middles, hence the division by 2. At step 1 the
        // required distance is 0.
        if (a.y1 == b.y1 && a.y2 == b.y2 && a.x1 != b.x1)
            QVERIFY(std::abs((a.x1 + a.x2) - (b.x1 + b.x2)) / 2 >= (step == 1 ? 0 : width));
        else if (a.x1 == b.x1 && a.x2 == b.x2 && a.y1 != b.y1)
            QVERIFY(std::abs((a.y1 + a.y2) - (b.y1 + b.y2)) / 2 >= (step == 1 ? 0 : height));
    }

    // Drawn: the boxes behind the numbers darken the picture where they stand.
    QImage overlay(Television.overlay.size(), QImage::Format_ARGB32_Premultiplied);
    const QImage white = QImage(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    QImage background = white;
    background.fill(Qt::white);
    paintPreview(overlay, background, plan);
    // This assignment keeps the picture as it was before the labels: QImage shares its data until
    // one copy is written to, and painting on overlay separates the two.
    const QImage without = overlay;
    paintLedLabels(overlay, plan, labels);
    QVERIFY(overlay != without);
}

void TestPreview::selectionOnTop()
{
    // The selection is painted as a second step over a finished preview, so it has to cover the
    // cell's own outline at x1. Black behind it shows that the inside of the cell is left
    // unfilled.
    const PreviewPlan plan = planPreview(workedExample(), Television.previewGeometry());
    QImage overlay(Television.overlay.size(), QImage::Format_ARGB32_Premultiplied);
    QImage background(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::black);
    paintPreview(overlay, background, plan);
    const PreviewCell &cell = plan.cells[3]; // (4, 156)-(120, 206) in the left column
    paintSelection(overlay, cell);
    QCOMPARE(overlay.pixel(cell.x1, 180), SelectionOutline);
    QCOMPARE(overlay.pixel(cell.x2 + 1, 180), SelectionOutline); // two pixels wide
    QCOMPARE(overlay.pixel(cell.x1 + 2, 180), qRgb(0, 0, 0));
    // The frame reaches outwards too: it covers the row above y1, just as it covers the column
    // right of x2. These pixels belong to neighbouring cells, so painting it before the cells
    // would lose part of it.
    QCOMPARE(overlay.pixel(60, cell.y1 - 1), SelectionOutline);
}

void TestPreview::startOffsetMovesTheStart_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("name");
    // The worked example counter-clockwise: 8 start, 9 right, 16 top, 9 left, 8 end (50 LEDs).
    QTest::newRow("gap") << false << 0 << "start1";
    QTest::newRow("bottom row") << false << 5 << "start6";
    QTest::newRow("right column") << false << 8 << "right1";
    QTest::newRow("top row") << false << 20 << "top4";
    QTest::newRow("left column") << false << 40 << "left8";
    QTest::newRow("bottom end, last LED") << false << 49 << "end8";
    // An offset beyond the strip goes round: 51 − 50 = 1, the second LED counted from the gap. It
    // must not be refused or cut to the last LED.
    QTest::newRow("a turn and one") << false << 51 << "start2";
    // Clockwise the sides come in the other order, 8 start, 9 left, 16 top, 9 right: top1 is at 17
    // and right1 at 33, so 35 gives right3.
    QTest::newRow("clockwise top") << true << 17 << "top1";
    QTest::newRow("clockwise right column") << true << 35 << "right3";
}

// The red cell and the marker go with the first LED wherever it sits: exactly one start cell, the
// one showing LED 1, and the marker beside it inside the overlay.
void TestPreview::startOffsetMovesTheStart()
{
    QFETCH(bool, clockwise);
    QFETCH(int, offset);
    QFETCH(QString, name);
    Settings s = workedExample();
    s.clockwise = clockwise;
    s.startOffset = offset;
    const PreviewGeometry geometry = Television.previewGeometry();
    const PreviewPlan plan = planPreview(s, geometry);
    const std::vector<int> leds = ledsOfCells(s, plan);
    std::vector<size_t> starts;
    for (size_t i = 0; i < plan.cells.size(); ++i) {
        if (plan.cells[i].kind == CellKind::Start)
            starts.push_back(i);
    }
    QCOMPARE(starts.size(), size_t(1));
    // Two separate paths have to agree: the plan's red cell must map to LED index 0, and the light
    // list built from the same settings must have the expected name in its first place.
    QCOMPARE(leds[starts.front()], 0);
    QCOMPARE(ledRowAt(*buildLightList(s), 0)->name, name);

    const PreviewCell &cell = plan.cells[starts.front()];
    const QRect cellRect = QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)).normalized();
    const QRect marker(plan.marker.position, QSize(geometry.markerWidth, geometry.markerHeight));
    QVERIFY(plan.marker.visible);
    // A start cell in a corner could push the marker over the edge, so the whole marker must lie
    // inside the overlay, not just its corner. The looser check after it allows a distance of one
    // marker width or height from the cell.
    QVERIFY(QRect(QPoint(0, 0), geometry.overlaySize).contains(marker));
    // Beside the cell: within a marker's size of it, on the picture's side.
    QVERIFY2(marker.adjusted(-geometry.markerWidth, -geometry.markerHeight, geometry.markerWidth, geometry.markerHeight)
                 .intersects(cellRect),
             qPrintable(QStringLiteral("marker at %1,%2").arg(marker.x()).arg(marker.y())));
}

// A 4 × 4 grab worked by hand: column x holds red 60·x, row y green 60·y. A light takes the pixels
// from lround(from / 100 × 3) to lround(to / 100 × 3), both ends included.
void TestPreview::simulationPixels()
{
    // Red depends on the column alone and green on the row alone, so a wrong range shows up in
    // just one of the two means. Blue is full everywhere and therefore tests the top of the byte
    // range.
    QImage grab(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            grab.setPixel(x, y, qRgb(60 * x, 60 * y, 255));
    }
    SimulationSetup setup;
    setup.colours = {{"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}};
    auto light = [](const char *name, double h1, double h2, double v1, double v2) {
        SimulatedLight l;
        l.name = QLatin1String(name);
        l.hscan[0] = h1, l.hscan[1] = h2, l.vscan[0] = v1, l.vscan[1] = v2;
        // Each pair is an index into setup.colours, counted from 0, and a channel number, counted
        // from 1.
        l.channels = {{0, 1}, {1, 2}, {2, 3}};
        return l;
    };
    // Halves round away from zero: 50 % of 3 is 1.5, so both halves take column 2.
    setup.lights = {light("left", 0, 50, 0, 100), light("right", 50, 100, 0, 100), light("corner", 90, 100, 0, 10),
                    light("none", 60, 40, 0, 100)};
    // "corner" covers lround(2.7) = 3 to 3 across and 0 to lround(0.3) = 0 down, a single pixel.
    // "none" goes from lround(1.8) = 2 to lround(1.2) = 1, an empty range; its mean must be black
    // and not the result of a division by zero pixels.
    const std::vector<SimulatedLed> leds = simulate(setup, grab);
    QCOMPARE(leds.size(), size_t(4));
    QCOMPARE(leds[0].mean[0], (0 + 60 + 120) / 3.0 / 255); // columns 0, 1, 2
    QCOMPARE(leds[1].mean[0], (120 + 180) / 2.0 / 255);    // columns 2, 3
    QCOMPARE(leds[0].mean[1], (0 + 60 + 120 + 180) / 4.0 / 255);
    QCOMPARE(leds[2].mean[0], 180 / 255.0); // the one pixel at (3, 0)
    QCOMPARE(leds[2].mean[1], 0.0);
    QCOMPARE(leds[3].mean, (std::array<double, 3>{0, 0, 0})); // no pixel: black
    QCOMPARE(leds[3].channels[2].byte, 0);
    QCOMPARE(leds[2].channels[0].value, 180 / 255.0); // the usual three colours pass each part as it is
    QCOMPARE(leds[2].channels[0].byte, 180);
    QCOMPARE(leds[2].channels[2].byte, 255);
    ClientOptions desktop = clientDefaults(CaptureClient::Desktop);
    // The grab size is set to the picture's own, so there is nothing to reduce. This holds
    // although the desktop client would otherwise choose single pixels.
    desktop.grab = grab.size();
    QCOMPARE(clientGrid(grab, desktop), grab); // already the grab's size: used as it is
}

// Each client's own grid, on pictures whose grid is known by hand: the desktop client takes the one
// pixel under each cell's centre, its slow method the pixel at (size − 1) × x / 16.
void TestPreview::clientGrids_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("dot");      // the one white pixel of a black picture
    QTest::addColumn<QPoint>("gridPixel"); // the grid pixel that takes it, or (-1, -1): none
    // 640 / 64: cell 0 spans pixels 0–9, its centre 5.0 is pixel 5.
    QTest::newRow("desktop: a dot at a cell's centre") << "desktop" << QSize(640, 640) << QPoint(5, 5) << QPoint(0, 0);
    QTest::newRow("desktop: a dot beside it") << "desktop" << QSize(640, 640) << QPoint(4, 5) << QPoint(-1, -1);
    // The picture is not square, so the cells differ: 10 pixels wide and 5 high. Cell 63 begins at
    // 630 and has its centre at 635; cell 32 begins at 160 with its centre at 162.5, which is
    // pixel 162.
    QTest::newRow("desktop: a later cell") << "desktop" << QSize(640, 320) << QPoint(635, 162) << QPoint(63, 32);
    // 100 wide: (99 × 3) / 16 = 18 in whole numbers, (99 × 15) / 16 = 92.
    QTest::newRow("slow: column 18") << "desktop-slow" << QSize(100, 100) << QPoint(18, 0) << QPoint(3, 0);
    QTest::newRow("slow: column 92") << "desktop-slow" << QSize(100, 100) << QPoint(92, 92) << QPoint(15, 15);
    // The neighbouring grid columns 3 and 4 read the picture's columns 18 and (99 × 4) / 16 = 24.
    // Whatever lies between them is never read, so this dot has to vanish without a trace, where
    // an averaging method would leave a faint grey.
    QTest::newRow("slow: column 19 is nobody's") << "desktop-slow" << QSize(100, 100) << QPoint(19, 0) << QPoint(-1, -1);
}

void TestPreview::clientGrids()
{
    QFETCH(QString, client);
    QFETCH(QSize, picture);
    QFETCH(QPoint, dot);
    QFETCH(QPoint, gridPixel);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixel(dot, qRgb(255, 255, 255));
    // The grid size comes from the client's defaults, so changing those changes what the dots in
    // the table mean. The names in the table must be known ones, since the result of clientNamed
    // is dereferenced directly.
    const ClientOptions options = clientDefaults(*clientNamed(client));
    const QImage grid = clientGrid(image, options);
    QCOMPARE(grid.size(), options.grab);
    QList<QPoint> lit;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (grid.pixel(x, y) != qRgb(0, 0, 0))
                lit << QPoint(x, y);
        }
    }
    // The complete list of lit pixels is compared, which also catches a dot that spreads into a
    // second grid pixel. A negative x in the table stands for an empty list.
    QCOMPARE(lit, gridPixel.x() < 0 ? QList<QPoint>() : QList<QPoint>{gridPixel});
}

// The video client's grid is FFmpeg's fast bilinear scaler's output, byte for byte.
void TestPreview::videoClientIsFfmpegsScaler()
{
    // 37 × 23 to 8 × 6 is no whole ratio, so weights and rounding of the scaler matter. Red
    // reaches 7 × 36 = 252 and green 11 × 22 = 242 without wrapping, while blue wraps at 256 and
    // brings hard steps into the picture.
    QImage picture(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(7 * x, 11 * y, (x * y) % 256));
    }
    ClientOptions video = clientDefaults(CaptureClient::Video);
    video.grab = QSize(8, 6);
    QImage theirs(video.grab, QImage::Format_RGB32);
    // AV_PIX_FMT_RGB32 has the same layout as QImage's Format_RGB32, one native 32 bit word per
    // pixel, so both images can be handed over without conversion. Flags and sizes must match
    // those of the client for the bytes to agree.
    SwsContext *context = sws_getContext(picture.width(), picture.height(), AV_PIX_FMT_RGB32, 8, 6, AV_PIX_FMT_RGB32,
                                         SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    QVERIFY(context);
    const uint8_t *source[] = {picture.constBits()};
    // The line length is taken from QImage and not computed from the width, as a QImage's lines
    // may be padded. sws_scale gets all rows in one call, from 0 to the full height.
    const int sourceStride[] = {int(picture.bytesPerLine())};
    uint8_t *target[] = {theirs.bits()};
    const int targetStride[] = {int(theirs.bytesPerLine())};
    sws_scale(context, source, sourceStride, 0, picture.height(), target, targetStride);
    sws_freeContext(context);
    QCOMPARE(clientGrid(picture, video), theirs);
    // and not a smooth scale's
    QVERIFY(clientGrid(picture, clientDefaults(CaptureClient::Plain)).scaled(8, 6) != theirs);
}

// The client's gamma on every pixel before the mean, and the threshold: a pixel below it adds
// nothing but still counts.
void TestPreview::clientGammaAndThreshold()
{
    SimulationSetup setup;
    setup.colours = {{"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}};
    SimulatedLight all;
    all.name = QStringLiteral("all");
    all.hscan[1] = all.vscan[1] = 100;
    all.channels = {{0, 1}, {1, 2}, {2, 3}};
    setup.lights = {all};
    QImage grey(2, 1, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    ClientOptions desktop = clientDefaults(CaptureClient::Desktop);
    desktop.grab = grey.size();
    // A mid grey through 2.2: (128 / 255)^2.2 in single precision (0.5 would give 0.2176).
    const double expected = double(std::pow(128.0F / 255.0F, 2.2F));
    QVERIFY(std::abs(simulate(setup, grabbedBy(grey, desktop), desktop)[0].mean[1] - expected) < 1e-6);
    QVERIFY(std::abs(std::pow(0.5, 2.2) - 0.2176) < 1e-4);
    ClientOptions plain = clientDefaults(CaptureClient::Plain);
    plain.grab = grey.size();
    // The plain client applies no gamma, so the same grey comes through as its straight share of
    // 255. The options go to both grabbedBy and simulate, and the two calls must be given the same
    // ones.
    QCOMPARE(simulate(setup, grabbedBy(grey, plain), plain)[0].mean[1], 128 / 255.0);

    QImage two(2, 1, QImage::Format_RGB32);
    two.setPixel(0, 0, qRgb(10, 10, 10));
    two.setPixel(1, 0, qRgb(200, 0, 0));
    // The pixel (10, 10, 10) is under 50 and adds nothing, yet the divisor stays 2: red is 200 / 2
    // = 100. Leaving the pixel out of the count would give 200, and ignoring the threshold 105.
    plain.threshold = 50;
    const SimulatedLed led = simulate(setup, grabbedBy(two, plain), plain)[0];
    QCOMPARE(led.mean[0], 200 / 2.0 / 255);
    QCOMPARE(led.mean[1], 0.0);
}

void TestPreview::saturationAndValue_data()
{
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QList<double>>("mean");
    QTest::addColumn<QList<double>>("sent");
    QTest::newRow("defaults change nothing") << QStringList() << QList<double>{0.3, 0.2, 0.1} << QList<double>{0.3, 0.2, 0.1};
    QTest::newRow("a grey stays grey") << QStringList{"saturation=3"} << QList<double>{0.5, 0.5, 0.5}
                                       << QList<double>{0.5, 0.5, 0.5};
    // 0.2 × 10 would be 2 and is held at 1. The zero channels stay zero, because the hue and the
    // full saturation do not change.
    QTest::newRow("value 10 makes a dark red full red") << QStringList{"value=10"} << QList<double>{0.2, 0, 0}
                                                        << QList<double>{1, 0, 0};
    // S = 0.5 → 1, V kept: the smallest channel goes to 0, the middle one keeps its place in the hue.
    QTest::newRow("saturation 2 on an orange") << QStringList{"saturation=2"} << QList<double>{0.8, 0.6, 0.4}
                                               << QList<double>{0.8, 0.4, 0};
    // The largest channel 0.4 doubles to 0.8 and is cut to 0.5. All three channels are then scaled
    // by 0.5 / 0.4 = 1.25, so the hue survives the limit, which cutting each channel by itself
    // would not ensure.
    QTest::newRow("value held to its maximum") << QStringList{"value=2", "valuemax=0.5"} << QList<double>{0.1, 0.4, 0.2}
                                               << QList<double>{0.125, 0.5, 0.25};
    // The preset has to bring both changes at once: the value rises from 0.1 to 1, and the
    // saturation from 0.5 to 1, which takes the two equal smaller channels to 0.
    QTest::newRow("the smooth preset") << QStringList{"preset=smooth"} << QList<double>{0.1, 0.05, 0.05}
                                       << QList<double>{1, 0, 0};
}

void TestPreview::saturationAndValue()
{
    QFETCH(QStringList, set);
    QFETCH(QList<double>, mean);
    QFETCH(QList<double>, sent);
    ClientOptions options = clientDefaults(CaptureClient::MediaCentre);
    for (const QString &assignment : std::as_const(set))
        options = *withClientOption(options, assignment);
    const std::array<double, 3> result = withSaturationAndValue({mean[0], mean[1], mean[2]}, options);
    for (size_t j = 0; j < 3; ++j)
        QVERIFY2(std::abs(result[j] - sent[qsizetype(j)]) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(result[0]).arg(result[1]).arg(result[2])));
}

void TestPreview::clientOptions_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("refusal"); // empty: taken
    // Just a part of the message is compared, the part that tells the user what would be accepted.
    // Names are matched regardless of case, as the second row shows.
    QTest::newRow("gamma") << "gamma=1.8" << "";
    QTest::newRow("upper case name") << "Threshold=20" << "";
    QTest::newRow("unknown name") << "brightness=2" << "no client option of that name";
    QTest::newRow("out of range") << "threshold=256" << "from 0 to 255";
    QTest::newRow("not a number") << "value=lots" << "from 0 to 20";
    QTest::newRow("no value") << "gamma" << "NAME=VALUE";
    QTest::newRow("unknown preset") << "preset=cinema" << "smooth, action and custom";
}

void TestPreview::clientOptions()
{
    QFETCH(QString, assignment);
    QFETCH(QString, refusal);
    const auto set = withClientOption(clientDefaults(CaptureClient::Desktop), assignment);
    QCOMPARE(bool(set), refusal.isEmpty());
    // An error text exists only on refusal, so it is read under this condition. For a refused
    // assignment the options passed in are not replaced by partly changed ones: the result holds
    // an error instead.
    if (!set)
        QVERIFY2(set.error().contains(refusal), qPrintable(set.error()));
    QCOMPARE(clientNamed(u"desktop-slow"), std::optional(CaptureClient::DesktopSlow));
    QCOMPARE(clientNamed(u"kodi"), std::nullopt);
}

void TestPreview::simulationColours_data()
{
    QTest::addColumn<QList<double>>("sent");
    QTest::addColumn<QList<double>>("expected");
    // Red is FF8000: an orange LED does what yellow asks of red and green together.
    const double half = 128 / 255.0;
    // The orange LED at full already gives 128 / 255 = 0.502 of the wanted green, so the green LED
    // adds the remaining 0.498. For plain orange nothing remains, and at half brightness both
    // shares are halved.
    QTest::newRow("yellow") << QList<double>{1, 1, 0} << QList<double>{1, 1 - half, 0};
    QTest::newRow("orange itself") << QList<double>{1, half, 0} << QList<double>{1, 0, 0};
    QTest::newRow("dim yellow") << QList<double>{0.5, 0.5, 0} << QList<double>{0.5, (1 - half) / 2, 0};
    QTest::newRow("blue") << QList<double>{0, 0, 0.4} << QList<double>{0, 0, 0.4};
    QTest::newRow("black") << QList<double>{0, 0, 0} << QList<double>{0, 0, 0};
}

void TestPreview::simulationColours()
{
    QFETCH(QList<double>, sent);
    QFETCH(QList<double>, expected);
    const std::vector<SimulatedColour> colours = {
        {"red", {1, 128 / 255.0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}};
    std::vector<double> values;
    // The results come back through the last argument, one value per entry of the index list and
    // in its order. Here {0, 1, 2} selects the three colours as they stand.
    colourValues({sent[0], sent[1], sent[2]}, colours, {0, 1, 2}, values);
    // A fixed tolerance is used since several expected values are 0, where QCOMPARE's relative
    // comparison of doubles would accept nothing but an exact 0.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(values[size_t(i)] - expected[i]) < 1e-12,
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(values[size_t(i)])));
}

void TestPreview::simulationCorrections_data()
{
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("adjust");
    QTest::addColumn<double>("blacklevel");
    QTest::addColumn<double>("expected");
    // A black level of 1 must count as none: taken literally it would lift every value to full
    // light, and this row expects 0.5 to stay as it is. The row with level 0 expects the same.
    QTest::newRow("none") << 1.0 << 1.0 << 1.0 << 0.5;
    QTest::newRow("gamma") << 2.0 << 1.0 << 1.0 << 0.25;
    QTest::newRow("adjust") << 1.0 << 0.5 << 1.0 << 0.25;
    // Shows the order: 0.5² = 0.25, times 0.5 is 0.125, and then the black level squeezes the
    // range to 0.1–1, which gives 0.125 × 0.9 + 0.1 = 0.2125. Adjusting before the gamma would
    // lead to 0.0625 in place of 0.125.
    QTest::newRow("all three") << 2.0 << 0.5 << 0.1 << 0.125 * 0.9 + 0.1;
    QTest::newRow("blacklevel 0 is none") << 1.0 << 1.0 << 0.0 << 0.5;
    QTest::newRow("blacklevel 0.5") << 1.0 << 1.0 << 0.5 << 0.75;
}

// The corrections in the daemon's order, and the byte of a device of 16 bits.
void TestPreview::simulationCorrections()
{
    QFETCH(double, gamma);
    QFETCH(double, adjust);
    QFETCH(double, blacklevel);
    QFETCH(double, expected);
    SimulatedColour colour{"red", {1, 0, 0}, gamma, adjust, blacklevel};
    QCOMPARE(corrected(0.5, colour), expected);
    QCOMPARE(std::llround(corrected(0.5, colour) * 65535), std::llround(expected * 65535));
}

// Each LED lights the wall beside the edge its cell lies on, in its own colour, fading outwards;
// a dark LED and an edge without LEDs throw no light, and the TV itself stays clear.
void TestPreview::glowBesideItsLeds()
{
    PreviewPlan plan;
    // A small TV of 100 × 100 with two cells on the top edge and one on the left; right and bottom
    // have none. The index list passed to paintGlow ties cell i to LED i.
    plan.cells = {{0, 0, 49, 9, CellKind::RowLED}, {50, 0, 99, 9, CellKind::RowLED}, {0, 10, 9, 99, CellKind::Column}};
    auto led = [](double red, double green, double blue) {
        SimulatedLed shown;
        shown.channels = {{.colour = "red", .rgb = {1, 0, 0}, .device = {}, .channel = 1, .value = red},
                          {.colour = "green", .rgb = {0, 1, 0}, .device = {}, .channel = 2, .value = green},
                          {.colour = "blue", .rgb = {0, 0, 1}, .device = {}, .channel = 3, .value = blue}};
        return shown;
    };
    const std::vector<SimulatedLed> leds = {led(1, 0, 0), led(0, 0, 0), led(0, 1, 0)};
    const int reach = 12;
    const QImage glow = paintGlow(plan, QSize(100, 100), {0, 1, 2}, leds, reach);
    // The image is larger than the TV by the reach on each side, 100 + 2 × 12 = 124. A TV pixel
    // (x, y) is thus found at (12 + x, 12 + y), and the samples below are written in that form.
    QCOMPARE(glow.size(), QSize(124, 124));
    auto at = [&glow](int x, int y) { return glow.pixelColor(x, y); };

    const QColor aboveRed = at(reach + 10, reach - 1);
    QVERIFY(aboveRed.alpha() > 200);
    QVERIFY(aboveRed.red() >= 250); // unpremultiplied: the LED's own red
    QCOMPARE(aboveRed.green() + aboveRed.blue(), 0);
    // Two steps outwards, 6 and 12 pixels from the edge, each fainter than the last. Only the
    // order is checked and not the shape of the curve, so the curve may be changed while it keeps
    // falling.
    QVERIFY(at(reach + 10, reach - 6).alpha() < aboveRed.alpha());
    QVERIFY(at(reach + 10, 0).alpha() < at(reach + 10, reach - 6).alpha());
    QCOMPARE(at(reach + 90, reach - 1).alpha(), 0); // the dark LED's stretch
    const QColor besideGreen = at(reach - 1, reach + 60);
    QVERIFY(besideGreen.alpha() > 200);
    QVERIFY(besideGreen.green() >= 250);
    QCOMPARE(at(reach + 100, reach + 60).alpha(), 0); // no LED on the right
    // The y is 120, and the TV ends at 12 + 100 = 112, so this point lies within reach below the
    // bottom edge, where no cell throws light.
    QCOMPARE(at(reach + 50, reach + 120 - reach).alpha(), 0);
    QCOMPARE(at(reach + 20, reach + 20).alpha(), 0); // the TV itself
    QVERIFY(at(reach - 1, reach - 1).alpha() > 0); // the corner where red and green meet
    // The image's corner is 12 pixels away in both directions, about 17 in a straight line. The
    // glow round a corner has to measure that distance, or else the light would fill the whole
    // square.
    QCOMPARE(at(0, 0).alpha(), 0);                 // and nothing past the reach from it
}

using Corrections = std::array<double, 3>; // gamma, adjust, black level

void TestPreview::calibrationUndone_data()
{
    QTest::addColumn<Corrections>("running");
    QTest::addColumn<Corrections>("wanted"); // the window's
    QTest::addColumn<double>("grey");
    QTest::addColumn<int>("limit");
    const int none = int(CalibrationLimit::None);
    QTest::newRow("nothing either side") << Corrections{1, 1, 1} << Corrections{1, 1, 1} << 0.5 << none;
    QTest::newRow("window gamma") << Corrections{1, 1, 1} << Corrections{2.2, 1, 1} << 0.5 << none;
    QTest::newRow("running gamma") << Corrections{2.2, 1, 1} << Corrections{1, 1, 1} << 0.5 << none;
    // Traced: the window gives 0.5^1.8 × 0.45 = 0.1292, with black level 0.12 that is 0.2337.
    // Backwards through the running file: (0.2337 − 0.1) / 0.9 = 0.1486, divided by 0.5 is 0.2972,
    // and its square root 0.545 is sent.
    QTest::newRow("both, everything") << Corrections{2, 0.5, 0.1} << Corrections{1.8, 0.45, 0.12} << 0.5 << none;
    QTest::newRow("adjust within") << Corrections{1, 0.8, 1} << Corrections{1, 0.7, 1} << 1.0 << none;
    // Reaching 0.9 through an adjust of 0.8 would need 0.9 / 0.8 = 1.125, more than full. The row
    // before needs 0.7 / 0.8 = 0.875 and still fits.
    QTest::newRow("adjust beyond") << Corrections{1, 0.8, 1} << Corrections{1, 0.9, 1} << 1.0 << int(CalibrationLimit::Ceiling);
    QTest::newRow("running adjust 0") << Corrections{1, 0, 1} << Corrections{1, 1, 1} << 0.5 << int(CalibrationLimit::Ceiling);
    QTest::newRow("black above the black level") << Corrections{1, 1, 0.1} << Corrections{1, 1, 0.2} << 0.0 << none;
    // The running file never goes under its black level of 0.1, so a wanted 0 is out of reach. In
    // the row before, the wanted 0.2 lies above it and is met by sending (0.2 − 0.1) / 0.9 = 0.11.
    QTest::newRow("black under the black level") << Corrections{1, 1, 0.1} << Corrections{1, 1, 1} << 0.0 << int(CalibrationLimit::BlackLevel);
    QTest::newRow("black level 0 is none") << Corrections{1, 1, 0} << Corrections{1, 1, 1} << 0.0 << none;
    QTest::newRow("black level 1 is none") << Corrections{1, 1, 1} << Corrections{1, 1, 0} << 0.0 << none;
    QTest::newRow("window gamma 0: full light") << Corrections{1, 1, 1} << Corrections{0, 1, 1} << 0.25 << none;
    // Any value to the power 0 is 1, so with such a running gamma the output no longer depends on
    // what is sent, and 0.5 cannot be met. The same gamma on the window's side is no obstacle, as
    // it merely asks for full light.
    QTest::newRow("running gamma 0") << Corrections{0, 1, 1} << Corrections{1, 1, 1} << 0.5 << int(CalibrationLimit::Gamma);
}

// What Tessaro sends, through the running file's corrections, gives what the window's give; where
// they cannot, no other value comes nearer, and the limit is named.
void TestPreview::calibrationUndone()
{
    // The alias has no comma in it, which lets the type pass through the QFETCH macro;
    // std::array<double, 3> written here would be split into two arguments.
    QFETCH(Corrections, running);
    QFETCH(Corrections, wanted);
    QFETCH(double, grey);
    QFETCH(int, limit);
    auto colours = [](const Corrections &c) {
        return std::vector<SimulatedColour>{{"red", {1, 0, 0}, c[0], c[1], c[2]},
                                            {"green", {0, 1, 0}, c[0], c[1], c[2]},
                                            {"blue", {0, 0, 1}, c[0], c[1], c[2]}};
    };
    const std::array<double, 3> target = calibrated({grey, grey, grey}, colours(wanted));
    RunningCalibration calibration;
    const std::vector<SimulatedColour> runningColours = colours(running);
    // The three colours must stand in the order red, green, blue, because compensate and the loop
    // below pair them with the target by index.
    std::copy(runningColours.begin(), runningColours.end(), calibration.channels.begin());
    const Compensation sent = compensate(target, calibration);
    QCOMPARE(int(sent.limit), limit);
    const std::array<double, 3> shown = calibrated(sent.sent, runningColours);
    for (size_t j = 0; j < 3; ++j) {
        if (limit == int(CalibrationLimit::None)) {
            QVERIFY2(std::abs(shown[j] - target[j]) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(shown[j]).arg(target[j])));
            continue;
        }
        const double miss = std::abs(shown[j] - target[j]);
        // Tries 1001 values from 0 to 1 and requires that none comes closer to the target than the
        // one sent. The small allowance absorbs rounding when a tried value is the same as the
        // sent one. This also covers channels where the limit changes nothing.
        for (int step = 0; step <= 1000; ++step)
            QVERIFY(std::abs(corrected(step / 1000.0, runningColours[j]) - target[j]) >= miss - 1e-12);
    }
}

// The running file's colours by the channel each lights, whatever their order; colours that mix
// are told.
void TestPreview::runningCalibrationOfAFile()
{
    SimulationSetup setup;
    setup.colours = {{"b", {0, 0, 1}, 2.0}, {"r", {1, 0, 0}, 1.5}, {"g", {0, 1, 0}, 1.8}};
    SimulatedLight light;
    // Colour 0 is blue on channel 3, colour 1 red on channel 1, colour 2 green on channel 2. The
    // result is sorted by channel, so its first gamma is red's 1.5 and not the 2.0 that comes
    // first in the file.
    light.channels = {{0, 3}, {1, 1}, {2, 2}};
    setup.lights = {light, light};
    RunningCalibration running = runningCalibration(setup);
    QVERIFY(running.plainPrimaries);
    QCOMPARE(running.channels[0].gamma, 1.5);
    QCOMPARE(running.channels[1].gamma, 1.8);
    QCOMPARE(running.channels[2].gamma, 2.0);

    setup.colours[1].rgb = {1, 128 / 255.0, 0}; // an orange "red"
    QVERIFY(!runningCalibration(setup).plainPrimaries);
    // Red is made pure again before the next change, so that the failing check can come from the
    // missing channel alone.
    setup.colours[1].rgb = {1, 0, 0};
    setup.lights[1].channels.pop_back(); // a light with other colours
    QVERIFY(!runningCalibration(setup).plainPrimaries);
    QVERIFY(runningCalibration(SimulationSetup()).plainPrimaries); // no file: nothing corrected
    QCOMPARE(compensate({0.3, 0.6, 0.9}, RunningCalibration()).sent, (std::array<double, 3>{0.3, 0.6, 0.9}));
}

void TestPreview::colourTemperature_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The Planckian locus (CIE 1931, 2°) as published; 2856 K is CIE illuminant A.
    QTest::newRow("2000 K") << 2000.0 << 0.5267 << 0.4133;
    QTest::newRow("illuminant A") << 2856.0 << 0.44757 << 0.40745;
    QTest::newRow("3000 K") << 3000.0 << 0.4369 << 0.4041;
    QTest::newRow("4000 K") << 4000.0 << 0.3805 << 0.3768;
    QTest::newRow("5000 K") << 5000.0 << 0.3451 << 0.3516;
    QTest::newRow("6500 K") << 6500.0 << 0.3135 << 0.3236;
    QTest::newRow("10000 K") << 10000.0 << 0.2807 << 0.2884;
}

// The black body's colour against published values, and the white of the slider: neutral at
// 6500 K, warmer below (less blue than green), colder above (less red than green).
void TestPreview::colourTemperature()
{
    QFETCH(double, kelvin);
    QFETCH(double, x);
    QFETCH(double, y);
    const std::array<double, 2> xy = blackBodyChromaticity(kelvin);
    QVERIFY2(std::abs(xy[0] - x) < 0.001 && std::abs(xy[1] - y) < 0.001,
             qPrintable(QStringLiteral("%1, %2").arg(xy[0]).arg(xy[1])));
    const std::array<double, 3> adjust = whiteAdjust(kelvin);
    // The strongest channel stays at full, so the white is made by lowering the others and none is
    // asked for more than it can give.
    QCOMPARE(std::max({adjust[0], adjust[1], adjust[2]}), 1.0);
    if (kelvin == 6500) {
        QCOMPARE(adjust, (std::array<double, 3>{1, 1, 1}));
    } else if (kelvin < 6500) {
        QCOMPARE(adjust[0], 1.0);
        QVERIFY(adjust[2] < adjust[1] && adjust[1] < 1);
    } else {
        QCOMPARE(adjust[2], 1.0);
        QVERIFY(adjust[0] < adjust[1] && adjust[1] < 1);
    }
}

// Creates the application object that pixmaps and icons need, then runs the slots. The two
// functions after it are members declared in the class, so their place does not matter; the moc
// file, however, must be included in this source, as the class is defined here and not in a
// header.
QTEST_MAIN(TestPreview)
void TestPreview::startCellInSightInACorner_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("clockwise");
    for (const bool clockwise : {false, true}) {
        // Both directions are crossed with the four corners, eight rows in all. The corner is
        // stored as an int and turned back into StripStart by the test.
        for (const auto &[name, corner] : {std::pair{"top left", StripStart::TopLeft}, std::pair{"top right", StripStart::TopRight},
                                           std::pair{"bottom left", StripStart::BottomLeft},
                                           std::pair{"bottom right", StripStart::BottomRight}})
            QTest::addRow("%s, %s", name, clockwise ? "clockwise" : "counter-clockwise") << int(corner) << clockwise;
    }
}

// A strip started at a corner (At…) without corner padding: the sides' cells overlap there, and the
// red start cell is drawn whole over the other side's.
void TestPreview::startCellInSightInACorner()
{
    QFETCH(int, corner);
    QFETCH(bool, clockwise);
    Settings settings;
    settings.clockwise = clockwise;
    // The offset for a corner depends on the direction and the LED counts, so clockwise has to be
    // set before startOffsetAt is called.
    settings.startOffset = startOffsetAt(settings, StripStart(corner));
    const PreviewPlan plan = planPreview(settings, Television.previewGeometry());
    QImage overlay(Television.overlay.size(), QImage::Format_ARGB32_Premultiplied);
    paintPreview(overlay, televisionPicture(), plan);
    const auto start = std::find_if(plan.cells.begin(), plan.cells.end(),
                                    [](const PreviewCell &cell) { return cell.kind == CellKind::Start; });
    // Guards the uses of start below, since an end iterator must not be dereferenced; QVERIFY
    // leaves the function if no start cell exists.
    QVERIFY(start != plan.cells.end());
    // The middle of each of its four edges is red.
    const int midX = (start->x1 + start->x2) / 2, midY = (start->y1 + start->y2) / 2;
    // An edge may be drawn on the coordinate itself or one pixel left of or above it, so all three
    // places are accepted. max keeps the lookup inside the image for a cell that touches x 0 or y
    // 0.
    auto red = [&overlay](int x, int y) {
        return overlay.pixel(x, y) == StartOutline || overlay.pixel(std::max(0, x - 1), y) == StartOutline
               || overlay.pixel(x, std::max(0, y - 1)) == StartOutline;
    };
    QVERIFY(red(start->x1, midY));
    QVERIFY(red(start->x2, midY));
    QVERIFY(red(midX, start->y1));
    QVERIFY(red(midX, start->y2));
}

#include "tst_preview.moc"
