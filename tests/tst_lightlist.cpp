#include "fixtures.h"
#include "decimal.h"
#include "lightlist.h"

#include <QTest>

#include <cmath>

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
    void exampleA_data();
    void exampleA();
    void topRowBoundaries();
    void emptySides();
    void badFieldInEachPosition_data();
    void badFieldInEachPosition();
    void oversizedMarginsAreNotClamped();
    void startOffsetRotatesTheRing_data();
    void startOffsetRotatesTheRing();
    void startOffsetBlocks();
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
}

void TestLightList::roundToTenth()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(Tessaro::roundToTenth(value), rounded);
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
    QCOMPARE(QLatin1String((*list)[1].lights.front().side), QLatin1String("right"));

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

void TestLightList::startOffsetRotatesTheRing_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("noLeftSide");
    QTest::addColumn<int>("gap");
    // Example A has 50 LEDs; the offsets fall on the first LED, inside the top, on a block's
    // border, on the last LED, on a whole turn and past it.
    for (bool clockwise : {false, true}) {
        for (int offset : {0, 1, 30, 8, 17, 49, 50, 101}) {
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

QTEST_GUILESS_MAIN(TestLightList)
#include "tst_lightlist.moc"
