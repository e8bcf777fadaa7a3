#include "fixtures.h"
#include "changehistory.h"
#include "configtext.h"
#include "decimal.h"
#include "lightedits.h"
#include "lightlist.h"
#include "ledtable.h"
#include "segmentfit.h"
#include "striplights.h"
#include "segments.h"
#include "stripfinder.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace Tessaro;

namespace {

// Flattens the list into "block|name|h1 h2|v1 v2" rows, which read like the hand-made tables.
QStringList rows(const LightList &list)
{
    QStringList out;
    for (const LightBlock &block : list) {
        for (const LightEntry &light : block.lights)
            out << QStringLiteral("%1|%2|%3 %4|%5 %6")
                       .arg(QLatin1String(block.comment), light.name())
                       .arg(light.hscan[0])
                       .arg(light.hscan[1])
                       .arg(light.vscan[0])
                       .arg(light.vscan[1]);
    }
    return out;
}

} // namespace

class TestLightList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundToTenth_data();
    void roundToTenth();
    void roundToTenthAsTheExactProduct();
    void exampleA_data();
    void exampleA();
    void topRowBoundaries();
    void emptySides();
    void badFieldInEachPosition_data();
    void badFieldInEachPosition();
    void oversizedMarginsAreNotClamped();
    void segmentsInAPersonsTerms_data();
    void segmentsInAPersonsTerms();
    void standardRingMeetsAtTheCorners();
    void fittingTheStripsPeopleBuild_data();
    void fittingTheStripsPeopleBuild();
    void stripsWriteBackAsTheDaemonRunsThem_data();
    void stripsWriteBackAsTheDaemonRunsThem();
    void denseRingsFitWhole_data();
    void denseRingsFitWhole();
    void editingAStrip();
    void draggingASegment_data();
    void draggingASegment();
    void scansShowAsWritten();
    void startOffsetRotatesTheRing_data();
    void startOffsetRotatesTheRing();
    void startOffsetBlocks();
    void editingAFilesOwnLights();
    void anEditKeepsWhatItDidNotTouch_data();
    void anEditKeepsWhatItDidNotTouch();
    void anEditKeepsTheFilesAlignment();
    void historyKeepsWhatAStepChanged();
    void historyStaysWithinItsBudget();
    void cornerLedTakesTheSideAfterIt_data();
    void cornerLedTakesTheSideAfterIt();
    void findingTheStrip_data();
    void findingTheStrip();
    void findingAStripWithDarkLeds();
    void findingTheStripRefusesMarks_data();
    void findingTheStripRefusesMarks();
};

void TestLightList::roundToTenth_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    QTest::addRow("6.25 to even") << 6.25 << 6.2;
    QTest::addRow("18.75 to even") << 18.75 << 18.8;
    QTest::addRow("28.75 to even") << 28.75 << 28.8;
    QTest::addRow("71.25 to even") << 71.25 << 71.2;
    QTest::addRow("12.35 stored below half") << 12.35 << 12.3;
    QTest::addRow("2.45 stored above half") << 2.45 << 2.5;
    QTest::addRow("thirds") << 28.333333333333332 << 28.3;
    QTest::addRow("negative") << -4.46 << -4.5;
    QTest::addRow("whole") << 100.0 << 100.0;
    QTest::addRow("0.05 stored above half") << 0.05 << 0.1;
    QTest::addRow("negative stored above half") << -2.45 << -2.5;
    QTest::addRow("negative to even") << -6.25 << -6.2;
    QTest::addRow("minus nothing is nought") << -0.01 << 0.0;
    QTest::addRow("far past any scan") << 1e16 + 2 << 1e16 + 2;
}

void TestLightList::roundToTenth()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(Tessaro::roundToTenth(value), rounded);
}

// The rounding works in double precision and the processor's own conversion; long double
// arithmetic gives the exact product's rounding for these values, more slowly.
void TestLightList::roundToTenthAsTheExactProduct()
{
    const auto exact = [](double value) {
        const auto rounded = static_cast<double>(std::rintl(static_cast<long double>(value) * 10.0L) / 10.0L);
        return rounded == 0.0 ? 0.0 : rounded;
    };
    std::mt19937_64 random(36);
    std::uniform_real_distribution<double> anywhere(-1000.0, 1000.0);
    int differing = 0;
    for (int k = -200000; k <= 200000; ++k) {
        // Every value with two decimals up to ±2000 (the halves of tenths among them), its
        // neighbours, and values anywhere.
        const double written = k / 100.0;
        for (const double value :
             {written, std::nextafter(written, -1e9), std::nextafter(written, 1e9), anywhere(random)}) {
            if (Tessaro::roundToTenth(value) != exact(value) && ++differing < 5)
                qWarning("%.17g: %.17g, exactly %.17g", value, Tessaro::roundToTenth(value), exact(value));
        }
    }
    QCOMPARE(differing, 0);
}

void TestLightList::exampleA_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("counter-clockwise") << false
                                       << QStringList{
                                              "# Bottom Start|start1|28.8 50|75 90",
                                              "# Bottom Start|start2|7.5 28.8|75 90",
                                              "# Right Side|right1|5 17.5|50 85",
                                              "# Right Side|right2|5 17.5|15 50",
                                              "# Top|top1|7.5 35.8|10 25",
                                              "# Top|top2|35.8 64.2|10 25",
                                              "# Top|top3|64.2 92.5|10 25",
                                              "# Left Side|left1|82.5 95|15 50",
                                              "# Left Side|left2|82.5 95|50 85",
                                              "# Bottom End|end1|71.2 92.5|75 90",
                                          };
    QTest::addRow("clockwise") << true
                               << QStringList{
                                      "# Bottom Start|start1|71.2 92.5|75 90",
                                      "# Left Side|left1|82.5 95|50 85",
                                      "# Left Side|left2|82.5 95|15 50",
                                      "# Top|top1|64.2 92.5|10 25",
                                      "# Top|top2|35.8 64.2|10 25",
                                      "# Top|top3|7.5 35.8|10 25",
                                      "# Right Side|right1|5 17.5|15 50",
                                      "# Right Side|right2|5 17.5|50 85",
                                      "# Bottom End|end1|7.5 28.8|75 90",
                                      "# Bottom End|end2|28.8 50|75 90",
                                  };
}

