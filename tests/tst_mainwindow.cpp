#include "decimal.h"
#include "fixtures.h"
#include "mainunit.h"
#include "settingsstore.h"
#include "shownsettings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Tessaro;

namespace {

// A window on its own settings file whose dialogs answer from the test instead of blocking.
struct Harness
{
    QTemporaryDir dir;
    QStringList errors;
    QList<QUrl> pages;
    QStringList proposals;
    QString answer; // what the save dialog returns; empty means cancel
    std::unique_ptr<TMainForm> window;

    QString settingsPath() const { return dir.filePath("tessaro.cfg"); }

    TMainForm &open(const QByteArray &settingsFile = {})
    {
        if (!settingsFile.isNull())
            TestFixtures::writeFile(settingsPath(), settingsFile);
        TMainForm::Dialogs dialogs{
            [this](QWidget *, const QString &message) { errors << message; },
            [this](QWidget *, const QString &proposed) {
                proposals << proposed;
                return answer;
            },
            [this](const QUrl &page) { pages << page; },
        };
        window = std::make_unique<TMainForm>(settingsPath(), dialogs);
        return *window;
    }

    template <typename T>
    T *field(const char *name) const
    {
        auto *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QSpinBox *spin(const char *name) const { return field<QSpinBox>(name); }
    QString label(const char *name) const { return field<QLabel>(name)->text(); }
};

QByteArray withoutDateLine(QByteArray text)
{
    const auto start = text.indexOf("# Date: ");
    return start < 0 ? text : text.remove(start, text.indexOf('\n', start) - start);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunShowsDefaults();
    void storedChoicesComeBack();
    void loadShowsWhatTheStoreComputes_data();
    void loadShowsWhatTheStoreComputes();
    void keyFilters_data();
    void keyFilters();
    void shortcutsAndEditingKeysPass();
    void emptiedFields();
    void separatorSwitch();
    void countsFollowTheLayout();
    void magicWord();
    void hidingSavesAndResetRestores();
    void failedSaveIsShown();
    void oversizedSettingsFileIsLeftAlone();
    void pastedLineBreaksStayOnOneLine_data();
    void pastedLineBreaksStayOnOneLine();
    void createConfigWritesTheFile();
    void createConfigBadFieldWritesNothing();
    void createConfigFailedWrite();
    void links();
    void badPreviewFieldShowsMessage();
    void badStoredFieldShowsOneMessage();
    void smallScreenScrolls();
    void tabOrder();
};

void TestMainWindow::firstRunShowsDefaults()
{
    Harness h;
    TMainForm &w = h.open();
    QCOMPARE(w.settings(), Settings());
    QCOMPARE(w.decimalSeparator(), PeriodSeparator);
    QCOMPARE(h.label("LEDCount"), "50");
    QCOMPARE(h.label("ChannelCount"), "150");
    QVERIFY(h.field<QLabel>("imgCounterClockWise")->isVisibleTo(&w));
    QVERIFY(!h.field<QLabel>("imgClockWise")->isVisibleTo(&w));
    QVERIFY(h.field<QLabel>("StartLabel")->isVisibleTo(&w));
    QCOMPARE(w.proposedConfigFile(), "vantorix.conf");
    QCOMPARE(h.errors, QStringList());
    QCOMPARE(h.field<QComboBox>("OutputDevice")->count(), 16);
    QCOMPARE(h.field<QComboBox>("OutputDeviceType")->count(), 11);
    QCOMPARE(h.field<QComboBox>("OutputDeviceBaudrate")->count(), 14);
    QVERIFY(h.edit("Threadpriority")->toolTip().contains("SCHED_FIFO"));
    QCOMPARE(h.edit("Threadpriority")->toolTipDuration(), 15000);
}

void TestMainWindow::storedChoicesComeBack()
{
    Harness h;
    TMainForm &w = h.open("[LEDsettings]\nClockwise=1\nDecimalSeparator=,\nOutputDevice=/dev/my-port\n");
    QVERIFY(h.field<QRadioButton>("rbClockwise")->isChecked());
    QVERIFY(h.field<QLabel>("imgClockWise")->isVisibleTo(&w));
    QVERIFY(!h.field<QLabel>("imgCounterClockWise")->isVisibleTo(&w));
    QVERIFY(h.field<QRadioButton>("cbUseComma")->isChecked());
    QCOMPARE(w.decimalSeparator(), CommaSeparator);
    QCOMPARE(h.edit("RedGamma")->text(), "1,0");
    QCOMPARE(h.field<QComboBox>("OutputDevice")->currentText(), "/dev/my-port");
}

void TestMainWindow::loadShowsWhatTheStoreComputes_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::addRow("none") << QByteArray();
    QTest::addRow("empties") << QByteArray("[LEDsettings]\nInterval=\nOpenDelay=\nBaudrate=\nRed=\nGreenGamma=\n"
                                           "Corner_Rows=\nLEDDepth_Rows=\nThreadPriority=\nPrefix=\nName=\n");
    QTest::addRow("comma") << QByteArray("[LEDsettings]\nDecimalSeparator=,\nRedGamma=1.000,5\nLEDDepth_Rows=15.5\n");
    QTest::addRow("unknown separator") << QByteArray("[LEDsettings]\nDecimalSeparator=;\nBlueAdjust=0,5\n");
    QTest::addRow("magic word") << QByteArray("[LEDsettings]\nUseMagicWord=1\nMagicWord=ab\nLEDs_Top=1000\n"
                                              "Prefix=00 11\n");
    QTest::addRow("out of range") << QByteArray("[LEDsettings]\nLEDs_Left=5000\nLEDs_Right=-3\nLEDs_Top=abc\n");
    QTest::addRow("clockwise nothing left") << QByteArray("[LEDsettings]\nClockwise=1\nLEDs_Left=0\n"
                                                          "LEDs_BottomLeft=0\n");
    // Whatever a damaged file holds, the window opens, quietly, on what the loader made of it.
    for (const auto &bad : TestFixtures::badSettingsFiles())
        QTest::addRow("%s", bad.name) << bad.bytes;
}

void TestMainWindow::loadShowsWhatTheStoreComputes()
{
    QFETCH(QByteArray, file);
    Harness h;
    TMainForm &w = h.open(file);
    const ShownSettings expected = settingsAsShown(parseSettings(file));
    QCOMPARE(w.settings(), expected.settings);
    QCOMPARE(w.decimalSeparator(), expected.separator);
    // Only a layout field that is no number under the loaded separator has something to say.
    QCOMPARE(h.errors.isEmpty(), !QByteArray(QTest::currentDataTag()).startsWith("comma"));
}

void TestMainWindow::keyFilters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("after");

