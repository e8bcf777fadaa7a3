#include "configfile.h"
#include "document.h"
#include "fixtures.h"
#include "ledcount.h"
#include "settingsstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Tessaro;

// The window's state without a window: what every part of it relies on.
class TestDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingIsAStepAndGivesUpOwnLights();
    void lightsFollowTheRecord();
    void storesSoonAfterAnEditOnly();
    void checksFindingsByLight();
    void openReportSaysOnlyWhatItHas();
};

namespace {

const Field &fieldOf(const char *storedKey)
{
    return *std::find_if(settingsFields().begin(), settingsFields().end(),
                         [&](const Field &field) { return qstrcmp(field.storedKey, storedKey) == 0; });
}

} // namespace

// A field typed into is a step of its own; a layout field gives up a file's own lights, said once,
// and undo brings the very lights back.
void TestDocument::typingIsAStepAndGivesUpOwnLights()
{
    QTemporaryDir dir;
    Document document(dir.filePath("tessaro.cfg"));
    QVERIFY(document.isFirstRun());
    QVERIFY(document.open(QStringLiteral(TESSARO_TEST_DATA "/others/corners.conf")));
    const Settings opened = document.settings();
    QVERIFY(opened.ownLayout);

    QSignalSpy notes(&document, &Document::noted);
    QSignalSpy changes(&document, &Document::changed);
    Settings typed = opened;
    typed.ledsTop = 12;
    document.typeInto(fieldOf("LEDs_Top"), typed);
    QVERIFY(!document.settings().ownLayout);
    QCOMPARE(document.settings().ledsTop, 12);
    QCOMPARE(notes.size(), 1);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().at(1).value<Document::Origin>(), Document::Origin::Typing);
    QCOMPARE(document.history().undoText(), "The fields make the layout.");

    // A field that shapes nothing keeps the fields' layout as it is.
    typed = document.settings();
    typed.interval = QStringLiteral("30000");
    document.typeInto(fieldOf("Interval"), typed);
    QCOMPARE(notes.size(), 1);

    QVERIFY(document.undo());
    QVERIFY(document.undo());
    QCOMPARE(document.settings(), opened);
    QCOMPARE(document.lights()->text(), opened.ownLayout->text());
    QVERIFY(document.redo());
    QCOMPARE(document.settings().ledsTop, 12);
}

// lights() is the layout in force: the fields' lights follow every change of the record.
void TestDocument::lightsFollowTheRecord()
{
    QTemporaryDir dir;
    Document document(dir.filePath("tessaro.cfg"));
    auto lightCount = [&] { return int(document.lights()->blocksOf(ConfigSection::Light).size()); };
    QCOMPARE(lightCount(), ledTotal(document.settings()));
    Settings fewer = document.settings();
    fewer.ledsTop = 3;
    document.change(fewer, QStringLiteral("Fewer."));
    QCOMPARE(lightCount(), ledTotal(document.settings()));
    QVERIFY(document.undo());
    QCOMPARE(lightCount(), ledTotal(Settings()));
}

// Opening and resetting store nothing; an edit is stored once the typing pauses.
void TestDocument::storesSoonAfterAnEditOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaro.cfg");
    Document document(path);
    QVERIFY(!document.storePending());
    Settings changed = document.settings();
    changed.ledsLeft = 4;
    document.change(changed, QStringLiteral("Four."));
    QVERIFY(document.storePending());
    QTRY_VERIFY(!document.storePending());
    QCOMPARE(parseSettings(TestFixtures::readFile(path)).ledsLeft, 4);

    document.resetToDefaults();
    QVERIFY(!document.storePending());
    QVERIFY(!QFile::exists(path));
    QVERIFY(document.undo());
    QVERIFY(document.storePending());
    QVERIFY(!document.storeNow());
    QCOMPARE(parseSettings(TestFixtures::readFile(path)).ledsLeft, 4);
}

// The last check, by light: what the table of lights marks.
void TestDocument::checksFindingsByLight()
{
    QTemporaryDir dir;
    Document document(dir.filePath("tessaro.cfg"));
    QVERIFY(document.lightProblems().isEmpty());
    Settings changed = document.settings();
    changed.ownLayout = std::make_shared<const ConfigFile>(ConfigFile::read(
        "[device]\nname strip\ntype momo\noutput /dev/ttyACM0\nchannels 3\nrate 115200\ninterval 20000\n\n"
        "[color]\nname red\nrgb FF0000\n\n[color]\nname green\nrgb 00FF00\n\n[color]\nname blue\nrgb 0000FF\n\n"
        "[light]\nname one\ncolor red strip 1\ncolor green strip 2\ncolor blue strip 3\nhscan 0 10\nvscan 0 10\n\n"
        "[light]\nname two\ncolor red strip 4\ncolor green strip 5\ncolor blue strip 6\nhscan 10 120\nvscan 0 10\n"));
    QSignalSpy checked(&document, &Document::checked);
    document.change(changed, QStringLiteral("Own lights."));
    const auto problems = document.lightProblems(); // a check waiting for the typing is made now
    QCOMPARE(checked.size(), 1);
    QVERIFY(!problems.contains("one"));
    QVERIFY(problems.contains("two"));
    QVERIFY(problems.value("two").error);
    QVERIFY(!document.checkResult().daemonStarts());
}

// A file of lights alone (no device, no colour) opens as its own lights, and the report names no
// empty list of what it recovered.
void TestDocument::openReportSaysOnlyWhatItHas()
{
    QTemporaryDir dir;
    Document document(dir.filePath("tessaro.cfg"));
    const QString path = dir.filePath("lights.conf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\n[light]\nname top2\nhscan 35.8 64.2\nvscan 10 5\n");
    file.close();
    const auto report = document.open(path);
    QVERIFY(report);
    QVERIFY(document.settings().ownLayout);
    QVERIFY2(!report->text.contains("Recovered"), qPrintable(report->text));
    QVERIFY2(report->text.contains("kept as they are"), qPrintable(report->text));
}

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