void TestLightList::exampleA()
{
    QFETCH(bool, clockwise);
    QFETCH(QStringList, expected);
    const auto list = buildLightList(TestFixtures::exampleA(clockwise));
    QVERIFY(list);
    QCOMPARE(rows(*list), expected);
}

void TestLightList::topRowBoundaries()
{
    Settings s;
    s.depthRows = QStringLiteral("15");
    const auto list = buildLightList(s);
    QVERIFY(list);
    const std::vector<LightEntry> &top = (*list)[2].lights;
    QCOMPARE(top.size(), size_t(16));
    const double boundaries[] = {0,  6.2,  12.5, 18.8, 25,   31.2, 37.5, 43.8, 50,
                                 56.2, 62.5, 68.8, 75, 81.2, 87.5, 93.8, 100};
    for (size_t i = 0; i < top.size(); ++i) {
        QCOMPARE(top[i].hscan[0], boundaries[i]);
        QCOMPARE(top[i].hscan[1], boundaries[i + 1]);
        QCOMPARE(top[i].vscan[0], 0.0);
        QCOMPARE(top[i].vscan[1], 15.0);
        QVERIFY(!std::signbit(top[i].hscan[0]));
    }
}

void TestLightList::emptySides()
{
    Settings s = TestFixtures::exampleA();
    s.ledsBottomRight = 0;
    auto list = buildLightList(s);
    QVERIFY(list);
    QVERIFY((*list)[0].lights.empty());
    QCOMPARE(QLatin1String(placeWord((*list)[1].lights.front().place)), QLatin1String("right"));

    // A gap alone produces no bottom light; nothing at all still gives five empty blocks.
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = 0;
    s.bottomCenterPadding = 4;
    list = buildLightList(s);
    QVERIFY(list);
    for (const LightBlock &block : *list)
        QVERIFY(block.lights.empty());
}

void TestLightList::badFieldInEachPosition_data()
{
    QTest::addColumn<int>("badFrom");
    QTest::addColumn<QString>("reported");

    // Fields are read TB, LR, CPC, CPR, DR, DC: spoiling a field and all after it reports that one.
    const char *names[] = {"TB", "LR", "CPC", "CPR", "DR", "DC"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%s", names[i]) << i << QStringLiteral("\"bad%1\" is an invalid float").arg(i);
}

void TestLightList::badFieldInEachPosition()
{
    QFETCH(int, badFrom);
    QFETCH(QString, reported);
    Settings s = TestFixtures::exampleA();
    QString *fields[] = {&s.borderMarginTopBottom, &s.borderMarginLeftRight, &s.cornerPaddingColumns,
                         &s.cornerPaddingRows,      &s.depthRows,     &s.depthColumns};
    for (int i = badFrom; i < 6; ++i)
        *fields[i] = QStringLiteral("bad%1").arg(i);
    const auto list = buildLightList(s);
    QVERIFY(!list);
    QCOMPARE(list.error(), reported);
}

void TestLightList::oversizedMarginsAreNotClamped()
{
    Settings s;
    s.borderMarginLeftRight = QStringLiteral("40");
    s.cornerPaddingRows = QStringLiteral("20");
    s.ledsTop = 1;
    const auto list = buildLightList(s);
    QVERIFY(list);
    // W = 100 - 80 - 40 = -20: the range runs backwards and is written as computed.
    const LightEntry &top = (*list)[2].lights.front();
    QCOMPARE(top.hscan[0], 60.0);
    QCOMPARE(top.hscan[1], 40.0);
}

void TestLightList::segmentsInAPersonsTerms_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("first"); // the first light: name, hscan, vscan
    QTest::addColumn<QString>("last");

    // 8 LEDs over 80 % of a side, 5 deep, 2 in from the edge.
    QTest::addRow("top, left to right") << int(Side::Top) << 10.0 << 90.0 << "top1 10 20 2 7" << "top8 80 90 2 7";
    QTest::addRow("top, backwards") << int(Side::Top) << 90.0 << 10.0 << "top1 80 90 2 7" << "top8 10 20 2 7";
    QTest::addRow("bottom") << int(Side::Bottom) << 10.0 << 90.0 << "start1 10 20 93 98" << "start8 80 90 93 98";
    // Seen from the rear the right column is on the picture's left, hscan from 0.
    QTest::addRow("right column, upwards") << int(Side::Right) << 90.0 << 10.0 << "right1 2 7 80 90"
                                           << "right8 2 7 10 20";
    QTest::addRow("left column") << int(Side::Left) << 10.0 << 90.0 << "left1 93 98 10 20" << "left8 93 98 80 90";
    // A third of a side: the ends round to tenths, and neighbours share theirs.
    QTest::addRow("thirds") << int(Side::Top) << 0.0 << 100.0 / 3 << "top1 0 4.2 2 7" << "top8 29.2 33.3 2 7";
}

// A segment is the LEDs along one side from one end to the other, each an equal share, its depth
// in from the edge: what a corner gap, a partial side or a pinwheel is made of.
void TestLightList::segmentsInAPersonsTerms()
{
    QFETCH(int, side);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, first);
    QFETCH(QString, last);
    StripLayout layout;
    layout.segments = {segmentAlong(RingPlace{Side(side)}, 8, from, to, 5, 2)};
    QCOMPARE(layout.segments.front().from(), from);
    QCOMPARE(layout.segments.front().to(), to);
    const LightList lights = lightsOf(layout);
    QCOMPARE(lights.size(), size_t(1));
    QCOMPARE(lights.front().lights.size(), size_t(8));
    auto shown = [](const LightEntry &light) {
        return QStringList{light.name(), QString::number(light.hscan[0]), QString::number(light.hscan[1]),
                           QString::number(light.vscan[0]), QString::number(light.vscan[1])}
            .join(u' ');
    };
    QCOMPARE(shown(lights.front().lights.front()), first);
    QCOMPARE(shown(lights.front().lights.back()), last);
    for (size_t i = 1; i < 8; ++i) {
        const LightEntry &a = lights.front().lights[i - 1], &b = lights.front().lights[i];
        const bool along = Side(side) == Side::Top || Side(side) == Side::Bottom;
        const double *aScan = along ? a.hscan : a.vscan, *bScan = along ? b.hscan : b.vscan;
        QVERIFY(aScan[0] == bScan[1] || aScan[1] == bScan[0]); // no gap, no overlap between neighbours
    }
}