    QTest::addRow("int: a refused") << "Interval" << "20" << false << QChar(u'a') << "20";
    QTest::addRow("int: 5 typed") << "Interval" << "20" << false << QChar(u'5') << "205";
    QTest::addRow("int: minus refused") << "OpenDelay" << "1" << false << QChar(u'-') << "1";
    QTest::addRow("int: thread priority") << "Threadpriority" << "" << false << QChar(u'9') << "9";
    QTest::addRow("int: e refused") << "Threadpriority" << "1" << false << QChar(u'e') << "1";
    QTest::addRow("hex: f kept lower case") << "defineRed" << "FF00" << false << QChar(u'f') << "FF00f";
    QTest::addRow("hex: g refused") << "defineRed" << "FF00" << false << QChar(u'g') << "FF00";
    QTest::addRow("hex: space refused") << "defineGreen" << "FF" << false << QChar(u' ') << "FF";
    QTest::addRow("prefix: space") << "Prefix" << "41" << false << QChar(u' ') << "41 ";
    QTest::addRow("prefix: z refused") << "Prefix" << "41" << false << QChar(u'z') << "41";
    QTest::addRow("float: second period refused") << "RedGamma" << "1.0" << false << QChar(u'.') << "1.0";
    QTest::addRow("float: period refused with all selected") << "RedGamma" << "1.0" << true << QChar(u'.') << "1.0";
    QTest::addRow("float: first period") << "GreenAdjust" << "10" << false << QChar(u'.') << "10.";
    QTest::addRow("float: comma refused") << "BlueBlacklevel" << "10" << false << QChar(u',') << "10";
    QTest::addRow("float: layout field") << "LEDBlockDepthRows" << "5" << false << QChar(u'5') << "55";
    QTest::addRow("float: minus refused") << "BorderMarginLeftRight" << "0" << false << QChar(u'-') << "0";
}

void TestMainWindow::keyFilters()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QChar, key);
    QFETCH(QString, after);
    Harness h;
    h.open();
    QLineEdit *edit = h.edit(field.toLatin1().constData());
    edit->setText(before);
    edit->setFocus();
    if (selectAll)
        edit->selectAll();
    else
        edit->end(false);
    QTest::keyClick(edit, key.toLatin1());
    QCOMPARE(edit->text(), after);
}

void TestMainWindow::shortcutsAndEditingKeysPass()
{
    Harness h;
    h.open();
    QLineEdit *edit = h.edit("Interval");
    edit->setText("123");
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), "12");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), "2");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), "2");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), "2");

    // The baud rate drop-down keeps its list: return would have added the typed text as an item.
    auto *baud = h.field<QComboBox>("OutputDeviceBaudrate");
    QTest::keyClick(baud->lineEdit(), Qt::Key_X);
    QTest::keyClick(baud->lineEdit(), Qt::Key_Return);
    QCOMPARE(baud->count(), 14);
}

void TestMainWindow::emptiedFields()
{
    Harness h;
    h.open();
    for (const char *name : {"defineRed", "Interval", "RedGamma", "BorderMarginLeftRight", "LEDBlockDepthRows"}) {
        h.edit(name)->clear();
        QCOMPARE(h.edit(name)->text(), "0");
    }
    auto *baud = h.field<QComboBox>("OutputDeviceBaudrate");
    baud->setCurrentText(QString());
    QCOMPARE(baud->currentText(), "0");
    for (const char *name : {"Threadpriority", "Prefix", "DeviceName", "edMagicWord"}) {
        h.edit(name)->clear();
        QCOMPARE(h.edit(name)->text(), "");
    }
    QSpinBox *top = h.spin("NrOfLEDsTop");
    top->findChild<QLineEdit *>()->clear();
    QCOMPARE(top->text(), "0");
    QCOMPARE(top->value(), 0);
    QCOMPARE(h.label("LEDCount"), "34");
}

void TestMainWindow::separatorSwitch()
{
    Harness h;
    TMainForm &w = h.open();
    h.edit("GreenAdjust")->setText("1.000,5");
    h.edit("LEDBlockDepthRows")->setText("15.5");
    h.field<QRadioButton>("cbUseComma")->click();
    QCOMPARE(w.decimalSeparator(), CommaSeparator);
    QCOMPARE(h.edit("RedGamma")->text(), "1,0");
    QCOMPARE(h.edit("GreenAdjust")->text(), "1,000,5");
    QCOMPARE(h.edit("LEDBlockDepthRows")->text(), "15.5");
    h.field<QRadioButton>("cbUsePeriod")->click();
    QCOMPARE(w.decimalSeparator(), PeriodSeparator);
    QCOMPARE(h.edit("GreenAdjust")->text(), "1.000.5");
}

void TestMainWindow::countsFollowTheLayout()
{
    Harness h;
    h.open();
    h.spin("NrOfLEDsTop")->setValue(1000);
    QCOMPARE(h.label("LEDCount"), "1034");
    QCOMPARE(h.label("ChannelCount"), "3102");
    h.spin("NrOfLEDsBottomPadding")->setValue(40);
    QCOMPARE(h.label("LEDCount"), "1034");
    for (const char *name : {"NrOfLEDsLeft", "NrOfLEDsRight", "NrOfLEDsBottomLeft", "NrOfLEDsBottomRight"})
        h.spin(name)->setValue(1000);
    QCOMPARE(h.label("LEDCount"), "5000");
    QCOMPARE(h.label("ChannelCount"), "15000");
}

void TestMainWindow::magicWord()
{
    Harness h;
    h.open();
    QLineEdit *prefix = h.edit("Prefix");
    h.field<QCheckBox>("UseMagicWord")->setChecked(true);
    QCOMPARE(prefix->text(), "41 64 61 00 31 64"); // 50 LEDs

    h.edit("edMagicWord")->setText("ab");
    QCOMPARE(prefix->text(), "41 64 61 00 31 64"); // the word alone changes nothing
    prefix->setText("typed");
    h.spin("NrOfLEDsBottomPadding")->setValue(3); // any layout change recomputes
    QCOMPARE(prefix->text(), "61 62 00 31 64");

    h.field<QCheckBox>("UseMagicWord")->setChecked(false);
    h.spin("NrOfLEDsTop")->setValue(0);
    QCOMPARE(prefix->text(), "61 62 00 31 64"); // unchecking leaves the last header
}

void TestMainWindow::hidingSavesAndResetRestores()
{
    Harness h;
    TMainForm &w = h.open();
    w.show();
    h.spin("NrOfLEDsTop")->setValue(3);
    h.field<QRadioButton>("rbClockwise")->click();
    w.hide();
    QCOMPARE(h.errors, QStringList());
    const Settings saved = parseSettings(TestFixtures::readFile(h.settingsPath()));
    QCOMPARE(saved.NrOfLEDsTop, 3);
    QVERIFY(saved.rbClockwise);

    h.field<QPushButton>("buttonDefaults")->click();
    QVERIFY(!QFile::exists(h.settingsPath()));
    QCOMPARE(w.settings(), Settings());
    QVERIFY(h.field<QLabel>("imgCounterClockWise")->isVisibleTo(&w));
    QCOMPARE(h.label("LEDCount"), "50");
}