// The fields' ring is five segments that meet at the corners the paddings leave, and its lights
// are the ones the configuration has always had.
void TestLightList::standardRingMeetsAtTheCorners()
{
    for (const bool clockwise : {false, true}) {
        Settings s;
        s.clockwise = clockwise;
        s.cornerPaddingRows = QStringLiteral("3");
        s.borderMarginLeftRight = QStringLiteral("2");
        s.bottomCenterPadding = 4;
        const auto ring = standardRing(s);
        QVERIFY(ring);
        QCOMPARE(ring->segments.size(), size_t(5));
        const Segment &top = ring->segments[2];
        QCOMPARE(top.place.side, Side::Top);
        // Clockwise the top runs from the rear's left (the picture's right) to its right.
        QCOMPARE(std::min(top.from(), top.to()), 5.0);
        QCOMPARE(std::max(top.from(), top.to()), 95.0);
        QCOMPARE(top.from() > top.to(), clockwise);
        // The two bottom halves leave the gap between them: 4 LED places of 8 + 4 + 8.
        const Segment &start = ring->segments.front(), &end = ring->segments.back();
        const double gap = std::abs(start.from() - end.to());
        QVERIFY2(std::abs(gap - 90.0 * 4 / 20) < 1e-9, qPrintable(QString::number(gap)));
        QCOMPARE(int(ledRows(lightsOf(*ring)).size()), 50);
    }
}

void TestLightList::fittingTheStripsPeopleBuild_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words");

    QTest::addRow("pinwheel") << "strips/pinwheel.conf" << "a ring of 32 LEDs: bottom 10, left 6, top 10, right 6";
    QTest::addRow("raster order") << "strips/raster.conf" << "4 segments of 26 LEDs: bottom 8, left 5, right 5, top 8";
    QTest::addRow("three sides") << "strips/three-sided.conf" << "3 sides of 22 LEDs: left 6, top 10, right 6";
    QTest::addRow("overlapping bottom halves")
        << "strips/overlapping-bottom.conf"
        << "a ring of 30 LEDs: bottom 6 + 5, left 5, top 9, right 5; the bottom halves overlap";
    QTest::addRow("truncated steps") << "strips/truncated.conf" << "a strip of 15 LEDs: top 15";
    QTest::addRow("partial sides of a fixed pitch") << "strips/pitch.conf" << "2 segments of 15 LEDs: top 10, left 5";
    QTest::addRow("a lead-in of dark LEDs") << "strips/lead-in.conf" << "a strip of 12 LEDs: top 12; 3 dark LEDs";
    QTest::addRow("dark LEDs at the corners")
        << "strips/dark-corners.conf" << "a ring of 40 LEDs: bottom 8 + 8, left 6, top 12, right 6; 8 dark LEDs";
    QTest::addRow("two strips on two devices")
        << "strips/two-strips.conf"
        << "on upper: a strip of 16 LEDs: top 16; on lower: 2 segments of 16 LEDs: left 8, right 8";
    QTest::addRow("zones") << "others/zones.conf" << "5 zones";
    QTest::addRow("placed by hand") << "strips/by-hand.conf" << "7 lights placed by hand";
    QTest::addRow("corner lights") << "others/corners.conf"
                                   << "3 sides of 8 LEDs: right 2, top 4, left 2; 4 lights placed by hand";
    QTest::addRow("Tessaro's own") << "example-a-ccw.conf" << "a ring of 10 LEDs: bottom 2 + 1, right 2, top 3, left 2";
}

// A file's lights are cut into runs along the sides, any order and direction, its shares as
// written; what no run explains stays single lights, and the counts are the file's lights.
void TestLightList::fittingTheStripsPeopleBuild()
{
    QFETCH(QString, file);
    QFETCH(QString, words);
    const ConfigFile config = ConfigFile::read(TestFixtures::readFile(TestFixtures::dataPath(file)));
    const std::vector<FittedSegment> fitted = fitSegments(config);
    QCOMPARE(fitWords(fitted), words);
    int leds = 0;
    for (const FittedSegment &segment : fitted)
        leds += segment.leds;
    QCOMPARE(leds, int(config.blocksOf(ConfigSection::Light).size()));
}

void TestLightList::stripsWriteBackAsTheDaemonRunsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("dark");

    QTest::addRow("pinwheel") << "strips/pinwheel.conf" << 4 << 0;
    QTest::addRow("raster order") << "strips/raster.conf" << 4 << 0;
    QTest::addRow("three sides") << "strips/three-sided.conf" << 3 << 0;
    QTest::addRow("overlapping bottom halves") << "strips/overlapping-bottom.conf" << 5 << 0;
    QTest::addRow("truncated steps") << "strips/truncated.conf" << 1 << 0;
    QTest::addRow("partial sides of a fixed pitch") << "strips/pitch.conf" << 2 << 0;
    QTest::addRow("a lead-in of dark LEDs") << "strips/lead-in.conf" << 1 << 3;
    QTest::addRow("dark LEDs at the corners") << "strips/dark-corners.conf" << 5 << 8;
    QTest::addRow("two strips on two devices") << "strips/two-strips.conf" << 3 << 0;
    QTest::addRow("zones") << "others/zones.conf" << 5 << 0;
    QTest::addRow("placed by hand") << "strips/by-hand.conf" << 7 << 0;
    QTest::addRow("corner lights") << "others/corners.conf" << 7 << 0;
}