void TestMainWindow::failedSaveIsShown()
{
    Harness h;
    TMainForm &w = h.open("[LEDsettings]\nLEDs_Top=3\n");
    w.show();
    {
        const TestFixtures::LockedPath lock(h.dir.path());
        if (!lock.locked())
            QSKIP("this file system cannot make a folder refuse writes");
        w.hide();
    }
    QCOMPARE(h.errors.size(), 1);
    QVERIFY2(h.errors.front().contains(h.settingsPath()), qPrintable(h.errors.front()));
    QCOMPARE(TestFixtures::readFile(h.settingsPath()), QByteArray("[LEDsettings]\nLEDs_Top=3\n"));
}

void TestMainWindow::oversizedSettingsFileIsLeftAlone()
{
    Harness h;
    const QByteArray huge = "[LEDsettings]\nLEDs_Top=3\n;" + QByteArray(2 * 1024 * 1024, 'x');
    TMainForm &w = h.open(huge);
    QCOMPARE(h.errors, QStringList{h.settingsPath() + " is larger than 1 MiB: not a Tessaro settings file"});
    QCOMPARE(w.settings(), Settings());
    w.show();
    w.hide();
    QCOMPARE(h.errors.size(), 2);
    QCOMPARE(TestFixtures::readFile(h.settingsPath()), huge);
}

void TestMainWindow::pastedLineBreaksStayOnOneLine_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"DeviceName", "OutputDevice", "Prefix", "Threadpriority", "edMagicWord", "Interval"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

// A paste must not add sections to either file: the text arrives as one line.
void TestMainWindow::pastedLineBreaksStayOnOneLine()
{
    QFETCH(QString, field);
    Harness h;
    TMainForm &w = h.open();
    w.show();
    QLineEdit *edit = w.findChild<QLineEdit *>(field);
    if (!edit)
        edit = w.findChild<QComboBox *>(field)->lineEdit();
    edit->selectAll();
    QGuiApplication::clipboard()->setText("Ambi\r\n[light]\nname evil\t!\u2028[global]");
    edit->setFocus();
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), "Ambi [light] name evil! [global]");

    h.answer = h.dir.filePath("vantorix.conf");
    w.btnCreateConfFileClick();
    w.hide();
    QCOMPARE(h.errors, QStringList());
    const QByteArray config = TestFixtures::readFile(h.answer);
    QCOMPARE(config.count("\n[light]\n"), 50);
    QCOMPARE(config.count("\n[global]\n"), 1);
    const QByteArray settings = TestFixtures::readFile(h.settingsPath());
    QCOMPARE(settings.count('['), 3); // the section header and the pasted text's two brackets
    QCOMPARE(settings.count('\n'), 38);
}

void TestMainWindow::createConfigWritesTheFile()
{
    Harness h;
    TMainForm &w = h.open();
    const Settings a = TestFixtures::exampleA();
    h.spin("NrOfLEDsTop")->setValue(a.NrOfLEDsTop);
    h.spin("NrOfLEDsLeft")->setValue(a.NrOfLEDsLeft);
    h.spin("NrOfLEDsRight")->setValue(a.NrOfLEDsRight);
    h.spin("NrOfLEDsBottomLeft")->setValue(a.NrOfLEDsBottomLeft);
    h.spin("NrOfLEDsBottomRight")->setValue(a.NrOfLEDsBottomRight);
    h.spin("NrOfLEDsBottomPadding")->setValue(a.NrOfLEDsBottomPadding);
    h.edit("BorderMarginLeftRight")->setText(a.BorderMarginLeftRight);
    h.edit("BorderMargingTopBottom")->setText(a.BorderMargingTopBottom);
    h.edit("CornerPaddingColumns")->setText(a.CornerPaddingColumns);
    h.edit("CornerPaddingRows")->setText(a.CornerPaddingRows);
    h.edit("LEDBlockDepthRows")->setText(a.LEDBlockDepthRows);
    h.edit("LEDBlockDepthColumns")->setText(a.LEDBlockDepthColumns);
    h.edit("DeviceName")->setText(a.DeviceName);

    h.answer.clear(); // cancel first: nothing happens
    w.btnCreateConfFileClick();
    h.answer = h.dir.filePath("living-room.conf");
    w.btnCreateConfFileClick();
    QCOMPARE(h.errors, QStringList());
    QCOMPARE(withoutDateLine(TestFixtures::readFile(h.answer)),
             withoutDateLine(TestFixtures::readFile(TestFixtures::dataPath("example-a-ccw.conf"))));
    QCOMPARE(h.proposals, (QStringList{"vantorix.conf", "vantorix.conf"}));
    QCOMPARE(w.proposedConfigFile(), h.answer);
    QVERIFY(!QFile::exists(h.settingsPath())); // creating the file does not store the settings
}