// A file that segments describe is kept as them: the segments give its lights back as the daemon
// runs them (names, regions as it reads them, channels on every device), and read back from the
// settings file's lines as they were written.
void TestLightList::stripsWriteBackAsTheDaemonRunsThem()
{
    QFETCH(QString, file);
    QFETCH(int, segments);
    QFETCH(int, dark);
    const ConfigFile config = ConfigFile::read(TestFixtures::readFile(TestFixtures::dataPath(file)));
    const std::shared_ptr<const StripDescription> strip = describedAsStrip(config);
    QVERIFY(strip);
    QCOMPARE(int(strip->segments.size()), segments);
    QCOMPARE(darkLeds(*strip), dark);
    const ConfigFile made = withStripLights(config, *strip);
    QVERIFY(sameLightsAsRun(config, made));
    QCOMPARE(configSetup(made).devices.size(), configSetup(config).devices.size());
    QString why;
    const std::optional<StripDescription> read = readStripLines(stripLines(*strip), &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(stripLines(*read), stripLines(*strip));
    QVERIFY(*read == *strip);
}

// Rings dense enough that their LEDs, rounded to tenths, are taller than wide, or of no width at
// all: still one run a side, kept as segments.
void TestLightList::denseRingsFitWhole_data()
{
    QTest::addColumn<int>("perSide");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("words");

    QTest::addRow("30 a side") << 30 << 0 << "a ring of 150 LEDs: bottom 30 + 30, right 30, top 30, left 30";
    QTest::addRow("300 a side") << 300 << 10 << "a ring of 1500 LEDs: bottom 300 + 300, right 300, top 300, left 300";
    QTest::addRow("1000 a side") << 1000 << 1000 << "a ring of 5000 LEDs: bottom 1000 + 1000, right 1000, top 1000, left 1000";
}

void TestLightList::denseRingsFitWhole()
{
    QFETCH(int, perSide);
    QFETCH(int, gap);
    QFETCH(QString, words);
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = perSide;
    s.bottomCenterPadding = gap;
    const ConfigFile file = ConfigFile::read(*buildConfigText(s, QDateTime()));
    QCOMPARE(fitWords(fitSegments(file)), words);
    const std::shared_ptr<const StripDescription> strip = describedAsStrip(file);
    QVERIFY(strip);
    QVERIFY(sameLightsAsRun(file, withStripLights(file, *strip)));
}

// A segment changed as a person would: one more LED on top, a deeper capture, a split into two.
// The lights follow, their channels one after the other, and the names a file gave stay.
void TestLightList::editingAStrip()
{
    const ConfigFile config = ConfigFile::read(TestFixtures::readFile(TestFixtures::dataPath("strips/lead-in.conf")));
    StripDescription strip = *describedAsStrip(config);
    StripSegment &top = strip.segments.front();
    top.leds += 1;
    top.depth = 20;
    const ConfigSetup setup = configSetup(withStripLights(config, strip));
    QCOMPARE(int(setup.lights.size()), 13);
    const int width = strip.devices.front().width();
    QCOMPARE(setup.lights.front().colours.front().channel, 1 + 3 * width); // three dark LEDs first
    QCOMPARE(setup.lights.back().colours.front().channel, 1 + 15 * width);
    QCOMPARE(setup.devices.front().channels, 16 * width); // the device takes the LED more
    for (const ConfigSetupLight &light : setup.lights)
        QCOMPARE(light.vscan[1] - light.vscan[0], 20.0);

    // A segment split at a LED is two that make the same lights.
    StripDescription split = *describedAsStrip(config);
    StripSegment first = split.segments.front(), second = first;
    first.leds = 5;
    second.leds = 7;
    const double share = (first.to - first.from) / 12;
    first.to = first.from + 5 * share;
    second.from = first.to;
    second.darkBefore = 0;
    second.names = first.names.mid(5);
    first.names = first.names.mid(0, 5);
    split.segments = {first, second};
    QVERIFY(sameLightsAsRun(config, withStripLights(config, split)));
}

// A drag on the preview of a segment's outer end or of its depth takes the whole segment; one of
// an end between two LEDs, or of a whole LED, is the LED's own. The lead-in file's top runs from
// 100 to 0 (the first LED at the picture's right end), 8 deep, its 12 LEDs in equal shares.
void TestLightList::draggingASegment_data()
{
    QTest::addColumn<int>("light");
    QTest::addColumn<int>("end"); // 0, 1: the hscan's ends; 2, 3: the vscan's
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("takesTheSegment");
    QTest::addColumn<QList<double>>("segment"); // from, to, depth, inset

    QTest::addRow("the first LED's outer end") << 0 << 1 << 95.0 << true << QList<double>{95, 0, 8, 0};
    QTest::addRow("the last LED's outer end") << 11 << 0 << 5.5 << true << QList<double>{100, 5.5, 8, 0};
    QTest::addRow("the depth") << 5 << 3 << 12.0 << true << QList<double>{100, 0, 12, 0};
    QTest::addRow("the inset") << 5 << 2 << 2.0 << true << QList<double>{100, 0, 6, 2};
    QTest::addRow("an end between two LEDs") << 0 << 0 << 90.0 << false << QList<double>{};
    QTest::addRow("a middle LED's end") << 5 << 1 << 60.0 << false << QList<double>{};
}

void TestLightList::draggingASegment()
{
    QFETCH(int, light);
    QFETCH(int, end);
    QFETCH(double, value);
    QFETCH(bool, takesTheSegment);
    QFETCH(QList<double>, segment);
    const ConfigFile config = ConfigFile::read(TestFixtures::readFile(TestFixtures::dataPath("strips/lead-in.conf")));
    const StripDescription strip = *describedAsStrip(config);
    const LightRegion from = lightRegion(config, light);
    LightRegion to = from;
    (end < 2 ? to.hscan[end] : to.vscan[end - 2]) = value;
    const std::optional<StripDescription> dragged = withLightDragged(strip, light, from, to);
    QCOMPARE(bool(dragged), takesTheSegment);
    if (!dragged)
        return;
    const StripSegment &top = dragged->segments.front();
    QCOMPARE(QList<double>({top.from, top.to, top.depth, top.inset}), segment);
    // Its LEDs share the new length, their channels and names as they were.
    const ConfigSetup setup = configSetup(withStripLights(config, *dragged));
    QCOMPARE(setup.lights.size(), configSetup(config).lights.size());
    const double share = (top.from - top.to) / top.leds;
    for (size_t k = 0; k < setup.lights.size(); ++k) {
        QVERIFY(std::abs(setup.lights[k].hscan[1] - (top.from - double(k) * share)) < 0.006);
        QCOMPARE(setup.lights[k].name, configSetup(config).lights[k].name);
        QCOMPARE(setup.lights[k].colours.front().channel, configSetup(config).lights[k].colours.front().channel);
    }
}

// The daemon reads a file's scans as floats: lights and the hover show them as the file wrote
// them, and the fields' tenths as they are.
void TestLightList::scansShowAsWritten()
{
    LedRow read;
    read.number = 1;
    read.name = QStringLiteral("top1");
    read.hscan[0] = double(6.66F);
    read.hscan[1] = double(76.67F);
    read.vscan[1] = 12.3; // a tenth of the fields', no float
    const QByteArray tsv = ledTableText({read}, LedTableFormat::Tsv);
    QVERIFY2(tsv.endsWith("\t6.66\t76.67\t0\t12.3\n"), tsv.constData());
}

void TestLightList::startOffsetRotatesTheRing_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("noLeftSide");
    QTest::addColumn<int>("gap");
    // Example A has 10 LEDs (3 top, 2 per column, 1 + 2 bottom); the offsets fall on the first
    // LED, the second, inside the top, on a block's border, on the last LED, on a whole turn and
    // on two turns and one.
    for (bool clockwise : {false, true}) {
        for (int offset : {0, 1, 5, 2, 9, 10, 21}) {
            for (const auto &[noLeft, gap] : {std::pair{false, 0}, std::pair{true, 4}})
                QTest::addRow("%s offset %d%s", clockwise ? "cw" : "ccw", offset, noLeft ? ", no left side, gap" : "")
                    << clockwise << offset << noLeft << gap;
        }
    }
}

// Whatever the offset, the file holds the same lights as the ring, rotated so that the ring's
// light at the offset in force comes first; names and scans stay with their places.
void TestLightList::startOffsetRotatesTheRing()
{
    QFETCH(bool, clockwise);
    QFETCH(int, offset);
    QFETCH(bool, noLeftSide);
    QFETCH(int, gap);
    Settings s = TestFixtures::exampleA(clockwise);
    if (noLeftSide)
        s.ledsLeft = 0;
    s.bottomCenterPadding = gap;
    const auto ring = buildLightList(s);
    QVERIFY(ring);
    QCOMPARE(ring->size(), size_t(5)); // empty blocks too
    s.startOffset = offset;
    const auto strip = buildLightList(s);
    QVERIFY(strip);

    auto names = [](const LightList &list) {
        QStringList out;
        for (const LightBlock &block : list) {
            for (const LightEntry &light : block.lights)
                out << light.name() + QStringLiteral(" %1 %2").arg(light.hscan[0]).arg(light.vscan[0]);
        }
        return out;
    };
    QStringList expected = names(*ring);
    const int n = int(expected.size());
    const int inForce = offset % n;
    expected = expected.mid(inForce) + expected.mid(0, inForce);
    QCOMPARE(names(*strip), expected);
    QCOMPARE(startOffsetInForce(s), inForce);
    // A block the first LED falls inside comes twice, its end first.
    QCOMPARE(strip->size(), ring->size() + (strip->front().comment == strip->back().comment ? 1 : 0));
}

// The example of the first-run layout, counter-clockwise, offset 3, and the corners.
void TestLightList::startOffsetBlocks()
{
    Settings s;
    s.startOffset = 3;
    const auto strip = buildLightList(s);
    QVERIFY(strip);
    QStringList blocks;
    for (const LightBlock &block : *strip)
        blocks << QStringLiteral("%1 %2…%3")
                      .arg(QLatin1String(block.comment), block.lights.front().name(), block.lights.back().name());
    QCOMPARE(blocks, (QStringList{"# Bottom Start start4…start8", "# Right Side right1…right9", "# Top top1…top16",
                                  "# Left Side left1…left9", "# Bottom End end1…end8",
                                  "# Bottom Start start1…start3"}));
    for (StripStart start : {StripStart::BottomRight, StripStart::TopRight, StripStart::TopLeft, StripStart::BottomLeft}) {
        s.startOffset = startOffsetAt(s, start);
        QCOMPARE(buildLightList(s)->front().lights.front().number, 1); // a corner starts a side
    }
    s.startOffset = startOffsetAt(s, StripStart::TopRight);
    QCOMPARE(buildLightList(s)->front().lights.front().name(), "top1");
    s.clockwise = true;
    s.startOffset = startOffsetAt(s, StripStart::TopRight);
    QCOMPARE(buildLightList(s)->front().lights.front().name(), "right1");
}

namespace {

// The strip as a user sees it on the set: each LED's edge in strip order.
std::vector<Side> edgesAlong(const Settings &s)
{
    std::vector<Side> edges;
    for (const LedRow &led : ledRows(*buildLightList(s)))
        edges.push_back(led.place.side);
    return edges;
}

} // namespace

// A file's own lights edited one at a time: only what the edit touches changes, each end to a
// tenth of a percent, names checked, copies named anew, order kept otherwise.
void TestLightList::editingAFilesOwnLights()
{
    const ConfigFile file = ConfigFile::read(TestFixtures::readFile(TestFixtures::dataPath("others/corners.conf")));
    const QByteArray before = file.text();
    const int lights = lightCount(file);
    QVERIFY(lights > 4);
    auto names = [](const ConfigFile &f) {
        QStringList list;
        for (int i = 0; i < lightCount(f); ++i)
            list << lightName(f, i);
        return list;
    };

    LightRegion region;
    region.hscan[0] = 20.04;
    region.hscan[1] = 10;
    region.vscan[0] = -3;
    region.vscan[1] = 5.25;
    const ConfigFile moved = withLightRegion(file, 1, region);
    QCOMPARE(file.text(), before); // the file given stays as it was
    const LightRegion read = lightRegion(moved, 1);
    QCOMPARE(read.hscan[0], 10.0);
    QCOMPARE(float(read.hscan[1]), 20.04F);
    QCOMPARE(read.vscan[0], 0.0);
    QCOMPARE(float(read.vscan[1]), 5.25F); // read as the daemon reads it, a float
    QVERIFY(moved.text().contains("hscan 10 20.04\nvscan 0 5.25\n"));
    for (int i = 0; i < lights; ++i) {
        if (i != 1) {
            QCOMPARE(lightRegion(moved, i).hscan[0], lightRegion(file, i).hscan[0]);
            QCOMPARE(lightRegion(moved, i).vscan[1], lightRegion(file, i).vscan[1]);
        }
    }

    QVERIFY(!withLightName(file, 0, "two words"));
    QVERIFY(!withLightName(file, 0, QString()));
    const auto renamed = withLightName(file, 0, "corner_tl");
    QVERIFY(renamed);
    QCOMPARE(lightName(*renamed, 0), "corner_tl");
    QCOMPARE(configSetup(*renamed).lights.front().name, "corner_tl");

    const ConfigFile copied = withLightCopied(file, 0);
    QCOMPARE(lightCount(copied), lights + 1);
    QCOMPARE(lightName(copied, 1), lightName(file, 0) + "_2");
    QCOMPARE(lightRegion(copied, 1).hscan[1], lightRegion(file, 0).hscan[1]);
    QCOMPARE(configSetup(copied).lights[1].colours.size(), configSetup(file).lights[0].colours.size());

    const ConfigFile removed = withoutLight(file, 0);
    QCOMPARE(names(removed), names(file).mid(1));

    QStringList order = names(file);
    order.move(0, 2);
    QCOMPARE(names(withLightMoved(file, 0, 2)), order);
    order = names(file);
    order.move(3, 1);
    QCOMPARE(names(withLightMoved(file, 3, 1)), order);
    QCOMPARE(names(ConfigFile::read(withLightMoved(file, 3, 1).text())), order); // and as written
}