void TestMainWindow::createConfigBadFieldWritesNothing()
{
    Harness h;
    TMainForm &w = h.open();
    h.edit("GreenAdjust")->setText("1.5.");
    h.answer = h.dir.filePath("vantorix.conf");
    w.btnCreateConfFileClick();
    QCOMPARE(h.errors, QStringList{"\"1.5.\" is an invalid float"});
    QVERIFY(!QFile::exists(h.answer));
}

void TestMainWindow::createConfigFailedWrite()
{
    Harness h;
    TMainForm &w = h.open();
    h.answer = h.dir.path(); // a folder, not a file
    w.btnCreateConfFileClick();
    QCOMPARE(h.errors.size(), 1);
    QVERIFY2(h.errors.front().contains(h.dir.path()), qPrintable(h.errors.front()));
}

void TestMainWindow::links()
{
    Harness h;
    h.open();
    for (const char *name : {"LinkZentrovo", "LinkZentrovo1", "LinkVantorixGoogle", "LinkVantorixConfig"})
        Q_EMIT h.field<QLabel>(name)->linkActivated("#");
    QCOMPARE(h.pages.size(), 4);
    for (const QUrl &page : std::as_const(h.pages)) {
        QVERIFY(page.isLocalFile());
        QVERIFY2(QFile::exists(page.toLocalFile()), qPrintable(page.toLocalFile()));
    }
}

void TestMainWindow::badPreviewFieldShowsMessage()
{
    Harness h;
    h.open();
    h.edit("LEDBlockDepthRows")->setText(".");
    QCOMPARE(h.errors, QStringList{"\".\" is an invalid float"});
    QCOMPARE(h.label("LEDCount"), "50"); // the counts were still refreshed
}

void TestMainWindow::badStoredFieldShowsOneMessage()
{
    // Read with the period, every redraw while the fields fill would fail; one message is enough.
    Harness h;
    h.open("[LEDsettings]\nLEDDepth_Columns=8,5\nCorner_Rows=1,5\nDecimalSeparator=,\n");
    QCOMPARE(h.errors, QStringList());

    Harness bad;
    bad.open("[LEDsettings]\nLEDDepth_Columns=x\nCorner_Rows=y\n");
    QCOMPARE(bad.errors, QStringList{"\"y\" is an invalid float"});
}

void TestMainWindow::smallScreenScrolls()
{
    // The offscreen screen (800 x 800) is narrower than the window's 1182 x 761.
    Harness h;
    TMainForm &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize screen = w.screen()->availableSize();
    QVERIFY(w.width() <= screen.width() && w.height() <= screen.height());
    auto *scroll = h.field<QScrollArea>("scrollArea");
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(w.maximumSize(), QSize(1182, 761));
}

// Tab walks the window as it reads: direction, layout, separator, device, colours, the button.
void TestMainWindow::tabOrder()
{
    Harness h;
    TMainForm &w = h.open();
    const QStringList expected = {
        "rbClockwise", "rbCounterClockwise", "LEDBlockDepthColumns", "LEDBlockDepthRows", "NrOfLEDsTop",
        "NrOfLEDsLeft", "NrOfLEDsRight", "NrOfLEDsBottomLeft", "NrOfLEDsBottomPadding", "NrOfLEDsBottomRight",
        "CornerPaddingColumns", "CornerPaddingRows", "BorderMarginLeftRight", "BorderMargingTopBottom",
        "cbUsePeriod", "cbUseComma", "DeviceName", "EnableDebugging", "buttonDefaults", "OutputDevice",
        "OutputDeviceType", "OutputDeviceBaudrate", "Threadpriority", "Prefix", "UseMagicWord", "edMagicWord",
        "Interval", "OpenDelay", "defineRed", "RedGamma", "RedAdjust", "RedBlacklevel", "defineGreen",
        "GreenGamma", "GreenAdjust", "GreenBlacklevel", "defineBlue", "BlueGamma", "BlueAdjust",
        "BlueBlacklevel", "btnCreateConfFile"};
    QStringList chain;
    QWidget *widget = h.field<QWidget>("rbClockwise");
    for (int i = 0; i < 400 && chain.size() < expected.size(); ++i, widget = widget->nextInFocusChain()) {
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain << widget->objectName();
    }
    QCOMPARE(chain, expected);
    Q_UNUSED(w);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