// A nudge or a typed end changes what it touches, in the file's decimals; the rest stays as
// written, line and all.
void TestLightList::anEditKeepsWhatItDidNotTouch_data()
{
    QTest::addColumn<QByteArray>("scans");
    QTest::addColumn<QList<double>>("change"); // added to hscan from, to, vscan from, to
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("nudge across, two decimals")
        << QByteArray("hscan 12.34 56.78\nvscan   55.71 67.14") << QList<double>{0.5, 0.5, 0, 0}
        << QByteArray("hscan 12.84 57.28\nvscan   55.71 67.14");
    QTest::newRow("nudge down, the other scan untouched")
        << QByteArray("hscan 12.34 56.78\nvscan 55.71 67.14") << QList<double>{0, 0, 0.5, 0.5}
        << QByteArray("hscan 12.34 56.78\nvscan 56.21 67.64");
    QTest::newRow("one end typed")
        << QByteArray("hscan 16.67 33.5\nvscan 0 10") << QList<double>{0, 26.5, 0, 0}
        << QByteArray("hscan 16.67 60.00\nvscan 0 10");
    QTest::newRow("whole numbers take a half")
        << QByteArray("hscan 10 20\nvscan 0 10") << QList<double>{0.5, 0.5, 0, 0}
        << QByteArray("hscan 10.5 20.5\nvscan 0 10");
    QTest::newRow("an end typed past the other: smaller first")
        << QByteArray("hscan 10 20\nvscan 0 10") << QList<double>{15, 0, 0, 0}
        << QByteArray("hscan 20 25\nvscan 0 10");
    QTest::newRow("a third decimal typed is kept")
        << QByteArray("hscan 10.5 20.5\nvscan 0 10") << QList<double>{0, 0.125, 0, 0}
        << QByteArray("hscan 10.5 20.625\nvscan 0 10");
}

void TestLightList::anEditKeepsWhatItDidNotTouch()
{
    QFETCH(QByteArray, scans);
    QFETCH(QList<double>, change);
    QFETCH(QByteArray, written);
    const QByteArray head = "[device]\nname tv\ntype momo\nchannels 3\n\n[light]\nname a\ncolor red tv 1\n";
    const ConfigFile file = ConfigFile::read(head + scans + "\n");
    LightRegion region = lightRegion(file, 0);
    region.hscan[0] += change[0];
    region.hscan[1] += change[1];
    region.vscan[0] += change[2];
    region.vscan[1] += change[3];
    QCOMPARE(withLightRegion(file, 0, region).text(), head + written + "\n");
}

// Edited and added lines line up as the file's own do; a copied light is followed by one blank
// line, as every other; a renamed device's colour lines keep their alignment.
void TestLightList::anEditKeepsTheFilesAlignment()
{
    const QByteArray text = "[device]\nname    tv\ntype    momo\nchannels 6\n\n"
                            "[light]\nname    a\ncolor   red tv 1\nhscan   0 50\nvscan   0 10\n\n"
                            "[light]\nname    b\ncolor   red tv 4\nhscan   50 100\nvscan   0 10\n";
    const ConfigFile file = ConfigFile::read(text);
    LightRegion region = lightRegion(file, 0);
    region.hscan[1] = 40;
    QVERIFY2(withLightRegion(file, 0, region).text().contains("\nhscan   0 40\nvscan   0 10\n"), withLightRegion(file, 0, region).text());
    const QByteArray copied = withLightCopied(file, 0).text();
    QVERIFY2(!copied.contains("\n\n\n"), copied);
    QCOMPARE(copied.count("[light]"), 3);
    const QByteArray renamed = withDeviceKey(file, 0, "name", QStringLiteral("set"))->text();
    QVERIFY2(renamed.contains("\ncolor   red set 1\n") && renamed.contains("\nname    set\n"), renamed);
}

namespace {

Settings withOwnLights(int perSide)
{
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = perSide;
    s.ledsBottomLeft = s.ledsBottomRight = perSide / 2;
    s.ownLayout = std::make_shared<const ConfigFile>(ConfigFile::read(*buildConfigText(s, QDateTime())));
    return s;
}

Settings nudged(const Settings &s, int light, double across)
{
    Settings changed = s;
    changed.ownLayout = std::make_shared<const ConfigFile>(
        withLightRegion(*s.ownLayout, light, movedRegion(lightRegion(*s.ownLayout, light), across, 0)));
    return changed;
}

} // namespace

// Steps of a large file's own lights keep the lights they changed, not the file: they go back
// and forth to the very bytes; a run of nudges of one light is one step; a typed field between
// them is a step that keeps no lights.
void TestLightList::historyKeepsWhatAStepChanged()
{
    Settings now = withOwnLights(500);
    const QByteArray first = now.ownLayout->text();
    ChangeHistory history;
    history.record(QStringLiteral("Opened."), Settings(), now);
    const qsizetype opened = history.bytesHeld();
    std::vector<QByteArray> texts{first};
    for (int step = 0; step < 200; ++step) {
        const Settings before = now;
        now = step % 50 == 7 ? [&] { Settings typed = now; typed.deviceName = QString::number(step); return typed; }()
                             : nudged(now, (step * 37) % lightCount(*now.ownLayout), step % 2 ? 0.5 : -0.5);
        history.record(QString(), before, now, QStringLiteral("step %1").arg(step));
        if (now.ownLayout->text() != texts.back() || now.deviceName != before.deviceName)
            texts.push_back(now.ownLayout->text()); // a light at the picture's edge may not move
    }
    QVERIFY(texts.size() > 100);
    QCOMPARE(history.stepCount(), texts.size());
    // A step holds its light's blocks before and after, not the 2000 lights (some 400 kB).
    QVERIFY2(history.bytesHeld() - opened < 200 * 3000, qPrintable(QString::number(history.bytesHeld() - opened)));
    for (size_t back = texts.size() - 1; back > 0; --back) {
        const auto shown = history.undo();
        QVERIFY(shown && shown->ownLayout);
        QCOMPARE(shown->ownLayout->text(), texts[back - 1]);
    }
    QVERIFY(!history.undo()->ownLayout); // before the file was opened
    QVERIFY(!history.canUndo());
    history.redo();
    for (size_t forth = 1; forth < texts.size(); ++forth) {
        now = *history.redo(); // the record shown, as the window takes it
        QCOMPARE(now.ownLayout->text(), texts[forth]);
    }

    // Nudges of one light, one after the other, are one step; another light starts another.
    for (int i = 0; i < 10; ++i) {
        const Settings before = now;
        now = nudged(now, 3, 0.5);
        history.record(QStringLiteral("Light 4 moved."), before, now, QStringLiteral("nudge 3"));
    }
    const Settings other = nudged(now, 4, 0.5);
    history.record(QStringLiteral("Light 5 moved."), now, other, QStringLiteral("nudge 4"));
    QCOMPARE(history.stepCount(), texts.size() + 2);
    history.undo();
    QCOMPARE(history.undo()->ownLayout->text(), texts.back());
    // Nothing changed (a light nudged against the picture's edge) is no step.
    history.record(QStringLiteral("Light 1 moved."), now, now, QStringLiteral("nudge 0"));
    QCOMPARE(history.stepCount(), texts.size() + 2); // and leaves what there is to redo
}

// However many steps, the history holds no more than its budget: the oldest go, the newest
// still goes back, and it says that it let steps go.
void TestLightList::historyStaysWithinItsBudget()
{
    ChangeHistory history(64 * 1024);
    Settings now = withOwnLights(100);
    const QByteArray opened = now.ownLayout->text();
    history.record(QStringLiteral("Opened."), Settings(), now);
    QVERIFY(!history.droppedOldest());
    for (int step = 0; step < 2000; ++step) {
        const Settings before = now;
        now = nudged(now, step % 100, step % 2 ? 0.5 : -0.5);
        history.record(QString(), before, now);
        QVERIFY(history.bytesHeld() <= 64 * 1024);
    }
    QVERIFY(history.droppedOldest());
    QVERIFY(history.stepCount() < 2000 && history.stepCount() > 10);
    const QByteArray last = now.ownLayout->text();
    QVERIFY(history.undo()->ownLayout->text() != last);
    QCOMPARE(history.redo()->ownLayout->text(), last);
    while (history.canUndo())
        QVERIFY(history.undo()->ownLayout); // the opening was let go first
}

void TestLightList::cornerLedTakesTheSideAfterIt_data()
{
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<int>("edge");
    // On a 776 × 504 outline; LED 2 a step along the strip from LED 1.
    QTest::newRow("top right, running left along the top") << QPointF(774, 3) << QPointF(740, 3) << int(Side::Top);
    QTest::newRow("top right, running down the side") << QPointF(774, 3) << QPointF(774, 40) << int(Side::Right);
    QTest::newRow("top left, running right along the top") << QPointF(2, 2) << QPointF(40, 2) << int(Side::Top);
    QTest::newRow("top left, running down the side") << QPointF(2, 2) << QPointF(2, 40) << int(Side::Left);
    QTest::newRow("bottom left, running up") << QPointF(3, 500) << QPointF(3, 460) << int(Side::Left);
    QTest::newRow("bottom right, running left") << QPointF(772, 501) << QPointF(730, 501) << int(Side::Bottom);
    QTest::newRow("middle of a side: its own edge") << QPointF(774, 250) << QPointF(740, 3) << int(Side::Right);
    QTest::newRow("near the top, not in a corner") << QPointF(600, 4) << QPointF(600, 60) << int(Side::Top);
}

// LED 1 in a corner belongs to the side after the corner, as At… starts a strip there: Find My
// Strip and At… give the same offset for the same strip.
void TestLightList::cornerLedTakesTheSideAfterIt()
{
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(int, edge);
    QCOMPARE(int(edgeOfFirstLed(first.x(), first.y(), second.x(), second.y(), 776, 504)), edge);
}

namespace {

// The marks a user makes along a fitted strip in Find My Strip: LED 1's edge, the direction, the
// first LED after each corner, the gap's edges and the last LED.
StripMarks marksAlong(const std::vector<LedRow> &rows, bool clockwise, int gap)
{
    StripMarks marks;
    marks.clockwise = clockwise;
    marks.lastLed = int(rows.size());
    marks.firstEdge = rows.front().place.side;
    // The edges in running order, as the preview shows them.
    const std::vector<Side> round = clockwise ? std::vector{Side::Bottom, Side::Left, Side::Top, Side::Right}
                                              : std::vector{Side::Bottom, Side::Right, Side::Top, Side::Left};
    auto place = [&round](Side edge) { return int(std::find(round.begin(), round.end(), edge) - round.begin()); };
    for (size_t i = 1; i < rows.size(); ++i) {
        // A side without LEDs: the LED after it follows two corners.
        const int turns = (place(rows[i].place.side) - place(rows[i - 1].place.side) + 4) % 4;
        for (int t = 0; t < turns; ++t)
            marks.corners.push_back(int(i) + 1);
        // Across the gap the strip passes from the ring's last block to its first.
        if (gap > 0 && rows[i - 1].place == RingPlace{Side::Bottom, true} && rows[i].place == RingPlace{Side::Bottom, false}) {
            marks.beforeGap = int(i);
            marks.afterGap = int(i) + 1;
        }
    }
    if (gap > 0 && marks.beforeGap == 0) { // the gap between the last LED and the first
        marks.beforeGap = marks.lastLed;
        marks.afterGap = 1;
    }
    return marks;
}

} // namespace

void TestLightList::findingTheStrip_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("left");
    // Example A (3 top, 2 per column, 1 + 2 bottom): starts at every LED, either way round.
    for (bool clockwise : {true, false}) {
        for (int offset = 0; offset < 10; ++offset) {
            for (int gap : {0, 4})
                QTest::addRow("%s offset %d gap %d", clockwise ? "cw" : "ccw", offset, gap)
                    << clockwise << offset << gap << 9;
        }
        QTest::addRow("%s no left side", clockwise ? "cw" : "ccw") << clockwise << 5 << 4 << 0;
    }
}

// Marks made as a user makes them on a fitted strip give back its layout: the same LED on the
// same edge all along, the counts, the direction and, with a gap, the halves and the offset.
void TestLightList::findingTheStrip()
{
    QFETCH(bool, clockwise);
    QFETCH(int, offset);
    QFETCH(int, gap);
    QFETCH(int, left);
    Settings fitted = TestFixtures::exampleA(clockwise);
    fitted.startOffset = offset;
    fitted.bottomCenterPadding = gap;
    fitted.ledsLeft = left;
    const std::vector<LedRow> rows = ledRows(*buildLightList(fitted));

    const StripMarks marks = marksAlong(rows, clockwise, gap);
    const auto found = findLayout(marks);
    QVERIFY2(found, found ? "" : qPrintable(found.error()));
    Settings shown;
    applyFoundLayout(shown, *found);
    QCOMPARE(edgesAlong(shown), edgesAlong(fitted));
    QCOMPARE(found->top, fitted.ledsTop);
    QCOMPARE(found->left, fitted.ledsLeft);
    QCOMPARE(found->right, fitted.ledsRight);
    QCOMPARE(found->bottomLeft + found->bottomRight, fitted.ledsBottomLeft + fitted.ledsBottomRight);
    QCOMPARE(found->clockwise, clockwise);
    if (gap > 0) {
        QCOMPARE(found->bottomLeft, fitted.ledsBottomLeft);
        QCOMPARE(found->startOffset, startOffsetInForce(fitted));
        QCOMPARE(found->gap, 0); // example A's bottom holds as many LEDs as its top
    }
}

// Dark LEDs marked between the lit ones (one inside a side, two bent round a corner): the ring is
// found from the lit LEDs alone, and the layout is its segments with the dark LEDs taking their
// channels, every lit LED where the fields put it.
void TestLightList::findingAStripWithDarkLeds()
{
    Settings fitted = TestFixtures::exampleA(true);
    fitted.bottomCenterPadding = 4;
    const std::vector<LedRow> rows = ledRows(*buildLightList(fitted));
    StripMarks marks = marksAlong(rows, true, 4);
    // Dark LEDs after lit LEDs 3 and 5, 5 (a corner: lit LED 6 is the first after it), in the
    // strip's numbering, which the dark ones push on.
    const std::vector<int> litBefore{3, 5, 5};
    for (size_t i = 0; i < litBefore.size(); ++i) {
        const int dark = litBefore[i] + int(i) + 1;
        for (int *led : {&marks.beforeGap, &marks.afterGap, &marks.lastLed})
            *led += *led >= dark ? 1 : 0;
        for (int &corner : marks.corners)
            corner += corner >= dark ? 1 : 0;
        marks.dark.push_back(dark);
    }
    const auto found = findLayout(marks);
    QVERIFY2(found, found ? "" : qPrintable(found.error()));
    QCOMPARE(found->dark, (std::vector<int>{4, 7, 8}));
    Settings shown = fitted; // the window's other fields stay
    FoundLayout chosen = *found;
    chosen.gap = fitted.bottomCenterPadding; // as typed in the dialog: example A's top tells none
    QVERIFY(applyFoundLayout(shown, chosen));
    QVERIFY(shown.ownLayout && shown.strip);
    QCOMPARE(darkLeds(*shown.strip), 3);
    const ConfigSetup setup = configSetup(*shown.ownLayout);
    QCOMPARE(setup.lights.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int darkBefore = int(std::count_if(litBefore.begin(), litBefore.end(), [i](int lit) { return lit <= int(i); }));
        QCOMPARE(setup.lights[i].colours.front().channel, 3 * (long long)(i + size_t(darkBefore)) + 1);
        QCOMPARE(float(setup.lights[i].hscan[0]), float(rows[i].hscan[0]));
        QCOMPARE(float(setup.lights[i].vscan[1]), float(rows[i].vscan[1]));
    }

    // Fields that write no file keep no dark LEDs, and say so.
    Settings unwritable = fitted;
    unwritable.depthRows = QStringLiteral("deep");
    QVERIFY(!applyFoundLayout(unwritable, chosen));
    QVERIFY(!unwritable.strip);

    // A dark LED cannot be a mark of its own: the corner after it is the next lit one.
    StripMarks onDark = marks;
    onDark.corners.push_back(marks.dark.back());
    std::sort(onDark.corners.begin(), onDark.corners.end());
    QVERIFY(!findLayout(onDark));
}

void TestLightList::findingTheStripRefusesMarks_data()
{
    QTest::addColumn<QList<int>>("corners");
    QTest::addColumn<int>("beforeGap");
    QTest::addColumn<int>("afterGap");
    QTest::addColumn<int>("lastLed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no last LED") << QList<int>{} << 0 << 0 << 0 << "Mark the strip's last LED first.";
    QTest::newRow("corners out of order") << QList<int>{10, 5} << 0 << 0 << 50 << "LED 5 cannot be the first after";
    QTest::newRow("corner past the end") << QList<int>{60} << 0 << 0 << 50 << "LED 60 cannot be the first after";
    QTest::newRow("five corners") << QList<int>{2, 3, 4, 5, 6} << 0 << 0 << 50 << "A strip round the set turns at most";
    QTest::newRow("gap edges apart") << QList<int>{} << 4 << 7 << 50 << "The LEDs on both edges of the gap";
    QTest::newRow("gap on a side") << QList<int>{5} << 10 << 11 << 50 << "The gap lies in the bottom row";
}

void TestLightList::findingTheStripRefusesMarks()
{
    QFETCH(QList<int>, corners);
    QFETCH(int, beforeGap);
    QFETCH(int, afterGap);
    QFETCH(int, lastLed);
    QFETCH(QString, message);
    StripMarks marks;
    marks.corners.assign(corners.begin(), corners.end());
    marks.beforeGap = beforeGap;
    marks.afterGap = afterGap;
    marks.lastLed = lastLed;
    const auto found = findLayout(marks);
    QVERIFY(!found);
    QVERIFY2(found.error().startsWith(message), qPrintable(found.error()));
}

QTEST_GUILESS_MAIN(TestLightList)
#include "tst_lightlist.moc"
