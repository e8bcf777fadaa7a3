#include "decimal.h"
#include "findstripdialog.h"
#include "stripfinder.h"
#include "fieldbindings.h"
#include "fakedaemon.h"
#include "fixtures.h"
#include "lightlist.h"
#include "lightedits.h"
#include "deviceeditor.h"
#include "stripeditor.h"
#include "striplights.h"
#include "document.h"
#include "lighttable.h"
#include "pictureontv.h"
#include "runningconfiguration.h"
#include "serialports.h"
#include "striptest.h"
#include "tvsizedialog.h"
#include "glow.h"
#include "colourmatchpanel.h"
#include "daemonclient.h"
#include "glowbackdrop.h"
#include "mainwindow.h"
#include "previewwidget.h"
#include "problemsbutton.h"
#include "configcheck.h"
#include "configtext.h"
#include "striptestpanel.h"
#include "settingsform.h"
#include "settingsstore.h"
#include "normalised.h"
#include "previewcanvas.h"
#include "previewplan.h"
#include "previewrender.h"
#include "televisionarea.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QProcess>
#include <QToolTip>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QToolButton>
#include <QSet>
#include <QWheelEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <QTranslator>
#include <QGroupBox>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QSpinBox>
#include <unistd.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <QAccessible>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <random>

using namespace Tessaro;

namespace {

// The window's languages, as CMake read them from their one list (English first).
QStringList windowLanguages()
{
    return QString::fromLatin1(TESSARO_LANGUAGES).split(u',');
}


// A window on its own settings file whose dialogs answer from the test instead of blocking.
struct Harness
{
    QTemporaryDir dir;
    QStringList errors;
    QList<QUrl> pages;
    bool browser = true; // whether a browser takes the help pages
    QStringList proposals;
    QString answer; // what the save dialog returns; empty means cancel
    QList<QStringList> refusals; // the problems each "write anyway?" question listed
    bool writeAnyway = true;
    QString pictureAnswer; // what the picture's save dialog returns
    std::function<bool(TvSizeDialog &)> tvSize; // fills the dialog of counts from the TV's size
    QString openAnswer;   // the configuration Open Configuration… opens; empty means cancel
    QStringList notices;  // the notices shown, title and text
    QString pictureToShow; // what Show Picture… From a File chooses
    QString runningAnswer; // the file the daemon runs, as chosen for matching the colours
    bool ownLights = true;  // the answer to making the fields' lights the layout's own
    int ownLightsAsked = 0;
    std::unique_ptr<MainWindow> window;

    QString settingsPath() const { return dir.filePath("tessaro.cfg"); }

    MainWindow &open(const QByteArray &settingsFile = {})
    {
        if (!settingsFile.isNull())
            TestFixtures::writeFile(settingsPath(), settingsFile);
        MainWindow::Dialogs dialogs{
            .showError = [this](QWidget *, const QString &message) { errors << message; },
            .askConfigFileName = [this](QWidget *, const QString &proposed) {
                proposals << proposed;
                return answer;
            },
            .openPage = [this](const QUrl &page) {
                pages << page;
                return browser;
            },
            .confirmWriteAnyway = [this](QWidget *, const std::vector<Problem> &problems) {
                QStringList texts;
                for (const Problem &problem : problems)
                    texts << problem.text;
                refusals << texts;
                return writeAnyway;
            },
            .askPictureFileName = [this](QWidget *, const QString &) { return pictureAnswer; },
            .askTvSize = [this](TvSizeDialog &dialog) { return tvSize ? tvSize(dialog) : false; },
            .askConfigurationToOpen = [this](QWidget *, const QString &) { return openAnswer; },
            .showNotice = [this](QWidget *, const QString &title, const QString &text) { notices << title + u'\n' + text; },
            .askPictureToShow = [this](QWidget *) { return pictureToShow; },
            .askRunningConfiguration = [this](QWidget *, const QString &) { return runningAnswer; },
            .confirmOwnLights = [this](QWidget *) {
                ++ownLightsAsked;
                return ownLights;
            },
        };
        window = std::make_unique<MainWindow>(settingsPath(), dialogs);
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
    PreviewCanvas *canvas() const { return field<PreviewCanvas>("previewCanvas"); }
    // An entry of the preview menu's Capture Client.
    QAction *clientAction(const QString &text) const
    {
        for (QAction *action : previewAction(QStringLiteral("Capture Client"))->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
        qFatal("no client action %s", qPrintable(text));
    }

    QAction *previewAction(const QString &text) const
    {
        for (QAction *action : canvas()->actions()) {
            if (action->text() == text)
                return action;
        }
        qFatal("no preview action %s", qPrintable(text));
    }
};

// The worked example of the preview: depths of 15 and two gap cells in the bottom row.
const QByteArray WorkedExample = "[LEDsettings]\nLEDDepth_Columns=15\nLEDDepth_Rows=15\nLEDs_BottomCenter=2\n";

QByteArray withoutDateLine(QByteArray text)
{
    const auto start = text.indexOf("# Date: ");
    return start < 0 ? text : text.remove(start, text.indexOf('\n', start) - start);
}

// The window's choices as the settings file holds them.
WindowSettings storedWindow(const QString &path)
{
    WindowSettings window;
    (void)readSettingsFile(path, &window);
    return window;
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
    void closingSavesAndResetRestores();
    void failedSaveIsShown();
    void changesAreStoredSoon();
    void resetCanBeUndone();
    void keyboard();
    void wheelNeedsFocus();
    void everyFieldHasItsControl();
    void televisionAreaFollowsThePicture();
    void problemsAsTheyArise_data();
    void problemsAsTheyArise();
    void problemsFollowEveryChange_data();
    void problemsFollowEveryChange();
    void createConfigWithErrorsAsks();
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
    void sharpOnEveryScreen();
    void tabOrder();
    void inspectingLeds();
    void pickingLedsByKeyboard();
    void startAnywhere();
    void firstRunHint();
    void ledNumbersAreRemembered();
    void pictureFromTheMenu();
    void stripTestGroup();
    void stripShowsThePicture();
    void captureClientFromTheMenu();
    void matchingTheColours();
    void everyColourStepOpens();
    void daemonRestartIsNoticed();
    void runningFileThatIsAPipe();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void filesAreTheSameInEveryLanguage();
    void everyControlHasAnAccessibleName();
    void stripTestCannotConnect();
    void findMyStrip_data();
    void findMyStrip();
    void openAConfiguration();
    void hoverSaysChannelsAsTheyAre();
    void editingLightsInTheTable();
    void editingTheStrip();
    void editingDevices();
    void draggingALight();
    void draggingASegmentsEnd();
    void keysWithNothingPicked();
    void randomKeysAndClicks_data();
    void randomKeysAndClicks();
    void largeCountsFit();
    void typingNeverLosesTheFilesLights();
    void pictureOnTheTv();
    void returnPressesFocusedButtons();
    void countsFromTheTvSize();
    void portsAndTypesInPlainWords();
    void pickingATypeClearsWhatItDoesNotUse();
};

void TestMainWindow::firstRunShowsDefaults()
{
    Harness h;
    MainWindow &w = h.open();
    QCOMPARE(w.settings(), Settings());
    QCOMPARE(w.settings().decimalSeparator, PeriodSeparator);
    QCOMPARE(h.label("ledCountValue"), "50");
    QCOMPARE(h.label("channelCountValue"), "150");
    QVERIFY(h.field<QLabel>("counterClockwiseArrow")->isVisibleTo(&w));
    QVERIFY(!h.field<QLabel>("clockwiseArrow")->isVisibleTo(&w));
    QVERIFY(h.field<QLabel>("startMarker")->isVisibleTo(&w));
    QCOMPARE(w.proposedConfigFile(), "vantorix.conf");
    QCOMPARE(h.errors, QStringList());
    QCOMPARE(h.field<QComboBox>("outputDeviceCombo")->itemText(15), QString()); // then this machine's ports
    QCOMPARE(h.field<QComboBox>("deviceTypeCombo")->count(), 11);
    QCOMPARE(h.field<QComboBox>("baudrateCombo")->count(), 14);
    QVERIFY(h.edit("threadPriorityEdit")->toolTip().contains("SCHED_FIFO"));
    QCOMPARE(h.edit("threadPriorityEdit")->toolTipDuration(), 15000);
}

void TestMainWindow::storedChoicesComeBack()
{
    Harness h;
    MainWindow &w = h.open("[LEDsettings]\nClockwise=1\nDecimalSeparator=,\nOutputDevice=/dev/my-port\n");
    QVERIFY(h.field<QRadioButton>("clockwiseButton")->isChecked());
    QVERIFY(h.field<QLabel>("clockwiseArrow")->isVisibleTo(&w));
    QVERIFY(!h.field<QLabel>("counterClockwiseArrow")->isVisibleTo(&w));
    QVERIFY(h.field<QRadioButton>("commaButton")->isChecked());
    QCOMPARE(w.settings().decimalSeparator, CommaSeparator);
    QCOMPARE(h.edit("redGammaEdit")->text(), "1,0");
    QCOMPARE(h.field<QComboBox>("outputDeviceCombo")->currentText(), "/dev/my-port");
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
    MainWindow &w = h.open(file);
    QCOMPARE(w.settings(), normalised(parseSettings(file)));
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

    QTest::addRow("int: a refused") << "intervalEdit" << "20" << false << QChar(u'a') << "20";
    QTest::addRow("int: 5 typed") << "intervalEdit" << "20" << false << QChar(u'5') << "205";
    QTest::addRow("int: minus refused") << "openDelayEdit" << "1" << false << QChar(u'-') << "1";
    QTest::addRow("int: thread priority") << "threadPriorityEdit" << "" << false << QChar(u'9') << "9";
    QTest::addRow("int: e refused") << "threadPriorityEdit" << "1" << false << QChar(u'e') << "1";
    QTest::addRow("hex: f kept lower case") << "redColourEdit" << "FF00" << false << QChar(u'f') << "FF00f";
    QTest::addRow("hex: g refused") << "redColourEdit" << "FF00" << false << QChar(u'g') << "FF00";
    QTest::addRow("hex: space refused") << "greenColourEdit" << "FF" << false << QChar(u' ') << "FF";
    QTest::addRow("prefix: space") << "prefixEdit" << "41" << false << QChar(u' ') << "41 ";
    QTest::addRow("prefix: z refused") << "prefixEdit" << "41" << false << QChar(u'z') << "41";
    QTest::addRow("float: second period refused") << "redGammaEdit" << "1.0" << false << QChar(u'.') << "1.0";
    QTest::addRow("float: a comma types the period") << "redGammaEdit" << "2" << false << QChar(u',') << "2.";
    QTest::addRow("float: second separator refused") << "redAdjustEdit" << "1.5" << false << QChar(u',') << "1.5";
    QTest::addRow("float: period replaces the selection") << "redGammaEdit" << "1.0" << true << QChar(u'.') << ".";
    QTest::addRow("float: first period") << "greenAdjustEdit" << "10" << false << QChar(u'.') << "10.";
    QTest::addRow("float: layout field") << "depthRowsEdit" << "5" << false << QChar(u'5') << "55";
    QTest::addRow("float: minus refused") << "borderMarginLeftRightEdit" << "0" << false << QChar(u'-') << "0";
    QTest::addRow("comma: a period types the comma") << "blueBlacklevelEdit" << "0" << false << QChar(u'.') << "0,";
    QTest::addRow("comma: the comma") << "depthRowsEdit" << "12" << false << QChar(u',') << "12,";
    QTest::addRow("comma: second separator refused") << "blueGammaEdit" << "1,0" << false << QChar(u'.') << "1,0";
}

void TestMainWindow::keyFilters()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QChar, key);
    QFETCH(QString, after);
    Harness h;
    h.open(QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).startsWith("comma")
               ? QByteArray("[LEDsettings]\nDecimalSeparator=,\n")
               : QByteArray());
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
    QLineEdit *edit = h.edit("intervalEdit");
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
    auto *baud = h.field<QComboBox>("baudrateCombo");
    QTest::keyClick(baud->lineEdit(), Qt::Key_X);
    QTest::keyClick(baud->lineEdit(), Qt::Key_Return);
    QCOMPARE(baud->count(), 14);

    // A fraction typed or pasted with the other separator keeps its value.
    QLineEdit *gamma = h.edit("redGammaEdit");
    gamma->setFocus();
    gamma->selectAll();
    QTest::keyClicks(gamma, "2,2");
    QCOMPARE(h.window->settings().redGamma, "2.2");
    QLineEdit *adjust = h.edit("redAdjustEdit");
    adjust->selectAll();
    QGuiApplication::clipboard()->setText("0,75");
    QTest::keyClick(adjust, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(h.window->settings().redAdjust, "0.75");
}

void TestMainWindow::emptiedFields()
{
    Harness h;
    h.open();
    for (const char *name : {"redColourEdit", "redGammaEdit", "borderMarginLeftRightEdit", "depthRowsEdit"}) {
        h.edit(name)->clear();
        QCOMPARE(h.edit(name)->text(), "0");
    }
    // A device key left blank is not written at all: 0 is a value the daemon refuses.
    auto *baud = h.field<QComboBox>("baudrateCombo");
    baud->setCurrentText(QString());
    QCOMPARE(baud->currentText(), "");
    QCOMPARE(h.window->settings().baudrate, "");
    for (const char *name : {"threadPriorityEdit", "prefixEdit", "deviceNameEdit", "magicWordEdit", "intervalEdit",
                             "openDelayEdit"}) {
        h.edit(name)->clear();
        QCOMPARE(h.edit(name)->text(), "");
    }
    QSpinBox *top = h.spin("ledsTopSpin");
    top->findChild<QLineEdit *>()->clear();
    QCOMPARE(top->text(), "0");
    QCOMPARE(top->value(), 0);
    QCOMPARE(h.label("ledCountValue"), "34");
}

void TestMainWindow::separatorSwitch()
{
    Harness h;
    MainWindow &w = h.open();
    h.edit("greenAdjustEdit")->setText("1.000,5");
    h.edit("depthRowsEdit")->setText("15.5");
    h.field<QRadioButton>("commaButton")->click();
    QCOMPARE(w.settings().decimalSeparator, CommaSeparator);
    QCOMPARE(h.edit("redGammaEdit")->text(), "1,0");
    QCOMPARE(h.edit("greenAdjustEdit")->text(), "1,000,5");
    QCOMPARE(h.edit("depthRowsEdit")->text(), "15.5");
    h.field<QRadioButton>("periodButton")->click();
    QCOMPARE(w.settings().decimalSeparator, PeriodSeparator);
    QCOMPARE(h.edit("greenAdjustEdit")->text(), "1.000.5");
}

void TestMainWindow::countsFollowTheLayout()
{
    Harness h;
    h.open();
    h.spin("ledsTopSpin")->setValue(1000);
    QCOMPARE(h.label("ledCountValue"), "1034");
    QCOMPARE(h.label("channelCountValue"), "3102");
    h.spin("bottomCenterPaddingSpin")->setValue(40);
    QCOMPARE(h.label("ledCountValue"), "1034");
    for (const char *name : {"ledsLeftSpin", "ledsRightSpin", "ledsBottomLeftSpin", "ledsBottomRightSpin"})
        h.spin(name)->setValue(1000);
    QCOMPARE(h.label("ledCountValue"), "5000");
    QCOMPARE(h.label("channelCountValue"), "15000");
}

void TestMainWindow::magicWord()
{
    Harness h;
    h.open();
    QLineEdit *prefix = h.edit("prefixEdit");
    h.field<QCheckBox>("useMagicWordCheck")->setChecked(true);
    QCOMPARE(prefix->text(), "41 64 61 00 31 64"); // 50 LEDs

    h.edit("magicWordEdit")->setText("ab");
    QCOMPARE(prefix->text(), "41 64 61 00 31 64"); // the word alone changes nothing
    prefix->setText("typed");
    h.spin("bottomCenterPaddingSpin")->setValue(3); // any layout change recomputes
    QCOMPARE(prefix->text(), "61 62 00 31 64");

    h.field<QCheckBox>("useMagicWordCheck")->setChecked(false);
    h.spin("ledsTopSpin")->setValue(0);
    QCOMPARE(prefix->text(), "61 62 00 31 64"); // unchecking leaves the last header
}

void TestMainWindow::closingSavesAndResetRestores()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    h.spin("ledsTopSpin")->setValue(3);
    h.field<QRadioButton>("clockwiseButton")->click();
    w.close();
    QCOMPARE(h.errors, QStringList());
    const Settings saved = parseSettings(TestFixtures::readFile(h.settingsPath()));
    QCOMPARE(saved.ledsTop, 3);
    QVERIFY(saved.clockwise);

    h.field<QPushButton>("resetButton")->click();
    QVERIFY(!QFile::exists(h.settingsPath()));
    QCOMPARE(w.settings(), Settings());
    QVERIFY(h.field<QLabel>("counterClockwiseArrow")->isVisibleTo(&w));
    QCOMPARE(h.label("ledCountValue"), "50");
}

void TestMainWindow::failedSaveIsShown()
{
    Harness h;
    MainWindow &w = h.open("[LEDsettings]\nLEDs_Top=3\n");
    w.show();
    {
        const TestFixtures::LockedPath lock(h.dir.path());
        if (!lock.locked())
            QSKIP("this file system cannot make a folder refuse writes");
        w.close();
    }
    QCOMPARE(h.errors.size(), 1);
    QVERIFY2(h.errors.front().contains(h.settingsPath()), qPrintable(h.errors.front()));
    QCOMPARE(TestFixtures::readFile(h.settingsPath()), QByteArray("[LEDsettings]\nLEDs_Top=3\n"));
}

// The settings file follows the window soon after a change, so the command line sees what the
// window shows; opening the window or resetting it writes nothing.
void TestMainWindow::changesAreStoredSoon()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(!w.document()->storePending());
    QVERIFY(!QFile::exists(h.settingsPath()));
    h.spin("ledsTopSpin")->setValue(5);
    h.spin("ledsTopSpin")->setValue(6);
    QTRY_COMPARE(parseSettings(TestFixtures::readFile(h.settingsPath())).ledsTop, 6);
    h.previewAction("Show LED Numbers")->trigger();
    QTRY_VERIFY(storedWindow(h.settingsPath()).ledNumbers);

    h.field<QPushButton>("resetButton")->click();
    QVERIFY(!w.document()->storePending());
    QVERIFY(!QFile::exists(h.settingsPath()));
    h.field<QPushButton>("undoResetButton")->click();
    QTRY_COMPARE(parseSettings(TestFixtures::readFile(h.settingsPath())).ledsTop, 6);

    // A folder that refuses the file is told once, not at every change.
    {
        const TestFixtures::LockedPath lock(h.dir.path());
        if (!lock.locked())
            QSKIP("this file system cannot make a folder refuse writes");
        QFile::remove(h.settingsPath());
        h.spin("ledsTopSpin")->setValue(7);
        QTRY_COMPARE(h.errors.size(), 1);
        h.spin("ledsTopSpin")->setValue(8);
        QVERIFY(w.document()->storePending());
        QTRY_VERIFY(!w.document()->storePending()); // the store was tried, and failed again
        QCOMPARE(h.errors.size(), 1);
    }
}

// An accidental reset is one click (or Ctrl+Z) away from being undone, until the next edit.
void TestMainWindow::resetCanBeUndone()
{
    Harness h;
    MainWindow &w = h.open("[LEDsettings]\nLEDs_Top=3\nName=Den\nDecimalSeparator=,\n");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    h.field<QRadioButton>("clockwiseButton")->click();
    const Settings before = w.settings();
    auto *notice = h.field<QWidget>("resetNotice");
    QVERIFY(!notice->isVisible());

    h.field<QPushButton>("resetButton")->click();
    QCOMPARE(w.settings(), Settings());
    QVERIFY(notice->isVisible());
    auto *undo = h.field<QPushButton>("undoResetButton");
    auto *client = h.field<QWidget>("client"); // the whole window, scrolled or not
    const QPoint centre = undo->mapTo(client, undo->rect().center());
    QCOMPARE(client->childAt(centre), static_cast<QWidget *>(undo)); // no control drawn over it
    QTest::mouseClick(client->childAt(centre), Qt::LeftButton);
    QCOMPARE(w.settings(), before);
    QCOMPARE(h.spin("ledsTopSpin")->value(), 3);
    QCOMPARE(h.edit("redGammaEdit")->text(), "1,0");
    QVERIFY(h.field<QRadioButton>("commaButton")->isChecked());
    QVERIFY(h.field<QLabel>("clockwiseArrow")->isVisibleTo(&w));
    QCOMPARE(h.label("ledCountValue"), "37");
    auto *redo = h.field<QPushButton>("redoButton");
    QVERIFY(notice->isVisible() && !undo->isVisible() && redo->isVisible());
    QCOMPARE(h.label("resetNoticeText"), "Undone: All fields are back to default.");
    redo->click();
    QCOMPARE(w.settings(), Settings());
    QVERIFY(undo->isVisible() && !redo->isVisible());

    // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) step through whole-record changes wherever the focus
    // is, a text field included; two steps back are two presses.
    QLineEdit *name = h.edit("deviceNameEdit");
    name->setFocus();
    const Settings reset = w.settings();
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), before);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.settings(), reset);
    auto *slider = w.colourMatchPanel()->findChild<QSlider *>("temperatureSlider");
    slider->setValue(3000); // a second change on top, one step however far the slider went
    slider->setValue(2500);
    const Settings warm = w.settings();
    QCOMPARE(h.label("resetNoticeText"), "Temperature 2500 K.");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), reset);
    QCOMPARE(undo->toolTip(), "Undo: All fields are back to default. (Ctrl+Z)");
    QCOMPARE(redo->toolTip(), "Redo: Temperature 2500 K. (Ctrl+Shift+Z)");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), before);
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.settings(), warm);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), before);

    h.field<QPushButton>("resetButton")->click();
    QTest::keyClicks(name, "x"); // typing: the field's own undo takes Ctrl+Z from here
    QVERIFY(!notice->isVisible());
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), Settings());

    // An edit after the reset is a step of its own: the reset stays a step further back.
    h.spin("ledsTopSpin")->setValue(9);
    const Settings typed = w.settings();
    h.field<QPushButton>("resetButton")->click();
    h.spin("ledsLeftSpin")->setValue(4);
    QVERIFY(!notice->isVisible());
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), Settings());
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), typed);
    QCOMPARE(h.errors, QStringList());
}

void TestMainWindow::keyboard()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(h.proposals.size(), 1);
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(h.pages.size(), 1);
    QCOMPARE(h.pages.front().fileName(), "instructions.html");

    // Return on a focused push button presses it.
    auto *create = h.field<QWidget>("createConfigButton");
    create->setFocus();
    QTest::keyClick(create, Qt::Key_Return);
    QCOMPARE(h.proposals.size(), 2);
    h.spin("ledsTopSpin")->setValue(2);
    auto *reset = h.field<QWidget>("resetButton");
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Enter);
    QCOMPARE(w.settings().ledsTop, 16);

    h.spin("ledsTopSpin")->setValue(7);
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
    QCOMPARE(parseSettings(TestFixtures::readFile(h.settingsPath())).ledsTop, 7);
}

// Scrolling the window over a count must not change it; a focused count takes the wheel.
void TestMainWindow::wheelNeedsFocus()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto wheel = [](QWidget *target) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    QSpinBox *left = h.spin("ledsLeftSpin");
    auto *baud = h.field<QComboBox>("baudrateCombo");
    h.edit("deviceNameEdit")->setFocus();
    wheel(left);
    wheel(baud);
    QCOMPARE(left->value(), 9);
    QCOMPARE(baud->currentText(), "115200");
    left->setFocus();
    wheel(left);
    QCOMPARE(left->value(), 8);
}

// The field table and the form agree: every field has a control of its kind.
void TestMainWindow::everyFieldHasItsControl()
{
    Harness h;
    MainWindow &w = h.open();
    QSet<QByteArray> keys;
    for (const Field &field : settingsFields()) {
        keys.insert(QByteArray(field.storedKey).toLower());
        const FieldBinding &binding = bindingOf(field);
        QWidget *control = w.findChild<QWidget *>(QLatin1String(binding.control));
        QVERIFY2(control, binding.control);
        switch (field.kind) {
        case FieldKind::WholeNumber:
            QVERIFY2(qobject_cast<QSpinBox *>(control), binding.control);
            break;
        case FieldKind::Fraction:
        case FieldKind::Text:
            QVERIFY2(qobject_cast<QLineEdit *>(control), binding.control);
            break;
        case FieldKind::Choice:
            QVERIFY2(qobject_cast<QComboBox *>(control), binding.control);
            break;
        case FieldKind::Flag:
        case FieldKind::Separator:
            QVERIFY2(qobject_cast<QAbstractButton *>(control), binding.control);
            if (binding.otherControl)
                QVERIFY2(w.findChild<QRadioButton *>(QLatin1String(binding.otherControl)), binding.otherControl);
            break;
        }
    }
    QCOMPARE(keys.size(), qsizetype(settingsFields().size()));
    QCOMPARE(keys.size(), 39);
}

// The overlay, the arrows and the START marker stand where the television area says, relative to
// the picture: the window shows what tessaro-cli preview draws.
void TestMainWindow::televisionAreaFollowsThePicture()
{
    Harness h;
    MainWindow &w = h.open();
    const QPoint picture = h.field<QLabel>("televisionPicture")->pos();
    QCOMPARE(h.field<QWidget>("previewCanvas")->geometry(), Television.overlay.translated(picture));
    QCOMPARE(h.field<QLabel>("clockwiseArrow")->pos(), picture + Television.clockwiseArrow);
    QCOMPARE(h.field<QLabel>("counterClockwiseArrow")->pos(), picture + Television.counterClockwiseArrow);
    for (bool clockwise : {false, true}) {
        h.field<QRadioButton>(clockwise ? "clockwiseButton" : "counterClockwiseButton")->click();
        const PreviewPlan plan = planPreview(w.settings(), Television.previewGeometry());
        QCOMPARE(h.field<QLabel>("startMarker")->pos(), picture + Television.overlay.topLeft() + plan.marker.position);
    }
}

void TestMainWindow::problemsAsTheyArise_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("focused");

    QTest::addRow("comma layout") << QByteArray("[LEDsettings]\nDecimalSeparator=,\n") << "depthRowsEdit" << "12,5"
                                  << ": the daemon will not start"
                                  << "Decimal Separator: LED start1, hscan 43,8 50: the daemon reads numbers with a "
                                     "period and refuses this line; choose Force Period"
                                  << "periodButton";
    // An emptied device field is left out of the file, never written as 0.
    QTest::addRow("emptied interval") << QByteArray() << "intervalEdit" << ""
                                      << "1 error: the daemon will not start"
                                      << "Interval: device \"AmbiLight\" has no interval, which a momo device needs"
                                      << "intervalEdit";
    QTest::addRow("blank in the name") << QByteArray() << "deviceNameEdit" << "Living Room"
                                       << "1 error, 1 warning: the daemon will not start"
                                       << "Name Living Room: the daemon takes only the first word, so this device is "
                                          "called \"Living\""
                                       << "deviceNameEdit";
    QTest::addRow("red adjust 1.5") << QByteArray() << "redAdjustEdit" << "1.5"
                                    << "1 error: the daemon will not start"
                                    << "Red Adjust 1.5: the daemon accepts 0 to 1 and will not start"
                                    << "redAdjustEdit";
    QTest::addRow("green gamma 0") << QByteArray() << "greenGammaEdit" << "0"
                                   << "1 warning: the daemon starts"
                                   << "Green Gamma 0:"
                                   << "greenGammaEdit";
    // A type only a daemon built with its library runs: the verdict says so, as check does.
    QTest::addRow("lightpack") << QByteArray() << "deviceTypeCombo" << "lightpack"
                               << ": the daemon starts if built with its device's library"
                               << "Type: type lightpack: only a daemon built with the lightpack library runs it"
                               << "deviceTypeCombo";
}

// Every edit is judged by the daemon's rules: the indicator counts, its list speaks of fields,
// and choosing an entry goes to the field.
void TestMainWindow::problemsAsTheyArise()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(QString, edit);
    QFETCH(QString, button);
    QFETCH(QString, problem);
    QFETCH(QString, focused);
    Harness h;
    MainWindow &w = h.open(file);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *indicator = h.field<QToolButton>("problemsButton");
    QCOMPARE(indicator->isVisible(), !file.isEmpty()); // the first run's settings are fine
    h.errors.clear();
    if (auto *combo = w.findChild<QComboBox *>(field))
        combo->setCurrentText(edit);
    else
        h.edit(field.toLatin1().constData())->setText(edit);
    QTRY_VERIFY(indicator->isVisible()); // once the typing pauses
    // The field is marked where it is: an error otherwise than a warning.
    const QString mark = button.endsWith("will not start") ? QStringLiteral("error") : QStringLiteral("warning");
    QCOMPARE(h.field<QWidget>(focused.toLatin1().constData())->property("problem").toString(), mark);
    QVERIFY(h.field<QWidget>(focused.toLatin1().constData())->styleSheet().contains(mark == "error" ? "#F9D6D5" : "#FFF0B8"));
    if (focused != "deviceTypeCombo")
        QCOMPARE(h.field<QWidget>("deviceTypeCombo")->property("problem").toString(), QString());
    const QString shown = indicator->text().replace(u'\n', u' ');
    QVERIFY2(shown.endsWith(button), qPrintable(shown));
    QVERIFY2(w.problems().front().text.startsWith(problem), qPrintable(w.problems().front().text));
    // The focus shows on the indicator, and the list opens within the window, each entry whole;
    // Return goes to the entry's field.
    h.edit("deviceNameEdit")->setFocus();
    const QImage unfocused = indicator->grab().toImage();
    indicator->setFocus();
    QVERIFY(indicator->grab().toImage() != unfocused);
    QTest::keyClick(indicator, Qt::Key_Space);
    auto *list = h.field<QListWidget>("problemsList");
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->count(), int(w.problems().size()));
    QVERIFY2(list->item(0)->text().startsWith(problem), qPrintable(list->item(0)->text()));
    const QRect window(w.mapToGlobal(QPoint(0, 0)), w.size());
    QVERIFY(window.contains(QRect(list->window()->pos(), list->window()->size())));
    QVERIFY(list->item(0)->sizeHint().height() > list->fontMetrics().height());
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void TestMainWindow::problemsFollowEveryChange_data()
{
    QTest::addColumn<QString>("change");
    for (const Field &field : settingsFields())
        QTest::newRow(field.storedKey) << QString::fromLatin1(field.storedKey);
    QTest::newRow("reset") << "reset";
    QTest::newRow("undo") << "undo";
    QTest::newRow("from TV size") << "tv";
}

// Whatever changes the record changes the indicator: it never shows what an earlier state of the
// settings gave. A stale list is planted before each kind of change.
void TestMainWindow::problemsFollowEveryChange()
{
    QFETCH(QString, change);
    Harness h;
    MainWindow &w = h.open("[LEDsettings]\nLEDs_Top=7\n");
    auto *indicator = w.findChild<ProblemsButton *>("problemsIndicator");
    QVERIFY(indicator);
    h.tvSize = [](TvSizeDialog &dialog) {
        dialog.findChild<QLineEdit *>("diagonalEdit")->setText("40");
        return true;
    };
    if (change == "undo")
        h.field<QPushButton>("resetButton")->click();
    indicator->showProblems({{Finding::Severity::Error, QStringLiteral("stale"), QString(), 0}}, false, 0);

    const Settings before = w.settings();
    if (change == "reset" || change == "undo") {
        h.field<QPushButton>(change == "reset" ? "resetButton" : "undoResetButton")->click();
    } else if (change == "tv") {
        h.field<QPushButton>("ledCountsFromTvButton")->click();
    } else {
        const auto field = std::find_if(settingsFields().begin(), settingsFields().end(),
                                        [&](const Field &f) { return change == QLatin1String(f.storedKey); });
        const FieldBinding &binding = bindingOf(*field);
        QWidget *control = h.field<QWidget>(binding.control);
        if (auto *spin = qobject_cast<QSpinBox *>(control)) {
            spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            edit->setText(field->kind == FieldKind::Fraction ? (edit->text().startsWith("0") ? "1.5" : "0.5")
                                                              : edit->text() + "x");
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            if (combo->isEditable())
                combo->setEditText(combo->currentText() + "1");
            else
                combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            if (button->isChecked() && binding.otherControl)
                button = h.field<QAbstractButton>(binding.otherControl);
            button->click();
        }
    }
    QVERIFY2(!(w.settings() == before), "the change changed nothing");
    const auto text = buildConfigText(w.settings(), QDateTime::currentDateTime());
    QVERIFY(text);
    QStringList expected;
    for (const Problem &problem : problemsInWindowTerms(checkConfiguration(*text)))
        expected << problem.text;
    QStringList shown;
    for (const Problem &problem : w.problems())
        shown << problem.text;
    QCOMPARE(shown, expected);
}

void TestMainWindow::createConfigWithErrorsAsks()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    h.edit("intervalEdit")->clear();
    h.answer = h.dir.filePath("vantorix.conf");
    h.writeAnyway = false; // Cancel, the default
    w.createConfig();
    QCOMPARE(h.refusals.size(), 1);
    QCOMPARE(h.proposals, QStringList()); // asked before the file is chosen
    QVERIFY2(h.refusals.front().front().startsWith("Interval: device \"AmbiLight\" has no interval"),
             qPrintable(h.refusals.front().join(u'\n')));
    QVERIFY(!QFile::exists(h.answer));

    h.writeAnyway = true;
    w.createConfig();
    QVERIFY(QFile::exists(h.answer));
    auto *written = h.field<QLabel>("writtenNotice");
    QVERIFY(written->isVisible());
    QVERIFY(written->text().contains(QDir::toNativeSeparators(h.answer)));
    QVERIFY(written->text().contains("/etc/vantorix.conf"));
    QVERIFY(!h.field<QToolButton>("problemsButton")->isVisible());
    h.edit("openDelayEdit")->setText("5"); // the next edit brings the indicator back
    QVERIFY(!written->isVisible());
    QCOMPARE(h.errors, QStringList());
}

void TestMainWindow::oversizedSettingsFileIsLeftAlone()
{
    Harness h;
    const QByteArray huge = "[LEDsettings]\nLEDs_Top=3\n;" + QByteArray(2 * 1024 * 1024, 'x');
    MainWindow &w = h.open(huge);
    QCOMPARE(h.errors, QStringList{h.settingsPath() + " is larger than 1 MiB: not a Tessaro settings file"});
    QCOMPARE(w.settings(), Settings());
    w.show();
    w.close();
    QCOMPARE(h.errors.size(), 2);
    QCOMPARE(TestFixtures::readFile(h.settingsPath()), huge);
}

void TestMainWindow::pastedLineBreaksStayOnOneLine_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"deviceNameEdit", "outputDeviceCombo", "prefixEdit", "threadPriorityEdit", "magicWordEdit", "intervalEdit"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

// A paste must not add sections to either file: the text arrives as one line.
void TestMainWindow::pastedLineBreaksStayOnOneLine()
{
    QFETCH(QString, field);
    Harness h;
    MainWindow &w = h.open();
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
    w.createConfig();
    w.close();
    QCOMPARE(h.errors, QStringList());
    const QByteArray config = TestFixtures::readFile(h.answer);
    QCOMPARE(config.count("\n[light]\n"), 50);
    QCOMPARE(config.count("\n[global]\n"), 1);
    const QByteArray settings = TestFixtures::readFile(h.settingsPath());
    // The two section headers and the pasted text's two brackets.
    QCOMPARE(settings.count('['), 4);
    QCOMPARE(settings.count('\n'), 40 + 13); // and [Window] after a blank line, with its 11 keys
}

void TestMainWindow::createConfigWritesTheFile()
{
    Harness h;
    MainWindow &w = h.open();
    const Settings a = TestFixtures::exampleA();
    h.spin("ledsTopSpin")->setValue(a.ledsTop);
    h.spin("ledsLeftSpin")->setValue(a.ledsLeft);
    h.spin("ledsRightSpin")->setValue(a.ledsRight);
    h.spin("ledsBottomLeftSpin")->setValue(a.ledsBottomLeft);
    h.spin("ledsBottomRightSpin")->setValue(a.ledsBottomRight);
    h.spin("bottomCenterPaddingSpin")->setValue(a.bottomCenterPadding);
    h.edit("borderMarginLeftRightEdit")->setText(a.borderMarginLeftRight);
    h.edit("borderMarginTopBottomEdit")->setText(a.borderMarginTopBottom);
    h.edit("cornerPaddingColumnsEdit")->setText(a.cornerPaddingColumns);
    h.edit("cornerPaddingRowsEdit")->setText(a.cornerPaddingRows);
    h.edit("depthRowsEdit")->setText(a.depthRows);
    h.edit("depthColumnsEdit")->setText(a.depthColumns);
    h.edit("deviceNameEdit")->setText(a.deviceName);

    h.answer.clear(); // cancel first: nothing happens
    w.createConfig();
    h.answer = h.dir.filePath("living-room.conf");
    w.createConfig();
    QCOMPARE(h.errors, QStringList());
    QCOMPARE(withoutDateLine(TestFixtures::readFile(h.answer)),
             withoutDateLine(TestFixtures::readFile(TestFixtures::dataPath("example-a-ccw.conf"))));
    QCOMPARE(h.proposals, (QStringList{"vantorix.conf", "vantorix.conf"}));
    QCOMPARE(w.proposedConfigFile(), h.answer);
}

void TestMainWindow::createConfigBadFieldWritesNothing()
{
    Harness h;
    MainWindow &w = h.open();
    h.edit("greenAdjustEdit")->setText("1.5.");
    h.answer = h.dir.filePath("vantorix.conf");
    w.createConfig();
    QCOMPARE(h.errors, QStringList{"\"1.5.\" is an invalid float"});
    QVERIFY(!QFile::exists(h.answer));
}

void TestMainWindow::createConfigFailedWrite()
{
    Harness h;
    MainWindow &w = h.open();
    h.answer = h.dir.path(); // a folder, not a file
    w.createConfig();
    QCOMPARE(h.errors.size(), 1);
    QVERIFY2(h.errors.front().contains(h.dir.path()), qPrintable(h.errors.front()));
}

void TestMainWindow::links()
{
    Harness h;
    h.open();
    // Each link names its page; activating it opens that page of the shipped help.
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (const char *name : {"aboutLink", "instructionsLink", "vantorixProjectLink", "vantorixConfigLink"}) {
        QLabel *link = h.field<QLabel>(name);
        QCOMPARE(link->focusPolicy(), Qt::StrongFocus);
        Q_EMIT link->linkActivated(href.match(link->text()).captured(1));
    }
    QStringList opened;
    for (const QUrl &page : std::as_const(h.pages))
        opened << page.fileName();
    QCOMPARE(opened, (QStringList{"index.html", "instructions.html", "vantorix.html", "vantorix-config.html"}));
    for (const QUrl &page : std::as_const(h.pages)) {
        QVERIFY(page.isLocalFile());
        QVERIFY2(QFile::exists(page.toLocalFile()), qPrintable(page.toLocalFile()));
    }
    // The guide has a picture of the real window for each of its tasks, in every language.
    const QString guide = QString::fromUtf8(TestFixtures::readFile(QStringLiteral(TESSARO_DOCS "/instructions.html")));
    const QRegularExpression shot(QStringLiteral("data-shot=\"([a-z-]+)\""));
    QStringList shots;
    for (const QRegularExpressionMatch &match : shot.globalMatch(guide))
        shots << match.captured(1);
    QCOMPARE(shots.size(), 12);
    // Every language of the list has its pictures and its place in the guide's language bar.
    const QRegularExpression offered(QStringLiteral("data-lang=\"([a-z]+)\""));
    QStringList bar;
    for (const QRegularExpressionMatch &match : offered.globalMatch(guide))
        bar << match.captured(1);
    QCOMPARE(bar, windowLanguages());
    for (const QString &language : windowLanguages()) {
        for (const QString &name : std::as_const(shots)) {
            const QString picture = QStringLiteral(TESSARO_DOCS "/guide/%1/%2.png").arg(language, name);
            QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
        }
    }
    QVERIFY(h.pages.front().query().startsWith("lang=")); // the pictures in the window's language

    // No browser: the window says where the page is.
    h.browser = false;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    QTest::keyClick(h.window.get(), Qt::Key_F1);
    QCOMPARE(h.pages.last().fileName(), "instructions.html");
    QVERIFY2(h.label("writtenNotice").startsWith("No browser opened the help page: open "), qPrintable(h.label("writtenNotice")));
    QVERIFY(h.field<QLabel>("writtenNotice")->toolTip().contains(h.pages.last().toLocalFile()));
}

void TestMainWindow::badPreviewFieldShowsMessage()
{
    Harness h;
    h.open();
    h.edit("depthRowsEdit")->setText(".");
    QCOMPARE(h.errors, QStringList{"\".\" is an invalid float"});
    QCOMPARE(h.label("ledCountValue"), "50"); // the counts were still refreshed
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
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize screen = w.screen()->availableSize();
    QVERIFY(w.width() <= screen.width() && w.height() <= screen.height());
    auto *scroll = h.field<QScrollArea>("scrollArea");
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(w.maximumSize(), QSize(1182, 761));
    // The counts and Create Config stay in sight, in the bar below the scrolled design.
    auto *create = h.field<QToolButton>("createConfigButton");
    const QWidget *bar = h.field<QWidget>("compactBar");
    QVERIFY(bar->isVisible());
    for (const char *name : {"ledCountValue", "channelCountValue", "createConfigButton"}) {
        const QWidget *widget = h.field<QWidget>(name);
        QCOMPARE(widget->parentWidget(), bar);
        QVERIFY2(w.rect().contains(QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size())), name);
    }
    // Where the design fits, they are back in their places.
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.resize(1182, 761);
    QTRY_VERIFY(!bar->isVisible());
    QCOMPARE(create->parentWidget(), h.field<QWidget>("client"));
    QCOMPARE(create->geometry(), QRect(1052, 523, 116, 93));
    QCOMPARE(create->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(h.field<QWidget>("ledCountValue")->geometry(), QRect(104, 566, 90, 24));
}

// Tab walks the window as it reads: every control once; inside a group, row by row as its layout
// places them; and the groups above the picture, left of it, right of it, then below it.
// On a HiDPI screen (QT_SCALE_FACTOR 1.5 or 2 in the runs of this test) every picture of the
// window has the screen's resolution, and every part stands where it stands at scale 1.
void TestMainWindow::sharpOnEveryScreen()
{
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = w.devicePixelRatioF();
    const QImage &overlay = h.canvas()->image();
    QCOMPARE(overlay.devicePixelRatio(), ratio);
    QCOMPARE(overlay.size(), h.canvas()->size() * ratio);
    for (const char *name : {"televisionPicture", "clockwiseArrow", "startMarker"}) {
        const QPixmap picture = h.field<QLabel>(name)->pixmap();
        QCOMPARE(picture.devicePixelRatio(), ratio);
    }
    auto *create = h.field<QToolButton>("createConfigButton");
    QCOMPARE(create->icon().pixmap(create->iconSize(), ratio).size(), create->iconSize() * ratio);
    w.colourMatchPanel()->show();
    auto *white = w.colourMatchPanel()->findChild<QPushButton *>("testColour_white");
    QCOMPARE(white->icon().pixmap(white->iconSize(), ratio).size(), white->iconSize() * ratio);
    // Every cell where it stands at scale 1: the right column's outline at its place times the
    // ratio, its inside the TV's picture.
    const PreviewPlan plan = planPreview(w.settings(), Television.previewGeometry());
    const auto right = std::find_if(plan.cells.begin(), plan.cells.end(), [](const PreviewCell &cell) {
        return cell.kind == CellKind::Column && cell.x1 > 388 && cell.y1 > 150 && cell.y2 < 350;
    });
    QVERIFY(right != plan.cells.end());
    const int middle = int((right->y1 + right->y2) / 2 * ratio);
    QCOMPARE(overlay.pixel(int(right->x1 * ratio), middle), ColumnOutline);
    QCOMPARE(overlay.pixel(int((right->x2 + 1) * ratio) - 1, middle), ColumnOutline);
    QVERIFY(overlay.pixel(int((right->x1 + right->x2) / 2 * ratio), middle) != ColumnOutline);
    // Where the parts stand is the design's, in the window's own units, at any scale.
    QCOMPARE(w.preview()->geometry(), QRect(202, 56, 776, 504));
    QCOMPARE(h.field<QWidget>("client")->size(), QSize(1182, 761));
}

void TestMainWindow::tabOrder()
{
    Harness h;
    MainWindow &w = h.open();
    auto takesTab = [&w](QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&w)
            && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
            && !qobject_cast<QComboBox *>(widget->parentWidget());
    };
    QList<QWidget *> chain;
    QWidget *widget = h.field<QWidget>("vantorixConfigLink");
    for (int i = 0; i < 400; ++i, widget = widget->nextInFocusChain()) {
        if (takesTab(widget) && !chain.contains(widget))
            chain << widget;
    }
    const QList<QWidget *> all = w.findChildren<QWidget *>();
    QCOMPARE(chain.size(), std::count_if(all.begin(), all.end(), takesTab));
    QVERIFY(!chain.contains(h.field<QWidget>("stripStatusArea"))); // the status is read, not visited
    for (QGroupBox *group : w.findChildren<QGroupBox *>()) {
        QList<QWidget *> inGroup;
        for (QWidget *control : chain) {
            if (group->isAncestorOf(control))
                inGroup << control;
        }
        QList<QWidget *> byRows = inGroup;
        std::stable_sort(byRows.begin(), byRows.end(), [group](QWidget *a, QWidget *b) {
            const QPoint pa = a->mapTo(group, QPoint(0, 0));
            const QPoint pb = b->mapTo(group, QPoint(0, 0));
            // Columns of a group (the device's) are read one after the other.
            const int columnA = pa.x() / 240;
            const int columnB = pb.x() / 240;
            return group->objectName() == "deviceGroup" && columnA != columnB ? columnA < columnB
                : pa.y() / 20 != pb.y() / 20                               ? pa.y() < pb.y()
                                                                           : pa.x() < pb.x();
        });
        QCOMPARE(inGroup, byRows);
    }
    auto at = [&](const char *name) { return chain.indexOf(h.field<QWidget>(name)); };
    const char *reading[] = {"vantorixConfigLink", "vantorixProjectLink", "ledsTopSpin", "startOffsetSpin",
                             "aboutLink", "instructionsLink", "clockwiseButton",
                             "ledsLeftSpin",       "stripForwardButton", "previewCanvas", "cornerPaddingColumnsEdit", "commaButton",
                             "ledsBottomLeftSpin", "createConfigButton", "deviceNameEdit", "blueBlacklevelEdit"};
    for (size_t i = 1; i < std::size(reading); ++i)
        QVERIFY2(at(reading[i - 1]) < at(reading[i]), reading[i]);

    // The links let Tab and Shift+Tab through, both ways.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const char *name : {"instructionsLink", "vantorixProjectLink"}) {
        for (Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
            QWidget *link = h.field<QWidget>(name);
            link->setFocus(Qt::TabFocusReason);
            QTest::keyClick(link, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(QApplication::focusWidget() != link, name);
        }
    }
}

// The preview takes the focus like any control, and the keys walk the picked LED along the strip.
void TestMainWindow::pickingLedsByKeyboard()
{
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    QList<int> picked;
    connect(w.preview(), &PreviewWidget::selectionChanged, [&picked](int led) { picked << led; });
    PreviewCanvas *canvas = h.canvas();
    QVERIFY(canvas->focusPolicy() & Qt::TabFocus);
    const int last = w.settings().ledsTop + w.settings().ledsLeft + w.settings().ledsRight + w.settings().ledsBottomLeft
                   + w.settings().ledsBottomRight - 1;
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_End,
                        Qt::Key_Right, Qt::Key_Home})
        QTest::keyClick(canvas, key);
    QCOMPARE(picked, (QList<int>{0, 1, 2, 1, 0, last, 0}));
    QCOMPARE(w.preview()->selectedLed(), 0);
}

// Where the strip starts: typed, chosen at a corner, or "Start Here" on a LED of the preview.
void TestMainWindow::startAnywhere()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSpinBox *offset = h.spin("startOffsetSpin");
    // The hint of the bottom row's cell of a light.
    auto hintOf = [&w](const QString &name) {
        for (int x = 0; x < 774; x += 4) {
            const QString hint = w.preview()->hintAt({x, 455});
            if (hint.contains(" · " + name + " · "))
                return hint;
        }
        return QString();
    };
    const QPoint atTheGap = h.field<QLabel>("startMarker")->pos();
    offset->setValue(3);
    QCOMPARE(w.settings().startOffset, 3);
    QVERIFY(h.field<QLabel>("startMarker")->pos() != atTheGap);
    QVERIFY2(hintOf("start1").startsWith("LED 48 · "), qPrintable(hintOf("start1"))); // the gap's LED, now the 48th
    QCOMPARE(h.label("startInForceLabel"), QString());

    auto *corners = h.field<QToolButton>("stripStartButton");
    for (QAction *action : corners->menu()->actions()) {
        if (action->text() == "Top Right Corner")
            action->trigger();
    }
    QCOMPARE(w.settings().startOffset, 8 + 9); // counter-clockwise: the bottom start, then the right side
    QVERIFY2(hintOf("start1").startsWith("LED 34 · "), qPrintable(hintOf("start1")));

    // Start Here on the LED under the pointer: the tenth top LED from the right.
    PreviewCanvas *canvas = h.canvas();
    const QString hint = w.preview()->hintAt({400, 10});
    QVERIFY2(hint.startsWith("LED "), qPrintable(hint));
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith("Start Here"))
                action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {400, 10}, canvas->mapToGlobal(QPoint(400, 10)));
    QApplication::sendEvent(canvas, &event);
    QVERIFY2(w.preview()->hintAt({400, 10}).startsWith("LED 1 · "), qPrintable(w.preview()->hintAt({400, 10})));

    // An offset past the strip's end wraps round, and says where it comes to.
    offset->setValue(60);
    QCOMPARE(h.label("startInForceLabel"), "→ 10");
    QVERIFY(h.field<QLabel>("startInForceLabel")->toolTip().contains("comes to LED 10"));
    w.close();
    QCOMPARE(parseSettings(TestFixtures::readFile(h.settingsPath())).startOffset, 60);
    QCOMPARE(h.errors, QStringList());
}

// A first start says where to begin; the first edit takes the hint away for good.
void TestMainWindow::firstRunHint()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    auto *hint = h.field<QLabel>("firstRunHint");
    QVERIFY(hint->isVisible());
    QVERIFY(hint->text().startsWith("Start with From TV size…"));
    h.spin("ledsTopSpin")->setValue(20);
    QVERIFY(!hint->isVisible());
    w.close();
    h.open().show();
    QVERIFY(!h.field<QLabel>("firstRunHint")->isVisible());
}

// Hints over the cells, picking a LED by a click, and letting it go again.
void TestMainWindow::inspectingLeds()
{
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.preview()->hintAt({450, 420}), "LED 1 · start1 · channels 1–3 · hscan 38.9–44.4 % · vscan 85–100 %");
    QCOMPARE(w.preview()->hintAt({360, 440}), "Bottom gap · holds no LED");
    // The top-left corner: the top row covers the column; counter-clockwise it ends there.
    QCOMPARE(w.preview()->hintAt({10, 10}), "LED 33 · top16 · channels 97–99 · hscan 93.8–100 % · vscan 0–15 %");
    QCOMPARE(w.preview()->hintAt({400, 200}), QString());
    QHelpEvent help(QEvent::ToolTip, {450, 420}, h.canvas()->mapToGlobal(QPoint(450, 420)));
    QApplication::sendEvent(h.canvas(), &help);
    QVERIFY2(QToolTip::text().startsWith("LED 1 · start1"), qPrintable(QToolTip::text()));
    QToolTip::hideText();

    const QImage before = h.canvas()->image();
    QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, {450, 420});
    QCOMPARE(w.preview()->selectedLed(), 0);
    QCOMPARE(h.canvas()->image().pixel(430, 420), SelectionOutline); // the start cell's left edge
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.preview()->selectedLed(), NoLed);
    QCOMPARE(h.canvas()->image(), before);

    const int fourthOfLeftColumn = 8 + 9 + 16 + 3; // counter-clockwise the column runs down
    QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, {10, 200});
    QCOMPARE(w.preview()->selectedLed(), fourthOfLeftColumn);
    QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, {400, 200}); // beside every LED
    QCOMPARE(w.preview()->selectedLed(), NoLed);
    QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, {10, 200});
    h.spin("ledsLeftSpin")->setValue(2); // the strip still has a LED of that number
    QCOMPARE(w.preview()->selectedLed(), fourthOfLeftColumn);
    h.spin("ledsTopSpin")->setValue(1); // now it has not
    QCOMPARE(w.preview()->selectedLed(), NoLed);
    QCOMPARE(h.errors, QStringList());
}

// The numbers are a choice of the window, kept in a section of its own.
void TestMainWindow::ledNumbersAreRemembered()
{
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    QVERIFY(!w.preview()->ledNumbersShown());
    const QImage without = h.canvas()->image();
    h.previewAction("Show LED Numbers")->trigger();
    QVERIFY(w.preview()->ledNumbersShown());
    QVERIFY(h.canvas()->image() != without);
    w.close();
    const QByteArray stored = TestFixtures::readFile(h.settingsPath());
    QVERIFY2(stored.contains("\n[Window]\nLedNumbers=1\n"), stored);
    QCOMPARE(stored.left(stored.indexOf("[Window]")).count('='), qsizetype(settingsFields().size()));

    MainWindow &again = h.open();
    QVERIFY(again.preview()->ledNumbersShown());
    QVERIFY(h.previewAction("Show LED Numbers")->isChecked());
    h.previewAction("Show LED Numbers")->trigger();
    QCOMPARE(h.canvas()->image(), without);
}

// Save Picture and Copy Picture give what tessaro-cli preview draws from the same settings.
void TestMainWindow::pictureFromTheMenu()
{
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    h.pictureAnswer = h.dir.filePath("window.png");
    h.previewAction("Save Picture…")->trigger();
    QCOMPARE(h.errors, QStringList());
    QVERIFY(h.label("writtenNotice").startsWith("Saved the picture as "));

    // The plain preview is what tessaro-cli draws.
    const QString cliPicture = h.dir.filePath("cli.png");
    QProcess cli;
    cli.start(QStringLiteral(TESSARO_CLI_PATH), {"preview", "--settings", h.settingsPath(), "--output", cliPicture});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QImage plain = QImage(cliPicture).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(QImage(h.pictureAnswer).convertToFormat(QImage::Format_ARGB32), plain);

    // The LED numbers and the picked LED go with it, as the window shows them.
    h.previewAction("Show LED Numbers")->trigger();
    w.preview()->selectAt({450, 420});
    h.previewAction("Save Picture…")->trigger();
    const QImage shown = QImage(h.pictureAnswer).convertToFormat(QImage::Format_ARGB32);
    // The top row, clear of the arrow and the marker, holds the numbers as the canvas shows them.
    const QRect topRow(Television.overlay.topLeft(), QSize(Television.overlay.width(), 40));
    QVERIFY(shown.copy(topRow) != plain.copy(topRow));
    QCOMPARE(shown.copy(topRow), h.canvas()->image().convertToFormat(QImage::Format_ARGB32).copy(topRow));
    h.previewAction("Copy Picture")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32), shown);
    QCOMPARE(h.label("writtenNotice"), "Copied the picture to the clipboard.");

    h.pictureAnswer.clear(); // cancelled: nothing written, nothing said
    QFile::remove(h.dir.filePath("window.png"));
    h.previewAction("Save Picture…")->trigger();
    QVERIFY(!QFile::exists(h.dir.filePath("window.png")));
    QCOMPARE(h.errors, QStringList());

    // A file's own lights: tessaro-cli draws them as the window does.
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/corners.conf"));
    QVERIFY(w.settings().ownLayout);
    w.undo();
    w.redo(); // the opened file's outlines go with an edit, as they do in the window
    h.previewAction("Show LED Numbers")->trigger();
    w.preview()->clearSelection();
    h.pictureAnswer = h.dir.filePath("own.png");
    h.previewAction("Save Picture…")->trigger();
    w.close(); // stores the settings and the file's lights beside them
    cli.start(QStringLiteral(TESSARO_CLI_PATH), {"preview", "--settings", h.settingsPath(), "--output", cliPicture});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QImage(h.pictureAnswer).convertToFormat(QImage::Format_ARGB32),
             QImage(cliPicture).convertToFormat(QImage::Format_ARGB32));
}

// The strip test's group against a fake daemon running the worked example: compare, each mode,
// a layout that no longer matches, and the lights handed back.
void TestMainWindow::stripTestGroup()
{
    const std::vector<LedRow> layout = ledRows(*buildLightList(parseSettings(WorkedExample)));
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    w.show();
    const QString address = QStringLiteral("127.0.0.1:%1").arg(daemon.port());
    h.edit("stripAddressEdit")->setFocus();
    QTest::keyClicks(h.edit("stripAddressEdit"), address);
    auto *led = h.field<QPushButton>("stripLedButton");
    QVERIFY(!led->isEnabled());
    // Greyed until connected, and saying so; Match Colours… waits for the connection too.
    QVERIFY(h.field<QPushButton>("stripFindButton")->toolTip().contains("Connect first"));
    QAction *match = nullptr;
    for (QAction *action : h.canvas()->actions()) {
        if (action->text().startsWith("Match Colours…"))
            match = action;
    }
    QVERIFY(match && !match->isEnabled());
    h.field<QPushButton>("stripConnectButton")->click();
    QTRY_COMPARE(w.stripTestPanel()->status(), "Connected to " + address + ": the daemon runs this layout (50 lights).");
    QCOMPARE(h.field<QPushButton>("stripConnectButton")->text(), "Disconnect");
    QVERIFY(match->isEnabled());
    QVERIFY(!h.field<QPushButton>("stripFindButton")->toolTip().contains("Connect first"));

    led->click(); // nothing picked: the strip's first LED
    QTRY_COMPARE(daemon.colours.value("start1"), "1 0 0");
    QCOMPARE(daemon.priority, 128);
    QCOMPARE(w.preview()->selectedLed(), 0);
    QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, {10, 200}); // the fourth of the left column
    QTRY_COMPARE(daemon.colours.value("left4"), "1 0 0");
    QCOMPARE(daemon.colours.value("start1"), "0 0 0");

    h.field<QPushButton>("stripSidesButton")->click();
    QTRY_COMPARE(daemon.colours.value("start1"), "1 1 1");
    QCOMPARE(daemon.colours.value("left4"), "0 0 1");
    QCOMPARE(daemon.colours.value("top3"), "1 0 0");
    QCOMPARE(daemon.colours.value("right2"), "0 1 0");
    QCOMPARE(daemon.colours.value("end8"), "1 1 0");
    QVERIFY(!led->isChecked());

    QVERIFY(w.stripTestPanel()->status().startsWith("Sides: the first LED white"));
    const int left4 = w.preview()->selectedLed();
    // The preview's cells show what the strip shows: the left column blue, the top red.
    auto shownAt = [&h](QPoint point) { return QColor(h.canvas()->image().pixel(point)); };
    QCOMPARE(shownAt({10, 200}), QColor(Qt::blue));
    QCOMPARE(shownAt({380, 8}), QColor(Qt::red));

    // The walk starts at the picked LED; Pause says it stands and offers to resume.
    QList<int> walked;
    connect(w.stripTestPanel()->stripTest(), &StripTest::walked, [&walked](int index) { walked << index; });
    h.field<QPushButton>("stripWalkButton")->click();
    QCOMPARE(walked.value(0), left4);
    QTRY_VERIFY(w.preview()->selectedLed() > left4);
    auto *pause = h.field<QPushButton>("stripPauseButton");
    pause->click();
    QCOMPARE(pause->text(), "Resume");
    const int paused = w.preview()->selectedLed();
    QCOMPARE(w.stripTestPanel()->status(), QStringLiteral("Walk paused at LED %1 · %2.").arg(paused + 1).arg(layout[size_t(paused)].name));
    QTest::qWait(600);
    QCOMPARE(w.preview()->selectedLed(), paused);
    QCOMPARE(daemon.colours.value(layout[size_t(paused)].name.toUtf8()), "1 0 0");
    h.field<QPushButton>("stripForwardButton")->click();
    QCOMPARE(w.preview()->selectedLed(), paused + 1);
    QTRY_COMPARE(daemon.colours.value(layout[size_t(paused + 1)].name.toUtf8()), "1 0 0");
    QVERIFY2(w.stripTestPanel()->status().startsWith(QStringLiteral("Walk paused at LED %1 · ").arg(paused + 2)),
             qPrintable(w.stripTestPanel()->status()));
    pause->click();
    QCOMPARE(pause->text(), "Pause");
    QVERIFY(w.stripTestPanel()->status().startsWith("Walk: LED "));
    // Leaving the walk for the sides: the status and the outline leave it too.
    h.field<QPushButton>("stripSidesButton")->click();
    QVERIFY(w.stripTestPanel()->status().startsWith("Sides: "));
    QCOMPARE(w.preview()->selectedLed(), left4);
    h.field<QPushButton>("stripSidesButton")->click();
    QCOMPARE(w.stripTestPanel()->status(), "Connected to " + address + ": the daemon runs this layout (50 lights).");
    QVERIFY(shownAt({10, 200}) != QColor(Qt::blue)); // the sides gone, on the strip and the preview

    h.spin("ledsTopSpin")->setValue(15);
    QCOMPARE(w.stripTestPanel()->status(), "Connected to " + address
                                      + ": the daemon runs 50 lights, this layout has 49: write the file and restart "
                                        "the daemon.");

    h.field<QPushButton>("stripConnectButton")->click(); // Disconnect: everything off, the lights handed back
    QTRY_COMPARE(daemon.priority, 255);
    QVERIFY(std::all_of(daemon.colours.begin(), daemon.colours.end(), [](const QByteArray &c) { return c == "0 0 0"; }));
    QCOMPARE(w.stripTestPanel()->status(), "Not connected.");
    QVERIFY(!led->isEnabled());

    // Connected again and lit, the window closes: the strip goes dark; the address is kept.
    h.field<QPushButton>("stripConnectButton")->click();
    QTRY_VERIFY(led->isEnabled());
    led->click();
    QTRY_COMPARE(daemon.priority, 128);
    w.close();
    QTRY_COMPARE(daemon.priority, 255);
    QVERIFY(std::all_of(daemon.colours.begin(), daemon.colours.end(), [](const QByteArray &c) { return c == "0 0 0"; }));
    QCOMPARE(storedWindow(h.settingsPath()).stripTestAddress, address);
    QVERIFY(!daemon.closedByDaemon);
    QCOMPARE(h.errors, QStringList());
}

void TestMainWindow::stripTestCannotConnect()
{
    quint16 port = 0;
    {
        FakeDaemon gone({});
        port = gone.port();
    }
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *status = h.field<QLabel>("stripStatusLabel");
    auto *area = h.field<QScrollArea>("stripStatusArea");
    // Every word of a status is in the window: the label takes the height its text needs, and
    // what the panel cannot hold at once scrolls; the statuses Tessaro makes are seen whole.
    auto wholeTextShown = [status] {
        QApplication::processEvents();
        return status->height() >= status->heightForWidth(status->width());
    };
    auto seenWithoutScrolling = [status, area] {
        return status->heightForWidth(area->viewport()->width()) <= area->viewport()->height();
    };
    h.edit("stripAddressEdit")->setText(QStringLiteral("localhost:%1").arg(port));
    h.field<QPushButton>("stripConnectButton")->click();
    QTRY_VERIFY(w.stripTestPanel()->status().startsWith(QStringLiteral("Could not connect to localhost:%1: connection refused").arg(port)));
    QTRY_VERIFY(wholeTextShown()); // once the layout has taken the new text
    QVERIFY2(seenWithoutScrolling(), qPrintable(status->text()));
    QVERIFY(status->toolTip().isEmpty() || status->toolTip() == status->text());
    {
        // A daemon that runs another layout: the comparison says which light differs, all of it.
        Settings other;
        other.startOffset = 7;
        FakeDaemon daemon(FakeDaemon::lightsOf(ledRows(*buildLightList(other))));
        h.edit("stripAddressEdit")->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
        h.field<QPushButton>("stripConnectButton")->click();
        QTRY_VERIFY(w.stripTestPanel()->status().contains("in this layout"));
        QVERIFY2(seenWithoutScrolling(), qPrintable(status->text()));
        h.field<QPushButton>("stripConnectButton")->click();
    }
    h.edit("stripAddressEdit")->setText(QString(300, u'x') + ":99999"); // no port: refused before any lookup
    h.field<QPushButton>("stripConnectButton")->click();
    QTRY_VERIFY(wholeTextShown());
    QCOMPARE(h.field<QPushButton>("stripConnectButton")->text(), "Connect");
    h.edit("stripAddressEdit")->setText(QStringLiteral("box:99999"));
    h.field<QPushButton>("stripConnectButton")->click();
    QCOMPARE(w.stripTestPanel()->status(), "\"box:99999\" is no address: write host:port, such as 127.0.0.1:19333.");
    // Text from outside is shown as it is, never as markup.
    h.edit("stripAddressEdit")->setText(QStringLiteral("<b>Connected</b><!--"));
    h.field<QPushButton>("stripConnectButton")->click();
    QVERIFY(w.stripTestPanel()->status().contains("<b>Connected</b><!--"));
    for (const char *label : {"stripStatusLabel", "writtenNotice"})
        QCOMPARE(h.field<QLabel>(label)->textFormat(), Qt::PlainText);
}

// Find My Strip, as a user goes through it against a daemon whose file lists 60 lights in
// channel order: the fitted strip starts on the right side, runs clockwise and has a gap.
void TestMainWindow::findMyStrip_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("with the mouse") << false;
    QTest::newRow("with the keyboard alone") << true;
}

void TestMainWindow::findMyStrip()
{
    QFETCH(bool, keyboard);
    Settings fitted; // 16 top, 9 per side
    fitted.clockwise = true;
    fitted.ledsBottomLeft = fitted.ledsBottomRight = 6;
    fitted.bottomCenterPadding = 4; // the top's 16 less the bottom's 12
    fitted.startOffset = 36;       // LED 1 is right6
    const std::vector<LedRow> strip = ledRows(*buildLightList(fitted));
    QCOMPARE(strip.front().name, "right6");
    Settings sixty;
    sixty.ledsTop = 26;
    const std::vector<LedRow> daemonLights = ledRows(*buildLightList(sixty));
    QCOMPARE(daemonLights.size(), size_t(60));
    FakeDaemon daemon(FakeDaemon::lightsOf(daemonLights));
    auto litLight = [&daemon, &daemonLights] {
        QList<int> lit;
        for (size_t i = 0; i < daemonLights.size(); ++i) {
            if (daemon.colours.value(daemonLights[i].name.toUtf8()) == "1 1 1")
                lit << int(i);
        }
        return lit;
    };

    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const Settings before = w.settings();
    h.edit("stripAddressEdit")->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    h.field<QPushButton>("stripConnectButton")->click();
    auto *find = h.field<QPushButton>("stripFindButton");
    QTRY_VERIFY(find->isEnabled());
    find->click();
    FindStripDialog *dialog = w.findStripDialog();
    QVERIFY(dialog);
    QTRY_COMPARE(litLight(), QList<int>{0});
    QVERIFY(dialog->instructions().startsWith("LED 1 of the strip is lit white"));
    const int startWidth = dialog->width();

    // The user clicks where LED 1 and LED 2 are on the preview's outline.
    const PreviewPlan plan = planPreview(fitted, Television.previewGeometry());
    const std::vector<int> leds = ledsOfCells(fitted, plan);
    auto cellOf = [&](int led) {
        const PreviewCell &cell = plan.cells[size_t(std::find(leds.begin(), leds.end(), led) - leds.begin())];
        return QPoint((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
    };
    // Keys go to the focus of the active window: the dialog's, once a click on the preview is done.
    auto press = [dialog](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTRY_VERIFY(dialog->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    if (keyboard) {
        // The lit LED's edge, then the way to LED 2 along it: an arrow key chooses, Return marks.
        dialog->activateWindow();
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        QTRY_COMPARE(litLight(), QList<int>{1});
        QVERIFY(dialog->instructions().startsWith("LED 1 is on the right side"));
        const QPoint way = cellOf(1) - cellOf(0);
        press(std::abs(way.x()) > std::abs(way.y()) ? (way.x() < 0 ? Qt::Key_Left : Qt::Key_Right)
                                                     : (way.y() < 0 ? Qt::Key_Up : Qt::Key_Down));
        press(Qt::Key_Return);
    } else {
        QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, cellOf(0));
        QTRY_COMPARE(litLight(), QList<int>{1});
        QVERIFY(dialog->instructions().startsWith("LED 1 is on the right side"));
        QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, cellOf(1));
        const int picked = w.preview()->selectedLed();
        press(Qt::Key_Right); // the arrow keys step the strip now, not the preview's pick
        QCOMPARE(dialog->litLed(), 3);
        QCOMPARE(w.preview()->selectedLed(), picked);
    }

    // Then steps along the strip and marks what it sees.
    auto *forward = dialog->findChild<QPushButton *>("findForwardButton");
    auto *back = dialog->findChild<QPushButton *>("findBackButton");
    auto *number = dialog->findChild<QSpinBox *>("findLedSpin");
    auto goTo = [&](int led) {
        if (keyboard) {
            // From either end with Page Up and Down, then LED by LED; or its number typed.
            if (led == int(strip.size()) - 1) {
                // Typed while ◀ has the focus: the digits go to the number.
                back->setFocus();
                QTRY_VERIFY(back->hasFocus());
                QTest::keyClicks(back, QString::number(led));
                QCOMPARE(dialog->litLed(), led - 1);
                QVERIFY(number->hasFocus());
                QTest::keyClick(number, Qt::Key_Tab);
            } else {
                press(led > int(strip.size()) / 2 ? Qt::Key_End : Qt::Key_Home);
            }
            while (dialog->litLed() + 10 <= led)
                press(Qt::Key_PageDown);
            while (dialog->litLed() - 10 >= led)
                press(Qt::Key_PageUp);
            while (dialog->litLed() != led)
                press(dialog->litLed() < led ? Qt::Key_Right : Qt::Key_Left);
            return;
        }
        while (dialog->litLed() < led)
            forward->click();
        while (dialog->litLed() > led)
            back->click();
    };
    auto mark = [&](int led, const char *button) {
        goTo(led);
        const int lit = dialog->litLed();
        if (keyboard) {
            const QHash<QByteArray, Qt::Key> mnemonics{{"findCornerButton", Qt::Key_C}, {"findBeforeGapButton", Qt::Key_B},
                                                        {"findAfterGapButton", Qt::Key_A}, {"findLastButton", Qt::Key_L},
                                                        {"findDarkButton", Qt::Key_D}};
            QSignalSpy clicked(dialog->findChild<QPushButton *>(QLatin1String(button)), &QPushButton::clicked);
            press(mnemonics.value(button), Qt::AltModifier);
            QTRY_COMPARE(clicked.count(), 1); // a button's key presses it as a click would, shown briefly
        } else {
            dialog->findChild<QPushButton *>(QLatin1String(button))->click();
        }
        QCOMPARE(dialog->litLed(), lit); // a mark never moves the lit LED
    };
    for (size_t i = 1; i < strip.size(); ++i) {
        const RingPlace place = strip[i].place, previous = strip[i - 1].place;
        if (place.side != previous.side)
            mark(int(i) + 1, "findCornerButton");
        if (previous == RingPlace{Side::Bottom, true} && place == RingPlace{Side::Bottom, false}) {
            mark(int(i), "findBeforeGapButton");
            mark(int(i) + 1, "findAfterGapButton");
        }
    }
    mark(7, "findCornerButton"); // a slip of the hand, taken back
    auto *list = dialog->findChild<QListWidget *>("findMarksList");
    QVERIFY(!dialog->findChild<QPushButton *>("findApplyButton")->isEnabled()); // no last LED yet
    mark(int(strip.size()), "findLastButton");
    QTRY_COMPARE(litLight(), QList<int>{int(strip.size()) - 1});
    list->setCurrentRow(1); // sorted by LED: the slip comes second, and choosing it lights it
    QVERIFY2(list->currentItem()->text().startsWith("LED 7:"), qPrintable(list->currentItem()->text()));
    QTRY_COMPARE(litLight(), QList<int>{6});
    dialog->findChild<QPushButton *>("findRemoveButton")->click();
    // A LED marked dark is counted apart: the ring is found from the others, and says so.
    mark(12, "findDarkButton");
    QVERIFY2(dialog->findChild<QLabel *>("findResult")->text().contains("1 dark"),
             qPrintable(dialog->findChild<QLabel *>("findResult")->text()));
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == "LED 12: a dark LED")
            list->setCurrentRow(row);
    }
    dialog->findChild<QPushButton *>("findRemoveButton")->click();
    QVERIFY2(dialog->findChild<QLabel *>("findResult")->text().startsWith("Top 16, left 9, right 9, bottom left 6, "
                                                                          "bottom right 6; clockwise"),
             qPrintable(dialog->findChild<QLabel *>("findResult")->text()));
    QVERIFY(!dialog->findChild<QLabel *>("findPicture")->pixmap().isNull()); // the result as it will look
    // All of it in sight, nothing over it, and the dialog as wide as it began.
    QCOMPARE(dialog->width(), startWidth);
    QApplication::processEvents();
    const QRect picture = dialog->findChild<QLabel *>("findPicture")->geometry();
    QVERIFY(dialog->rect().contains(picture));
    for (const char *button : {"findApplyButton", "findTestFileButton"}) {
        auto *control = dialog->findChild<QPushButton *>(QLatin1String(button));
        QVERIFY2(!QRect(control->mapTo(dialog, QPoint(0, 0)), control->size()).intersects(picture), button);
    }

    // Every stop of the Tab order says what it is.
    QStringList unnamed;
    QWidget *first = QApplication::focusWidget();
    QWidget *stop = first;
    for (int i = 0; i < 40; ++i) {
        const auto *button = qobject_cast<QAbstractButton *>(stop);
        const bool named = !stop->accessibleName().isEmpty() || (button && !button->text().isEmpty())
                           || qobject_cast<QAbstractSpinBox *>(stop->parentWidget()); // a spin box's own field
        if (!named)
            unnamed << QString::fromLatin1(stop->metaObject()->className()) + u' ' + stop->objectName();
        stop = stop->nextInFocusChain();
        while (stop != first && !(stop->isVisible() && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus)))
            stop = stop->nextInFocusChain();
        if (stop == first)
            break;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    if (keyboard) {
        press(Qt::Key_P, Qt::AltModifier);
    } else {
        dialog->findChild<QPushButton *>("findApplyButton")->click();
    }
    QTRY_VERIFY(!w.findStripDialog());
    for (const auto member : {&Settings::ledsTop, &Settings::ledsLeft, &Settings::ledsRight, &Settings::ledsBottomLeft,
                              &Settings::ledsBottomRight, &Settings::bottomCenterPadding, &Settings::startOffset})
        QCOMPARE(w.settings().*member, fitted.*member);
    QVERIFY(w.settings().clockwise);
    QTRY_COMPARE(litLight(), QList<int>{}); // dark at the end
    QCOMPARE(ledRows(*buildLightList(w.settings())).front().name, "right6");

    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); // one change, taken back at once
    QCOMPARE(w.settings(), before);

    // Cancel changes nothing and leaves the strip dark; a test file has lights to spare.
    find->click();
    QVERIFY(w.findStripDialog());
    QTRY_COMPARE(litLight(), QList<int>{0});
    QVERIFY(w.findStripDialog()->findChild<QLabel *>("findPicture")->pixmap().isNull()); // nothing found yet
    h.answer = h.dir.filePath("find.conf");
    w.findStripDialog()->findChild<QPushButton *>("findTestFileButton")->click();
    QCOMPARE(h.proposals.last(), "vantorix-find.conf");
    const QByteArray testFile = TestFixtures::readFile(h.answer);
    QVERIFY(testFile.count("[light]") >= 50 * 5 / 4);
    QVERIFY(checkConfiguration(testFile).daemonStarts());
    w.findStripDialog()->reject();
    QTRY_COMPARE(litLight(), QList<int>{});
    QCOMPARE(w.settings(), before);
    QCOMPARE(h.errors, QStringList());
}

// The hover lists a light's channels as the file gives them (interleaved ones too) and names the
// device where the layout has several.
void TestMainWindow::hoverSaysChannelsAsTheyAre()
{
    Harness h;
    MainWindow &w = h.open();
    auto hints = [&w] {
        QStringList all;
        for (int y = 0; y < 464; y += 6) {
            for (int x = 0; x < 774; x += 6)
                all << w.preview()->hintAt({x, y});
        }
        return all.join(u'\n');
    };
    const QString interleaved = h.dir.filePath("interleaved.conf");
    TestFixtures::writeFile(interleaved, "[device]\nname strip\ntype momo\noutput /dev/ttyUSB0\nchannels 6\nrate 115200\n"
                                         "interval 20000\n\n[color]\nname red\nrgb FF0000\n\n[color]\nname green\nrgb 00FF00\n\n"
                                         "[color]\nname blue\nrgb 0000FF\n\n"
                                         "[light]\nname a\ncolor red strip 1\ncolor green strip 3\ncolor blue strip 5\nhscan 0 50\nvscan 0 10\n\n"
                                         "[light]\nname b\ncolor red strip 2\ncolor green strip 4\ncolor blue strip 6\nhscan 50 100\nvscan 0 10\n");
    w.openConfiguration(interleaved);
    QString shown = hints();
    QVERIFY2(shown.contains(" · a · channels 1, 3, 5 · ") && shown.contains(" · b · channels 2, 4, 6 · "), qPrintable(shown.left(400)));
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/two-devices.conf"));
    shown = hints();
    QVERIFY2(shown.contains(" · d4 · channels 1–3 on right · ") && shown.contains(" · d0 · channels 1–3 on left · "),
             qPrintable(shown.left(400)));
}

// Open Configuration…: a file Tessaro wrote comes back into the fields as one change; a file
// made by hand says how near its layout is; a file without lights changes nothing.
void TestMainWindow::openAConfiguration()
{
    Settings written = TestFixtures::exampleA(true);
    written.startOffset = 3;
    written.deviceName = QStringLiteral("Den");
    const auto text = buildConfigText(written, QDateTime::currentDateTime());
    QVERIFY(text);
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const Settings before = w.settings();
    h.openAnswer = h.dir.filePath("vantorix.conf");
    TestFixtures::writeFile(h.openAnswer, *text);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.settings(), normalised(written));
    QCOMPARE(h.notices.size(), 1);
    QVERIFY2(h.notices.front().startsWith("Opened vantorix.conf\nThe layout of its 10 lights is recovered exactly."),
             qPrintable(h.notices.front()));
    // What its lights make, in words.
    QVERIFY2(h.notices.front().contains("Its lights as strips: a ring of 10 LEDs: bottom 1 + 2, left 2, top 3, right 2."),
             qPrintable(h.notices.front()));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), before);
    // Create Config starts where the file opened is.
    h.answer.clear();
    w.createConfig();
    QCOMPARE(h.proposals.last(), h.openAnswer);

    QByteArray moved = *text;
    moved.replace("vscan 10 ", "vscan 12 ");
    TestFixtures::writeFile(h.openAnswer, moved);
    for (QAction *action : h.canvas()->actions()) { // from the preview's menu
        if (action->text().startsWith("Open Configuration…"))
            action->trigger();
    }
    QCOMPARE(h.notices.size(), 2);
    QVERIFY2(h.notices.back().contains("Its 10 lights are kept as they are"), qPrintable(h.notices.back()));
    const QRegularExpressionMatch differing = QRegularExpression("(\\d+) show another region, by up to 2.0 %")
                                                  .match(h.notices.back());
    QVERIFY2(differing.hasMatch(), qPrintable(h.notices.back()));
    // Only the lights that differ are outlined.
    QCOMPARE(w.preview()->fileRegionCount(), differing.captured(1).toULongLong());
    {
        // Only the names differ: the notice says so, and no region is outlined.
        QByteArray renamed = *text;
        renamed.replace("name top", "name Top");
        TestFixtures::writeFile(h.openAnswer, renamed);
        w.openConfiguration(h.openAnswer);
        QVERIFY2(h.notices.back().contains(QStringLiteral("%1 show the same region under another name")
                                               .arg(renamed.count("name Top"))),
                 qPrintable(h.notices.back()));
        QVERIFY(!h.notices.back().contains("another region"));
        QCOMPARE(w.preview()->fileRegionCount(), size_t(0));
        w.undo();
        TestFixtures::writeFile(h.openAnswer, moved);
        w.openConfiguration(h.openAnswer);
    }
    // The file's own lights are the layout: the preview shows them, Create Config writes them.
    QVERIFY(w.settings().ownLayout);
    QCOMPARE(*buildConfigText(w.settings(), QDateTime::currentDateTime()), moved);
    // Typing into a layout field makes the fields the layout; Ctrl+Z brings the lights back.
    auto *top = h.field<QSpinBox>("ledsTopSpin");
    top->setValue(top->value() + 1);
    QVERIFY(!w.settings().ownLayout);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.settings().ownLayout);

    // A file dropped on the window opens too.
    TestFixtures::writeFile(h.openAnswer, *text);
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(h.openAnswer)});
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QApplication::sendEvent(&w, &drop);
    QCOMPARE(w.settings(), normalised(written));
    QCOMPARE(w.preview()->fileRegionCount(), size_t(0)); // exact: nothing to tell apart

    const Settings opened = w.settings();
    TestFixtures::writeFile(h.openAnswer, "[device]\nname x\n");
    w.openConfiguration(h.openAnswer);
    QCOMPARE(w.settings(), opened);
    QCOMPARE(h.errors.size(), 1);
    QVERIFY2(h.errors.front().contains("no [light] sections"), qPrintable(h.errors.front()));
}

namespace {

QString cellText(QTableView *rows, int row, int column, int role = Qt::DisplayRole)
{
    return rows->model()->index(row, column).data(role).toString();
}

// What typing into a cell and pressing Enter gives the table.
void typeInto(QTableView *rows, int row, int column, const QString &text)
{
    rows->model()->setData(rows->model()->index(row, column), text);
}

} // namespace

// The table of lights: a file's own lights typed into, one undo step each, written as typed; the
// fields' lights become own after one question; Describe with the Fields gives the fields' file.
void TestMainWindow::editingLightsInTheTable()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/two-devices.conf"));
    QVERIFY(w.settings().ownLayout);
    // The note over the TV names the file and offers the table by a link.
    QVERIFY(w.preview()->ownLayoutNote().contains("8 lights of two-devices.conf"));
    auto *note = w.preview()->findChild<QLabel *>("firstRunHint");
    QVERIFY(note->isVisible() && !note->testAttribute(Qt::WA_TransparentForMouseEvents));
    Q_EMIT note->linkActivated("edit");
    LightTable *table = w.lightTable();
    QVERIFY(table && table->isVisible());
    auto *rows = table->findChild<QTableView *>("lightTableRows");
    QCOMPARE(rows->model()->rowCount(), lightCount(*w.settings().ownLayout));
    QCOMPARE(cellText(rows, 1, LightTable::Name), lightName(*w.settings().ownLayout, 1));

    // Picking a row picks its LED in the preview, and back.
    rows->setCurrentIndex(rows->model()->index(2, LightTable::Name));
    QCOMPARE(w.preview()->selectedLed(), 2);
    w.preview()->selectLed(1);
    QCOMPARE(table->selectedLight(), 1);

    const QByteArray before = w.settings().ownLayout->text();
    typeInto(rows, 1, LightTable::HscanTo, "33.33"); // as typed: the region's end is the user's
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, 1).hscan[1]), 33.33F);
    h.answer = h.dir.filePath("edited.conf");
    w.createConfig();
    const ConfigFile written = ConfigFile::read(TestFixtures::readFile(h.answer));
    QCOMPARE(float(lightRegion(written, 1).hscan[1]), 33.33F);
    QCOMPARE(cellText(rows, 1, LightTable::HscanTo), "33.33");
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings().ownLayout->text(), before);
    QCOMPARE(cellText(rows, 1, LightTable::HscanTo), "8"); // as the file writes it
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, 1).hscan[1]), 33.33F);
    // The same keys in the table itself.
    table->activateWindow();
    rows->setFocus();
    QTRY_VERIFY(table->isActiveWindow());
    QTest::keyClick(rows, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings().ownLayout->text(), before);
    QTest::keyClick(rows, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, 1).hscan[1]), 33.33F);
    // What is no share of the picture is refused in words, and the cell shows the file again.
    const QByteArray kept = w.settings().ownLayout->text();
    for (const char *typed : {"nan", "-1", "100.5", "inf", "x"}) {
        typeInto(rows, 1, LightTable::HscanFrom, QString::fromLatin1(typed));
        QCOMPARE(w.settings().ownLayout->text(), kept);
        QVERIFY(table->findChild<QLabel *>("lightTableStatus")->text().contains("no share of the picture"));
        QCOMPARE(cellText(rows, 1, LightTable::HscanFrom), "0");
    }

    // The daemon's word on a light stands on its row: a name given twice.
    typeInto(rows, 0, LightTable::Name, cellText(rows, 3, LightTable::Name));
    w.problems();
    QVERIFY(cellText(rows, 3, LightTable::Name, Qt::ToolTipRole).contains("defined twice"));
    QVERIFY(rows->model()->index(3, LightTable::Name).data(Qt::BackgroundRole).isValid());
    QVERIFY(cellText(rows, 5, LightTable::Name, Qt::ToolTipRole).isEmpty());
    w.undo();
    w.problems();
    QVERIFY(cellText(rows, 3, LightTable::Name, Qt::ToolTipRole).isEmpty());
    typeInto(rows, 0, LightTable::Name, "two words");
    QVERIFY(table->findChild<QLabel *>("lightTableStatus")->text().contains("no light name"));
    QCOMPARE(cellText(rows, 0, LightTable::Name), lightName(*w.settings().ownLayout, 0));
    const int count = rows->model()->rowCount();
    QCOMPARE(h.label("channelCountValue"), "24");
    rows->setCurrentIndex(rows->model()->index(0, LightTable::Name));
    table->findChild<QPushButton *>("lightDuplicateButton")->click();
    QCOMPARE(rows->model()->rowCount(), count + 1);
    QCOMPARE(h.label("ledCountValue"), QString::number(count + 1));
    QCOMPARE(h.label("channelCountValue"), "24"); // the copy drives the channels of the light it copies
    table->findChild<QPushButton *>("lightRemoveButton")->click();
    QCOMPARE(rows->model()->rowCount(), count);
    QCOMPARE(h.ownLightsAsked, 0); // a file's own lights: nothing to ask
    w.close();
    MainWindow &restarted = h.open();
    QVERIFY(restarted.preview()->ownLayoutNote().contains("two-devices.conf")); // named after a restart too
    restarted.describeWithFields();
    restarted.close(); // the fields' layout: the file's lights are no longer kept
    QVERIFY(!TestFixtures::readFile(h.settingsPath()).contains("OwnLights"));

    // The fields' lights: one question, then they are the layout's own; Describe with the Fields
    // brings the fields' file back byte for byte.
    MainWindow &fresh = h.open(WorkedExample);
    const QByteArray fieldsFile = withoutDateLine(*buildConfigText(fresh.settings(), QDateTime::currentDateTime()));
    fresh.editLights();
    rows = fresh.lightTable()->findChild<QTableView *>("lightTableRows");
    const QString first = cellText(rows, 0, LightTable::Name);
    typeInto(rows, 0, LightTable::Name, "gapright");
    QCOMPARE(h.ownLightsAsked, 1);
    QVERIFY(fresh.settings().ownLayout);
    typeInto(rows, 0, LightTable::Name, first);
    QCOMPARE(h.ownLightsAsked, 1);
    fresh.lightTable()->findChild<QPushButton *>("describeWithFieldsButton")->click();
    QVERIFY(!fresh.settings().ownLayout);
    QCOMPARE(withoutDateLine(*buildConfigText(fresh.settings(), QDateTime::currentDateTime())), fieldsFile);
    QCOMPARE(h.errors, QStringList());
}

// Devices…: every device of a file with the keys its type uses; the first device's keys that the
// device group has are its fields, the others and every other device's are the file's own, each
// one undo step, written as typed; a renamed device takes its colour lines along.
// Edit Strip…: a file's strip opened as segments; a LED more typed into a row, a split and a join
// make the lights anew, each one step that Ctrl+Z takes back while the dialog has the focus.
void TestMainWindow::editingTheStrip()
{
    Harness h;
    MainWindow &w = h.open();
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/strips/two-strips.conf"));
    QVERIFY(w.settings().ownLayout);
    QVERIFY(w.settings().strip);
    const QByteArray opened = w.settings().ownLayout->text();
    w.editStrip();
    StripEditor *editor = w.stripEditor();
    QVERIFY(editor && editor->isVisible());
    QTableWidget *table = editor->table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, StripEditor::DeviceColumn)->text(), "upper");
    QCOMPARE(table->item(0, StripEditor::LedsColumn)->text(), "16");
    auto lightsNow = [&w] { return int(w.settings().ownLayout->blocksOf(ConfigSection::Light).size()); };
    QCOMPARE(lightsNow(), 32);

    table->item(0, StripEditor::LedsColumn)->setText("17");
    QCOMPARE(lightsNow(), 33);
    QCOMPARE(table->item(0, StripEditor::LedsColumn)->text(), "17");
    // The lower strip's channels stay where they are: it is another device.
    const ConfigSetup setup = configSetup(*w.settings().ownLayout);
    QCOMPARE(setup.lights[17].colours.front().channel, 1);
    QCOMPARE(setup.lights[17].colours.front().deviceName, "lower");

    table->item(1, StripEditor::LedsColumn)->setText("many");
    QVERIFY(!editor->findChild<QLabel *>("stripEditorStatus")->text().isEmpty());
    QCOMPARE(table->item(1, StripEditor::LedsColumn)->text(), "8");

    table->setCurrentCell(1, 0);
    editor->findChild<QSpinBox *>("stripEditorSplitAt")->setValue(5);
    const QByteArray beforeSplit = w.settings().ownLayout->text();
    for (QPushButton *button : editor->findChildren<QPushButton *>()) {
        if (button->text() == StripEditor::tr("&Split at LED"))
            button->click();
    }
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(w.settings().ownLayout->text(), beforeSplit); // the same lights, in two segments
    QVERIFY(withSegmentsJoined(*w.settings().strip, 1));

    editor->activateWindow();
    table->setFocus();
    QTRY_VERIFY(editor->isActiveWindow());
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table->rowCount(), 3);
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lightsNow(), 32);
    QCOMPARE(w.settings().ownLayout->text(), opened);
    QCOMPARE(table->item(0, StripEditor::LedsColumn)->text(), "16");

    // Add's zones: the four quarters after the segment picked, one light each, one undo step.
    table->setCurrentCell(0, 0);
    QPushButton *add = nullptr;
    for (QPushButton *button : editor->findChildren<QPushButton *>())
        add = button->text() == StripEditor::tr("&Add") ? button : add;
    QVERIFY(add && add->menu());
    for (QAction *action : add->menu()->actions()) {
        if (action->text() == StripEditor::tr("Zones: the Four &Quarters"))
            action->trigger();
    }
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(lightsNow(), 36);
    const ConfigSetup zoned = configSetup(*w.settings().ownLayout);
    QCOMPARE(zoned.lights[16].hscan[1], 50.0);
    QCOMPARE(zoned.lights[19].vscan[0], 50.0);
    QCOMPARE(zoned.lights[19].colours.front().deviceName, "upper");
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings().ownLayout->text(), opened);

    // Dark LEDs count among the LEDs and the channels, and the counts say how many are dark.
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/strips/dark-corners.conf"));
    QVERIFY(w.settings().strip);
    QVERIFY(h.label("ledCountValue").startsWith("48<"));
    QVERIFY(h.label("ledCountValue").contains("8 dark"));
    QVERIFY(h.label("channelCountValue").startsWith("144<"));
    QCOMPARE(table->item(1, StripEditor::DarkColumn)->text(), "2");
    table->item(1, StripEditor::DarkColumn)->setText("0");
    QVERIFY(h.label("ledCountValue").startsWith("46<"));
    QVERIFY(h.label("ledCountValue").contains("6 dark"));
}

void TestMainWindow::editingDevices()
{
    Harness h;
    MainWindow &w = h.open();
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/two-devices.conf"));
    QVERIFY(w.settings().ownLayout);
    w.findChild<QPushButton *>("devicesButton")->click();
    DeviceEditor *editor = w.deviceEditor();
    QVERIFY(editor && editor->isVisible());
    auto *devices = editor->findChild<QComboBox *>("deviceEditorDevices");
    QCOMPARE(devices->count(), 2);
    QVERIFY(editor->keyField("bits") && editor->keyField("postfix")); // momo's keys
    QVERIFY(!editor->keyField("precision"));                          // an Ambioder's
    QVERIFY(!editor->keyField("bits")->toolTip().isEmpty());

    auto type = [](QLineEdit *field, const QString &text) {
        field->setText(text);
        Q_EMIT field->editingFinished();
    };
    editor->selectDevice(1);
    QCOMPARE(editor->keyField("allowsync")->text(), "on");
    type(editor->keyField("bits"), "12");
    type(editor->keyField("name"), "rear");
    h.answer = h.dir.filePath("devices.conf");
    w.createConfig();
    ConfigSetup written = configSetup(ConfigFile::read(TestFixtures::readFile(h.answer)));
    QCOMPARE(written.devices[1].name, "rear");
    QCOMPARE(written.devices[1].maximum, 4095.0);
    QCOMPARE(written.lights[4].colours[0].deviceName, "rear"); // d4 is on the second device
    QCOMPARE(written.lights[4].colours[0].device, 1);
    type(editor->keyField("name"), "two words");
    QVERIFY(editor->findChild<QLabel *>("deviceEditorStatus")->text().contains("one word"));
    QCOMPARE(editor->keyField("name")->text(), "rear");
    w.undo();
    QCOMPARE(QByteArrayView(deviceBlock(*w.settings().ownLayout, 1)->name()), "right");
    QCOMPARE(editor->keyField("name")->text(), "right");
    w.undo();
    QVERIFY(deviceBlock(*w.settings().ownLayout, 1)->value("bits").isEmpty());
    // Undo and Redo while the dialog has the focus, in one of its fields too.
    editor->activateWindow();
    editor->keyField("postfix")->setFocus();
    QTRY_VERIFY(editor->isActiveWindow());
    type(editor->keyField("bits"), "12");
    QCOMPARE(QByteArrayView(deviceBlock(*w.settings().ownLayout, 1)->value("bits")), "12");
    QTest::keyClick(editor->keyField("postfix"), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(deviceBlock(*w.settings().ownLayout, 1)->value("bits").isEmpty());
    QTest::keyClick(editor->keyField("postfix"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QByteArrayView(deviceBlock(*w.settings().ownLayout, 1)->value("bits")), "12");
    w.undo();
    // A name another device has would hand this one's lights to it: refused, in words.
    const QByteArray unrenamed = w.settings().ownLayout->text();
    type(editor->keyField("name"), QString::fromUtf8(deviceBlock(*w.settings().ownLayout, 0)->name()));
    QVERIFY(editor->findChild<QLabel *>("deviceEditorStatus")->text().contains("Another device is named"));
    QCOMPARE(w.settings().ownLayout->text(), unrenamed);
    QCOMPARE(editor->keyField("name")->text(), "right");

    // The first device's name is the device group's field: the dialog shows the name the field
    // gives, so that the next key typed goes on from it.
    editor->selectDevice(0);
    type(editor->keyField("name"), "strip");
    QCOMPARE(w.settings().deviceName, "strip");
    QCOMPARE(editor->keyField("name")->text(), "strip");
    QVERIFY(devices->itemText(0).startsWith("strip"));
    type(editor->keyField("name"), editor->keyField("name")->text() + "2");
    QCOMPARE(w.settings().deviceName, "strip2");
    w.undo();
    w.undo();

    // The first device's output is the device group's field.
    editor->selectDevice(0);
    type(editor->keyField("output"), "/dev/ttyACM0");
    QCOMPARE(w.settings().outputDevice, "/dev/ttyACM0");
    QCOMPARE(w.findChild<QComboBox *>("outputDeviceCombo")->currentText(), "/dev/ttyACM0");
    QCOMPARE(h.ownLightsAsked, 0);

    // The fields' one device: a key the group lacks makes the lights the layout's own, asked once.
    MainWindow &fresh = h.open(WorkedExample);
    fresh.editDevices();
    QCOMPARE(fresh.deviceEditor()->findChild<QComboBox *>("deviceEditorDevices")->count(), 1);
    type(fresh.deviceEditor()->keyField("allowsync"), "on");
    QCOMPARE(h.ownLightsAsked, 1);
    QVERIFY(fresh.settings().ownLayout);
    QCOMPARE(QByteArrayView(deviceBlock(*fresh.settings().ownLayout, 0)->value("allowsync")), "on");

    // The daemon's port: written, followed by the strip test's blank address, one undo step; a
    // port no daemon takes is refused in words.
    {
        MainWindow &listening = h.open(WorkedExample);
        FakeDaemon daemon(FakeDaemon::lightsOf(ledRows(*buildLightList(parseSettings(WorkedExample)))));
        listening.editDevices();
        DeviceEditor *global = listening.deviceEditor();
        auto *interface = global->findChild<QLineEdit *>("daemonInterfaceEdit");
        auto *port = global->findChild<QLineEdit *>("daemonPortEdit");
        QCOMPARE(interface->text(), "127.0.0.1");
        QCOMPARE(port->text(), "19333");
        type(port, "70000");
        QVERIFY(global->findChild<QLabel *>("deviceEditorStatus")->text().contains("from 0 to 65535"));
        QCOMPARE(port->text(), "19333");
        type(port, QString::number(daemon.port()));
        QCOMPARE(listening.settings().daemonPort, QString::number(daemon.port()));
        QVERIFY(listening.document()->configText()->contains("\nport      " + QByteArray::number(daemon.port()) + '\n'));
        QCOMPARE(h.edit("stripAddressEdit")->placeholderText(), QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
        h.field<QPushButton>("stripConnectButton")->click();
        QTRY_VERIFY(listening.stripTestPanel()->status().contains("the daemon runs this layout"));
        h.field<QPushButton>("stripConnectButton")->click();
        type(interface, "");
        QVERIFY(!listening.document()->configText()->contains("interface"));
        listening.undo();
        listening.undo();
        QCOMPARE(port->text(), "19333");
        QCOMPARE(h.edit("stripAddressEdit")->placeholderText(), "127.0.0.1:19333");
    }

    // A file's own lights keep the daemon's address in their [global]: it follows an edit there.
    {
        MainWindow &own = h.open();
        own.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/two-devices.conf"));
        own.editDevices();
        auto *port = own.deviceEditor()->findChild<QLineEdit *>("daemonPortEdit");
        type(port, "20000");
        QCOMPARE(QByteArrayView(globalLine(*own.settings().ownLayout, "port")->value), "20000");
        QCOMPARE(h.edit("stripAddressEdit")->placeholderText(), "127.0.0.1:20000");
        // The type is one of the daemon's, picked from a list; a type it does not know stays.
        auto *types = own.deviceEditor()->findChild<QComboBox *>("deviceTypeChoice");
        QVERIFY(types && types->isEditable() && types->findText("sedu") >= 0);
        types->setCurrentIndex(types->findText("sedu"));
        Q_EMIT types->activated(types->currentIndex());
        QCOMPARE(QByteArrayView(deviceBlock(*own.document()->lights(), 0)->value("type")), "sedu");
        type(own.deviceEditor()->keyField("type"), "homemade");
        QCOMPARE(QByteArrayView(deviceBlock(*own.document()->lights(), 0)->value("type")), "homemade");
    }

    // Lights without a [device]: the dialog says so and adds one the lights drive.
    MainWindow &bare = h.open();
    bare.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/no-device.conf"));
    QVERIFY(bare.settings().ownLayout);
    QCOMPARE(deviceCount(*bare.settings().ownLayout), 0);
    bare.editDevices();
    DeviceEditor *none = bare.deviceEditor();
    QVERIFY(none->findChild<QLabel *>("deviceEditorTypeHint")->text().contains("no [device]"));
    auto *add = none->findChild<QPushButton *>("deviceAddButton");
    QVERIFY(add->isVisible());
    add->click();
    QCOMPARE(deviceCount(*bare.settings().ownLayout), 1);
    const ConfigSetup added = configSetup(*bare.settings().ownLayout);
    QCOMPARE(added.devices[0].name, "strip");
    QCOMPARE(added.devices[0].channels, 6);
    QCOMPARE(added.lights[1].colours[2].device, 0);
    QVERIFY(!add->isVisible() && none->keyField("output"));
    bare.undo();
    QCOMPARE(deviceCount(*bare.settings().ownLayout), 0);
    QCOMPARE(h.errors, QStringList());
}

namespace {

// Every key a keyboard sends: the printable ones, the editing and moving keys, the function keys
// and the modifiers by themselves.
std::vector<int> everyKey()
{
    std::vector<int> keys;
    for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
        keys.push_back(key);
    for (int key = Qt::Key_Escape; key <= Qt::Key_PageDown; ++key)
        keys.push_back(key);
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        keys.push_back(key);
    for (const int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_Menu, Qt::Key_Super_L})
        keys.push_back(key);
    return keys;
}

} // namespace

void TestMainWindow::randomKeysAndClicks_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("first run") << QString();
    for (const QString &name : QDir(TestFixtures::dataPath("others")).entryList({"*.conf"}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable("opened " + name)) << TestFixtures::dataPath("others/" + name);
    QTest::newRow("a file without a device") << TestFixtures::dataPath("no-device.conf");
    QTest::newRow("5 x 1000 LEDs") << "5000";
    QTest::newRow("a picture shown") << "picture";
    QTest::newRow("a fake daemon connected") << "daemon";
}

// The outer end of a segment's first LED dragged on the preview: the segment runs from there, its
// LEDs share the new length, one undo step.
void TestMainWindow::draggingASegmentsEnd()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/strips/lead-in.conf"));
    QVERIFY(w.settings().strip);
    const QByteArray opened = w.settings().ownLayout->text();
    const PreviewPlan plan = planPreview(w.settings(), Television.previewGeometry());
    const PreviewCell &cell = plan.cells.front(); // the top's first LED, at the picture's right end
    const QRect place = QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)).normalized();
    QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, place.center());
    QCOMPARE(w.preview()->selectedLed(), 0);
    const QPoint edge(place.left(), place.center().y());
    QTest::mousePress(h.canvas(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(h.canvas(), edge + QPoint(20, 0));
    QTest::mouseRelease(h.canvas(), Qt::LeftButton, {}, edge + QPoint(20, 0));
    const StripSegment &top = w.settings().strip->segments.front();
    QCOMPARE(float(top.from), float(snappedScan(100 - 20 * 100.0 / h.canvas()->width())));
    QCOMPARE(top.to, 0.0);
    const ConfigFile &lights = *w.settings().ownLayout;
    QCOMPARE(lightCount(lights), 12);
    QCOMPARE(float(lightRegion(lights, 0).hscan[1]), float(top.from));
    QCOMPARE(lightRegion(lights, 11).hscan[0], 0.0);
    QVERIFY(std::abs(lightRegion(lights, 0).hscan[0] - top.from * 11 / 12) < 0.006);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings().ownLayout->text(), opened);
}

// Random keys (every key, alone and with Ctrl, Shift and Alt), clicks and drags on every part of
// the window and on its dialogs, from several starts: whatever comes, the window neither crashes
// nor hangs. Seeded: TESSARO_MONKEY_SEED gives a failing run again, TESSARO_MONKEY_EVENTS and
// TESSARO_MONKEY_SECONDS make it longer (make monkey). Only the run that asks for it goes, so that
// the whole suite stays quick; the strip test reaches no address but this machine's.
void TestMainWindow::randomKeysAndClicks()
{
    if (qEnvironmentVariableIsEmpty("TESSARO_MONKEY_EVENTS"))
        QSKIP("a run of its own: TESSARO_MONKEY_EVENTS=N (ctest's tst_mainwindow_random, make monkey)");
    QFETCH(QString, start);
    const int events = qEnvironmentVariableIntValue("TESSARO_MONKEY_EVENTS");
    const int seconds = qEnvironmentVariableIsEmpty("TESSARO_MONKEY_SECONDS") ? 10 : qEnvironmentVariableIntValue("TESSARO_MONKEY_SECONDS");
    bool seeded = false;
    const quint32 seed = qEnvironmentVariableIsEmpty("TESSARO_MONKEY_SEED")
                             ? quint32(qHash(QString::fromLatin1(QTest::currentDataTag())))
                             : quint32(qEnvironmentVariable("TESSARO_MONKEY_SEED").toUInt(&seeded));
    qInfo("seed %u (TESSARO_MONKEY_SEED=%u gives this run again)", seed, seed);
    std::mt19937 random(seed);
    auto below = [&random](size_t n) { return n == 0 ? size_t(0) : size_t(random() % n); };

    const std::vector<LedRow> layout = ledRows(*buildLightList(parseSettings(WorkedExample)));
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    Harness h;
    h.openAnswer.clear(); // every dialog answers "cancel"
    MainWindow &w = h.open(start == "daemon" ? WorkedExample : QByteArray());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The strip test talks to the fake daemon, or to nothing at all on this machine: its address is
    // out of the keys' reach.
    QLineEdit *address = h.edit("stripAddressEdit");
    address->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    Q_EMIT address->editingFinished();
    address->setEnabled(false);
    if (start.startsWith(u'/'))
        w.openConfiguration(start);
    else if (start == "5000")
        for (const char *name : {"ledsTopSpin", "ledsLeftSpin", "ledsRightSpin", "ledsBottomLeftSpin", "ledsBottomRightSpin"})
            h.spin(name)->setValue(1000);
    else if (start == "picture")
        Q_EMIT w.preview()->pictureRequested(QStringLiteral("sunset"));
    else if (start == "daemon") {
        h.field<QPushButton>("stripConnectButton")->click();
        QTRY_VERIFY(w.stripTestPanel()->status().startsWith("Connected to"));
    }

    // A menu or a modal dialog that a key or a click opens waits for a person: it is closed.
    QTimer closer;
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, [&w] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &w)
            modal->close();
    });
    closer.start();

    const std::vector<int> keys = everyKey();
    const Qt::KeyboardModifiers held[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier,
                                          Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
                                          Qt::ControlModifier | Qt::AltModifier};
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    for (; sent < events && clock.elapsed() < seconds * 1000; ++sent) {
        if (!w.isVisible())
            w.show();
        if (sent % 40 == 39) { // the dialogs, now and then
            switch (below(3)) {
            case 0:
                w.editLights();
                break;
            case 1:
                w.editDevices();
                break;
            default:
                w.activateWindow();
                break;
            }
        }
        QList<QWidget *> windows;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !top->inherits("QMenu"))
                windows << top;
        }
        QWidget *window = windows.value(qsizetype(below(size_t(windows.size()))), &w);
        QList<QWidget *> parts{window};
        for (QWidget *part : window->findChildren<QWidget *>()) {
            if (part->isVisible() && part->isEnabled() && part != address && !address->isAncestorOf(part))
                parts << part;
        }
        QWidget *part = parts.value(qsizetype(below(size_t(parts.size()))), window);
        const QPoint at(int(below(size_t(std::max(1, part->width())))), int(below(size_t(std::max(1, part->height())))));
        const Qt::KeyboardModifiers modifiers = held[below(std::size(held))];
        const size_t what = below(100);
        if (what < 55) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus == address)
                focus = window;
            // With the text a keyboard gives (QTest's own table knows only some keys).
            const int key = keys[below(keys.size())];
            QString text;
            if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
                text = modifiers & Qt::ShiftModifier ? QString(QChar(key)) : QString(QChar(key)).toLower();
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(key), text, modifiers);
        } else if (what < 85) {
            QTest::mouseClick(part, below(8) == 0 ? Qt::RightButton : Qt::LeftButton, modifiers, at);
        } else {
            const QPoint to(int(below(size_t(std::max(1, part->width())))), int(below(size_t(std::max(1, part->height())))));
            QTest::mousePress(part, Qt::LeftButton, modifiers, at);
            for (int step = 1; step <= 3; ++step)
                QTest::mouseMove(part, at + (to - at) * step / 3);
            QTest::mouseRelease(part, Qt::LeftButton, modifiers, to);
        }
        QCoreApplication::processEvents();
    }
    qInfo("%d events in %lld ms", sent, clock.elapsed());
    // Still a window that answers: it judges what it shows, and stores it.
    QVERIFY(sent > 0);
    QVERIFY(seeded || qEnvironmentVariableIsEmpty("TESSARO_MONKEY_SEED"));
    w.show();
    w.problems();
    w.close();
}

// The counts of a million lights fit their places, in a smaller type than a strip's.
void TestMainWindow::largeCountsFit()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *channels = h.field<QLabel>("channelCountValue");
    const int strip = channels->fontMetrics().height();
    for (const qsizetype count : {qsizetype(3000000), qsizetype(300000000)}) {
        SettingsForm::showCount(channels, count);
        QCOMPARE(channels->text(), QString::number(count));
        QVERIFY(channels->fontMetrics().horizontalAdvance(channels->text()) <= channels->width());
    }
    QVERIFY(channels->fontMetrics().height() < strip);
    SettingsForm::showCount(channels, 150);
    QCOMPARE(channels->fontMetrics().height(), strip);
}

// The preview with the focus and no LED picked: Ctrl alone (the start of every Ctrl+ shortcut),
// Ctrl+arrows and the keys that pick take nothing from a list that has no such LED.
void TestMainWindow::keysWithNothingPicked()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const char *file : {"", "others/corners.conf"}) {
        if (*file)
            w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/") + QLatin1String(file));
        const Settings shown = w.settings();
        w.preview()->selectLed(-1);
        h.canvas()->setFocus();
        for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
            QTest::keyClick(h.canvas(), Qt::Key_Control, held);
            for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
                QTest::keyClick(h.canvas(), key, held);
        }
        QCOMPARE(w.settings(), shown);
        QTest::keyClick(h.canvas(), Qt::Key_End);
        QVERIFY(w.preview()->selectedLed() > 0);
        // Shift+F10 opens the preview's menu, as the Menu key does, on the LED picked.
        QStringList offered;
        QTimer::singleShot(50, [&offered] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (const QAction *action : menu->actions())
                    offered << action->text();
                menu->close();
            }
        });
        QTest::keyClick(h.canvas(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(!offered.isEmpty());
        QVERIFY2(offered.contains("Capture Client") && offered.contains(QStringLiteral("Start Here (LED %1)")
                                                                             .arg(w.preview()->selectedLed() + 1)),
                 qPrintable(offered.join(" | ")));
    }
    QCOMPARE(h.errors, QStringList());
}

// A file's own lights given up by typing into a layout field come back with Ctrl+Z however much
// is typed after, and the arrows in Start offset (where the focus starts) are typing too.
void TestMainWindow::typingNeverLosesTheFilesLights()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/corners.conf"));
    const std::shared_ptr<const ConfigFile> opened = w.settings().ownLayout;
    QVERIFY(opened);
    const Settings before = w.settings();

    QSpinBox *top = h.spin("ledsTopSpin");
    top->setFocus();
    top->selectAll();
    QTest::keyClicks(top, "12");
    QCOMPARE(top->value(), 12);
    QVERIFY(!w.settings().ownLayout);
    h.spin("ledsLeftSpin")->setFocus();
    QTest::keyClick(h.spin("ledsLeftSpin"), Qt::Key_Up);
    QTest::keyClick(h.spin("ledsLeftSpin"), Qt::Key_Z, Qt::ControlModifier); // the Left count
    QVERIFY(!w.settings().ownLayout);
    QTest::keyClick(h.spin("ledsLeftSpin"), Qt::Key_Z, Qt::ControlModifier); // the typing and the lights
    QVERIFY(w.settings().ownLayout);
    QCOMPARE(w.settings().ownLayout->text(), opened->text());
    QCOMPARE(w.settings(), before);
    QCOMPARE(top->value(), before.ledsTop);

    QSpinBox *offset = h.spin("startOffsetSpin");
    offset->setFocus();
    QTest::keyClick(offset, Qt::Key_Up);
    QTest::keyClick(offset, Qt::Key_Up);
    QVERIFY(!w.settings().ownLayout);
    QTest::keyClick(offset, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings(), before);
    // Saved while the lights are back: they are kept, and the next start has them.
    w.close();
    MainWindow &again = h.open();
    QVERIFY(again.settings().ownLayout);
    QCOMPARE(again.settings().ownLayout->text(), opened->text());
    QCOMPARE(h.errors, QStringList());
}

// A light dragged on the preview: an edge, then the whole light, each one undo step, the values
// snapped to a tenth of a percent and written so.
void TestMainWindow::draggingALight()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/corners.conf"));
    const std::shared_ptr<const ConfigFile> opened = w.settings().ownLayout;
    QVERIFY(opened);
    // The preview's cells are the file's scans, seen from the rear.
    const PreviewPlan plan = planPreview(w.settings(), Television.previewGeometry());
    const QSize canvas = h.canvas()->size();
    for (int light = 0; light < lightCount(*opened); ++light) {
        const LightRegion region = lightRegion(*opened, light);
        const PreviewCell &cell = plan.cells[size_t(light)];
        QVERIFY(std::abs(std::min(cell.x1, cell.x2) - (100 - region.hscan[1]) * canvas.width() / 100) <= 1);
        QVERIFY(std::abs(std::max(cell.y1, cell.y2) - region.vscan[1] * canvas.height() / 100) <= 1);
    }
    // A light whose cell is on top where it is clicked, wide enough to take by an edge.
    int light = -1;
    for (int i = 0; i < lightCount(*opened) && light < 0; ++i) {
        const PreviewCell &c = plan.cells[size_t(i)];
        const QRect r = QRect(QPoint(c.x1, c.y1), QPoint(c.x2, c.y2)).normalized();
        QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, r.center());
        if (w.preview()->selectedLed() == i && r.width() > 40 && r.height() > 20 && lightRegion(*opened, i).hscan[1] < 90)
            light = i;
    }
    QVERIFY(light >= 0);
    const PreviewCell &cell = plan.cells[size_t(light)];
    const QRect place = QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)).normalized();

    // The cell's left edge is the region's hscan end: 20 pixels further left is 20 / 774 of the
    // picture more.
    const LightRegion before = lightRegion(*opened, light);
    const QPoint edge(place.left(), place.center().y());
    QTest::mousePress(h.canvas(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(h.canvas(), edge - QPoint(20, 0));
    QTest::mouseRelease(h.canvas(), Qt::LeftButton, {}, edge - QPoint(20, 0));
    const double expected = snappedScan(before.hscan[1] + 20 * 100.0 / canvas.width());
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, light).hscan[1]), float(expected));
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, light).hscan[0]), float(before.hscan[0]));
    h.answer = h.dir.filePath("dragged.conf");
    w.createConfig();
    QCOMPARE(float(lightRegion(ConfigFile::read(TestFixtures::readFile(h.answer)), light).hscan[1]), float(expected));

    // The whole light, 10 pixels down (a light at the bottom stays: no step).
    const LightRegion edged = lightRegion(*w.settings().ownLayout, light);
    const QPoint middle = QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)).normalized().center();
    QTest::mousePress(h.canvas(), Qt::LeftButton, {}, middle);
    QTest::mouseMove(h.canvas(), middle + QPoint(0, 10));
    QTest::mouseRelease(h.canvas(), Qt::LeftButton, {}, middle + QPoint(0, 10));
    const LightRegion moved = lightRegion(*w.settings().ownLayout, light);
    QCOMPARE(float(moved.vscan[1] - moved.vscan[0]), float(before.vscan[1] - before.vscan[0]));
    QVERIFY(moved.vscan[0] > before.vscan[0] || before.vscan[1] >= 100);

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    if (moved.vscan[0] != edged.vscan[0])
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.settings().ownLayout);
    QCOMPARE(w.settings().ownLayout->text(), opened->text());
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, light).hscan[1]), float(expected));

    // Ctrl+arrows move the picked light half a percent, Ctrl+Shift+arrows its right or bottom edge.
    const LightRegion keyed = lightRegion(*w.settings().ownLayout, light);
    h.canvas()->setFocus();
    QTest::keyClick(h.canvas(), Qt::Key_Left, Qt::ControlModifier); // on the screen left: hscan up
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, light).hscan[0]), float(snappedScan(keyed.hscan[0] + 0.5)));
    QTest::keyClick(h.canvas(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, light).vscan[1]),
             float(snappedScan(std::min(100.0, keyed.vscan[1] + 0.5))));
    QCOMPARE(w.preview()->selectedLed(), light); // still picked
    w.undo(); // a run of nudges of one light is one step
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, light).hscan[0]), float(keyed.hscan[0]));
    QCOMPARE(float(lightRegion(*w.settings().ownLayout, light).vscan[1]), float(keyed.vscan[1]));

    // Describe with the Fields: the nearest layout of the fields, saying what it changes.
    w.describeWithFields();
    QVERIFY(!w.settings().ownLayout);
    QVERIFY2(h.label("writtenNotice").contains("show another region"), qPrintable(h.label("writtenNotice")));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.settings().ownLayout);
    QCOMPARE(h.errors, QStringList());
}

// A picture red on its left half, blue on its right: seen from the rear, the set's right side (the
// picture's left) turns red; the colour fields count at once; the choice is remembered.
void TestMainWindow::pictureOnTheTv()
{
    Harness h;
    MainWindow &w = h.open();
    QImage halves(64, 64, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x)
            halves.setPixel(x, y, qRgb(255, 0, 0));
    }
    h.pictureToShow = h.dir.filePath("halves.png");
    QVERIFY(halves.save(h.pictureToShow));
    QAction *pictures = nullptr;
    for (QAction *action : h.canvas()->actions()) {
        if (action->menu() && action->text() == "Show Picture")
            pictures = action;
    }
    QVERIFY(pictures);
    QVERIFY(!h.previewAction("Hide Picture")->isEnabled()); // nothing to hide yet
    pictures->menu()->actions().front()->trigger(); // From a File…
    QVERIFY(w.preview()->pictureShown());
    QVERIFY(h.previewAction("Hide Picture")->isEnabled());
    QVERIFY(pictures->menu()->actions().front()->isChecked()); // the menu marks the picture in use
    // The right column stands at the canvas's right edge, the left column at its left.
    const QString right = w.preview()->hintAt({765, 230});
    const QString left = w.preview()->hintAt({8, 230});
    QVERIFY2(right.contains("· right") && right.contains("values red 1.000 (255), green 0.000 (0), blue 0.000 (0)"), qPrintable(right));
    QVERIFY2(left.contains("· left") && left.contains("values red 0.000 (0), green 0.000 (0), blue 1.000 (255)"), qPrintable(left));
    QCOMPARE(QColor(h.canvas()->image().pixel(765, 230)).red(), 255);

    // The glow: red beside the right column, blue beside the left, in the room no control takes.
    GlowBackdrop *glow = w.glowBackdrop();
    QVERIFY(glow->isVisibleTo(&w));
    const QImage wall = glow->grab().toImage();
    const int reach = GlowReach;
    const QColor rightOfTv = wall.pixel(reach + 774 + 1, reach + 230), leftOfTv = wall.pixel(reach - 2, reach + 230);
    QVERIFY(rightOfTv.red() > 200 && rightOfTv.blue() < 100);
    QVERIFY(leftOfTv.blue() > 200 && leftOfTv.red() < 100);
    for (QWidget *control : {h.field<QWidget>("originCaption"), h.field<QWidget>("orientationGroup"),
                             h.field<QWidget>("ledsTopPanel"), h.field<QWidget>("stripTestGroup")}) {
        const QRect place(glow->mapFrom(&w, control->mapTo(&w, QPoint(0, 0))), control->size());
        QVERIFY2(!glow->shownRegion().intersects(place), qPrintable(control->objectName()));
    }

    h.edit("redAdjustEdit")->setText("0.5");
    QVERIFY2(w.preview()->hintAt({765, 230}).contains("values red 0.500 (128)"), qPrintable(w.preview()->hintAt({765, 230})));

    w.close();
    QCOMPARE(storedWindow(h.settingsPath()).picture, h.pictureToShow);
    MainWindow &again = h.open();
    QVERIFY(again.preview()->pictureShown());
    for (QAction *action : h.canvas()->actions()) {
        if (action->text() == "Hide Picture")
            action->trigger();
    }
    QVERIFY(!again.preview()->pictureShown());
    QVERIFY(!again.glowBackdrop()->isVisibleTo(&again));
    QVERIFY(!again.preview()->hintAt({765, 230}).contains("Picture:"));
    QCOMPARE(h.errors, QStringList());
}

// The picture menu's capture client and gamma: the cells and the hint take the picture as that
// client grabs it, and the choice is remembered.
void TestMainWindow::captureClientFromTheMenu()
{
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    Q_EMIT w.preview()->pictureRequested(QStringLiteral("sunset"));
    const QImage sunset = testPicture(QStringLiteral("sunset"));
    const SimulationSetup setup = *simulationSetup(w.settings());
    auto means = [](const std::vector<SimulatedLed> &leds) {
        std::vector<std::array<double, 3>> all;
        for (const SimulatedLed &led : leds)
            all.push_back(led.mean);
        return all;
    };
    const ClientOptions desktop = clientDefaults(CaptureClient::Desktop);
    QVERIFY(h.clientAction("Desktop Client (64 × 64 pixels, gamma 2.2)")->isChecked()); // the default
    QCOMPARE(means(w.pictureOnTv()->leds()), means(simulate(setup, grabbedBy(sunset, desktop), desktop)));

    h.clientAction("Plain Mean (smooth scale, no gamma)")->trigger();
    const ClientOptions plain = clientDefaults(CaptureClient::Plain);
    QCOMPARE(means(w.pictureOnTv()->leds()), means(simulate(setup, grabbedBy(sunset, plain), plain)));
    QVERIFY(means(w.pictureOnTv()->leds()) != means(simulate(setup, grabbedBy(sunset, desktop), desktop)));
    const SimulatedLed &first = w.pictureOnTv()->leds().front();
    const QString hover = w.preview()->simulatedText(0);
    QVERIFY2(hover.contains(QStringLiteral("mean red %1, green").arg(QString::number(first.mean[0], 'f', 3))), qPrintable(hover));
    // Each value under its colour's name.
    QVERIFY2(hover.contains(QStringLiteral("values %1 %2 (").arg(QString::fromUtf8(first.channels.front().colour),
                                                                 QString::number(first.channels.front().value, 'f', 3))),
             qPrintable(hover));

    // The desktop client's grid (its -u N); a client that grabs its own size greys the choice.
    QVERIFY(!h.clientAction("32 × 32 (-u 32)")->isEnabled());
    h.clientAction("Desktop Client, Slow Method (16 × 16)")->trigger();
    h.clientAction("32 × 32 (-u 32)")->trigger();
    h.clientAction(QLocale().toString(1.8, 'f', 1))->trigger();
    ClientOptions slow = *withClientOption(clientDefaults(CaptureClient::DesktopSlow), "gamma=1.8");
    slow.grab = {32, 32};
    QCOMPARE(w.pictureOnTv()->client(), slow);
    QCOMPARE(means(w.pictureOnTv()->leds()), means(simulate(setup, grabbedBy(sunset, slow), slow)));
    w.close();
    MainWindow &again = h.open();
    QCOMPARE(again.pictureOnTv()->client(), slow);
    QVERIFY(h.clientAction("Desktop Client, Slow Method (16 × 16)")->isChecked());
    QVERIFY(h.clientAction("32 × 32 (-u 32)")->isChecked());
    h.clientAction("Video Client (capture card, 64 × 64)")->trigger();
    QCOMPARE(again.pictureOnTv()->client().grab, QSize(64, 64));
    QCOMPARE(h.errors, QStringList());
}

// The Picture mode: every light in its colour of the picture on the TV (a test picture when none is
// shown) as the window's calibration gives it, the walk's keys switching pictures, and the strip
// dark once the picture goes.
void TestMainWindow::stripShowsThePicture()
{
    const std::vector<LedRow> layout = ledRows(*buildLightList(parseSettings(WorkedExample)));
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    h.edit("stripAddressEdit")->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    h.field<QPushButton>("stripConnectButton")->click();
    auto *picture = h.field<QPushButton>("stripPictureButton");
    QTRY_VERIFY(picture->isEnabled());
    auto sentMatchesTheValues = [&] {
        const std::vector<SimulatedLed> &leds = w.pictureOnTv()->leds();
        if (leds.size() != layout.size())
            return false;
        for (const SimulatedLed &led : leds) {
            const QByteArrayList sent = daemon.colours.value(led.name.toUtf8()).split(' ');
            if (sent.size() != 3)
                return false;
            for (int c = 0; c < 3; ++c) {
                if (std::fabs(sent[c].toDouble() - led.channels[size_t(c)].value) > 1e-5)
                    return false;
            }
        }
        return true;
    };

    picture->click(); // no picture yet: the colour bars come
    QVERIFY(w.preview()->pictureShown());
    QTRY_VERIFY(sentMatchesTheValues());
    QVERIFY2(w.stripTestPanel()->status().contains("Colour Bars"), qPrintable(w.stripTestPanel()->status()));
    QVERIFY(!h.field<QPushButton>("stripPauseButton")->isEnabled());

    h.field<QPushButton>("stripForwardButton")->click(); // the next picture: the letterboxed film frame
    QVERIFY2(w.stripTestPanel()->status().contains("Film Frame 21:9"), qPrintable(w.stripTestPanel()->status()));
    QTRY_VERIFY(sentMatchesTheValues());
    h.field<QPushButton>("stripBackButton")->click();
    h.field<QPushButton>("stripBackButton")->click(); // round to the last test picture
    QVERIFY2(w.stripTestPanel()->status().contains("Four Quarters"), qPrintable(w.stripTestPanel()->status()));
    QTRY_VERIFY(sentMatchesTheValues());
    // Another capture client: the strip is sent what that client would send.
    h.clientAction("Video Client (capture card, 64 × 64)")->trigger();
    QCOMPARE(w.pictureOnTv()->client().client, CaptureClient::Video);
    QTRY_VERIFY(sentMatchesTheValues());
    // No running file known: the daemon is taken to correct nothing, so the window's red adjust is sent.
    h.edit("redAdjustEdit")->setText("0.5");
    QVERIFY(w.pictureOnTv()->leds().front().channels[0].value <= 0.5);
    QTRY_VERIFY(sentMatchesTheValues());
    QTRY_VERIFY(std::any_of(daemon.colours.begin(), daemon.colours.end(),
                            [](const QByteArray &c) { return c.startsWith("0.5 "); }));
    // A layout edit sends the new layout's colours.
    h.spin("ledsTopSpin")->setValue(15);
    QVERIFY(picture->isChecked());

    for (QAction *action : h.canvas()->actions()) {
        if (action->text() == "Hide Picture")
            action->trigger();
    }
    QVERIFY(!picture->isChecked());
    QTRY_VERIFY(std::all_of(daemon.colours.begin(), daemon.colours.end(), [](const QByteArray &c) { return c == "0 0 0"; }));
    QVERIFY(w.stripTestPanel()->status().startsWith("Connected to "));
    QVERIFY(!h.field<QPushButton>("stripForwardButton")->isEnabled());
}

// A running file that is a pipe (a FIFO whose writer stalls would block for good) is refused
// with a word, and the window goes on.
void TestMainWindow::runningFileThatIsAPipe()
{
    const std::vector<LedRow> layout = ledRows(*buildLightList(parseSettings(WorkedExample)));
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    Harness h;
    const QString pipe = h.dir.filePath("pipe.conf");
    QVERIFY(::mkfifo(pipe.toLocal8Bit().constData(), 0600) == 0);
    // A writer that sent one byte and stalls.
    const int writer = ::open(pipe.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(writer >= 0);
    QCOMPARE(::write(writer, "[", 1), 1);
    MainWindow &w = h.open(WorkedExample + "\n[Window]\nRunningConfig=" + pipe.toUtf8() + "\n");
    h.edit("stripAddressEdit")->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    h.field<QPushButton>("stripConnectButton")->click();
    QTRY_VERIFY(h.field<QPushButton>("stripColoursButton")->isEnabled());
    QTRY_VERIFY2(w.runningConfiguration()->note().contains("is not a regular file"),
                 qPrintable(w.runningConfiguration()->note()));
    ::close(writer);
}

// Matching the colours against a running file of red gamma 2 and black level 0.1: what is sent
// makes the daemon show the window's calibration, within a frame of each edit; what the black
// level hides is said; the temperature sets the adjusts; a file written later runs once the
// daemon is restarted with it.
void TestMainWindow::matchingTheColours()
{
    const std::vector<LedRow> layout = ledRows(*buildLightList(parseSettings(WorkedExample)));
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    h.edit("redGammaEdit")->setText("2.0");
    h.edit("redBlacklevelEdit")->setText("0.1");
    h.answer = h.dir.filePath("running.conf");
    w.createConfig(); // the first file written is taken to run
    h.edit("redGammaEdit")->setText("1.0");
    h.edit("redBlacklevelEdit")->setText("1.0");
    h.edit("stripAddressEdit")->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    h.field<QPushButton>("stripConnectButton")->click();
    auto *colours = h.field<QPushButton>("stripColoursButton");
    QTRY_VERIFY(colours->isEnabled());
    const QString note = w.runningConfiguration()->note();
    QVERIFY2(note.contains("running.conf, whose lights are the daemon's"), qPrintable(note));
    auto everyLight = [&daemon, &layout](const QByteArray &sent) {
        return std::all_of(layout.begin(), layout.end(),
                           [&](const LedRow &led) { return daemon.colours.value(led.name.toUtf8()) == sent; });
    };

    colours->click();
    QVERIFY(w.colourMatchPanel()->isVisibleTo(&w));
    QTRY_VERIFY(everyLight("1 1 1")); // white: full is full in any gamma
    QCOMPARE(QColor(h.canvas()->image().pixel(10, 200)), QColor(Qt::white)); // the preview shows it too
    h.edit("redAdjustEdit")->setText("0.5"); // wanted 0.5: (sqrt(0.4 / 0.9))
    QTRY_VERIFY(everyLight("0.666667 1 1"));
    QVERIFY2(w.stripTestPanel()->status().startsWith("Colours: White (1 of 11)"), qPrintable(w.stripTestPanel()->status()));
    h.field<QPushButton>("stripBackButton")->click(); // round to yellow
    QTRY_VERIFY(everyLight("0.666667 1 0"));
    h.field<QPushButton>("stripForwardButton")->click();
    h.field<QPushButton>("stripForwardButton")->click();
    h.field<QPushButton>("stripForwardButton")->click();
    h.field<QPushButton>("stripForwardButton")->click(); // 25 % grey: red 0.125, above the black level
    QTRY_VERIFY(everyLight("0.166667 0.25 0.25"));
    QVERIFY(!w.stripTestPanel()->status().contains("black level"));
    h.edit("redAdjustEdit")->setText("0.2"); // red 0.05: under the running black level of 0.1
    QTRY_VERIFY(everyLight("0 0.25 0.25"));
    QVERIFY2(w.stripTestPanel()->status().contains("The running file's black level hides this; write the file to see "
                                                   "it exactly."),
             qPrintable(w.stripTestPanel()->status()));
    QCOMPARE(w.colourMatchPanel()->findChild<QLabel *>("colourMatchStatus")->text(), w.stripTestPanel()->status());

    // The temperature: the adjusts of 3000 K in one change, shown on the strip at once.
    w.colourMatchPanel()->findChild<QSlider *>("temperatureSlider")->setValue(3000);
    QCOMPARE(h.edit("redAdjustEdit")->text(), "1.0");
    QCOMPARE(h.edit("greenAdjustEdit")->text(), "0.507");
    QCOMPARE(h.edit("blueAdjustEdit")->text(), "0.155");
    QTRY_VERIFY(everyLight(QByteArray::number(std::sqrt((0.25 - 0.1) / 0.9), 'g', 6) + " 0.12675 0.03875"));

    // A later file waits for the daemon's restart; then its calibration is the one undone.
    h.edit("redGammaEdit")->setText("1.0");
    h.answer = h.dir.filePath("new.conf");
    w.createConfig();
    auto *restarted = w.colourMatchPanel()->findChild<QPushButton *>("daemonRestartedButton");
    QVERIFY(restarted->isVisibleTo(&w));
    QVERIFY(w.colourMatchPanel()->findChild<QLabel *>("calibrationNote")->text().contains("new.conf"));
    QTRY_VERIFY(everyLight(QByteArray::number(std::sqrt((0.25 - 0.1) / 0.9), 'g', 6) + " 0.12675 0.03875"));
    restarted->click();
    QVERIFY(!restarted->isVisibleTo(&w));
    QVERIFY(w.runningConfiguration()->note().contains("new.conf"));
    QTRY_VERIFY(everyLight("0.25 0.25 0.25")); // the new file corrects as the window does: sent as it is

    // The same colour over this display, gone at any key.
    auto *fullScreen = w.colourMatchPanel()->findChild<QCheckBox *>("fullScreenColourBox");
    fullScreen->setChecked(true);
    QWidget *screen = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowTitle() == "Tessaro test colour" && top->isVisible())
            screen = top;
    }
    QVERIFY(screen);
    QCOMPARE(screen->grab().toImage().pixel(5, 5), qRgb(64, 64, 64)); // 25 % grey
    QTest::keyClick(screen, Qt::Key_Escape);
    QTRY_VERIFY(!fullScreen->isChecked());

    w.colourMatchPanel()->findChild<QToolButton *>("colourMatchClose")->click();
    QVERIFY(!w.colourMatchPanel()->isVisibleTo(&w));
    QVERIFY(!colours->isChecked());
    QTRY_VERIFY(everyLight("0 0 0"));
    w.close();
    QCOMPARE(storedWindow(h.settingsPath()).runningConfig, h.dir.filePath("new.conf"));
    QCOMPARE(storedWindow(h.settingsPath()).writtenConfig, QString());
    QCOMPARE(h.errors, QStringList());
}

// A file written while the daemon runs another waits for the restart: the strip test and the
// note of the written file offer to confirm it, and a daemon that dropped the connection and
// then runs the written file's lights was restarted with it.
void TestMainWindow::daemonRestartIsNoticed()
{
    const std::vector<LedRow> layout = ledRows(*buildLightList(parseSettings(WorkedExample)));
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    h.answer = h.dir.filePath("running.conf");
    w.createConfig();
    auto *offer = h.field<QPushButton>("stripRestartedButton");
    auto *noteOffer = h.field<QPushButton>("writtenRestartedButton");
    QVERIFY(!offer->isVisible() && !noteOffer->isVisible()); // the first file is taken to run
    h.edit("stripAddressEdit")->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    h.field<QPushButton>("stripConnectButton")->click();
    QTRY_VERIFY(w.runningConfiguration()->note().contains("running.conf, whose lights"));

    h.edit("redGammaEdit")->setText("2.0");
    h.answer = h.dir.filePath("new.conf");
    w.createConfig();
    // One Daemon Restarted, where the user is: the strip test's while a session is on.
    QVERIFY(offer->isVisible() && !noteOffer->isVisible());
    QVERIFY(h.label("writtenNotice").contains("Daemon Restarted"));
    QVERIFY(w.runningConfiguration()->note().contains("running.conf"));

    // The dropped session comes back by itself, and the strip shows again what it showed.
    h.field<QPushButton>("stripSidesButton")->click();
    QTRY_COMPARE(daemon.colours.value("start1"), "1 1 1");
    daemon.restart();
    QTRY_VERIFY(!h.field<QPushButton>("stripLedButton")->isEnabled()); // the connection dropped
    QVERIFY2(w.stripTestPanel()->status().contains("closed the connection; trying again (1 of 10)"),
             qPrintable(w.stripTestPanel()->status()));
    QTRY_VERIFY2(w.runningConfiguration()->note().contains("new.conf, whose lights"),
                 qPrintable(w.runningConfiguration()->note()));
    QTRY_COMPARE(daemon.colours.value("start1"), "1 1 1");
    QVERIFY(h.field<QPushButton>("stripSidesButton")->isChecked());
    QCOMPARE(daemon.connections, 2);
    QVERIFY(!offer->isVisible());
    h.field<QPushButton>("stripSidesButton")->click();

    // Without a drop the older file stays until the user says otherwise, in the strip test or,
    // with no session, in the note.
    h.edit("redGammaEdit")->setText("1.5");
    h.answer = h.dir.filePath("third.conf");
    w.createConfig();
    QVERIFY(w.runningConfiguration()->note().contains("new.conf"));
    QTest::mouseClick(offer, Qt::LeftButton);
    QTRY_VERIFY(w.runningConfiguration()->note().contains("third.conf, whose lights"));
    QVERIFY(!offer->isVisible() && !noteOffer->isVisible());
    h.field<QPushButton>("stripConnectButton")->click(); // no session: the note offers it
    h.edit("redGammaEdit")->setText("1.4");
    h.answer = h.dir.filePath("fourth.conf");
    w.createConfig();
    QVERIFY(noteOffer->isVisible() && !offer->isVisible());
    QVERIFY2(h.label("writtenNotice").endsWith("then press Daemon Restarted."), qPrintable(h.label("writtenNotice")));
    QTest::mouseClick(noteOffer, Qt::LeftButton);
    QVERIFY(!noteOffer->isVisible());
    h.field<QPushButton>("stripConnectButton")->click();
    QTRY_VERIFY(h.field<QPushButton>("stripLedButton")->isEnabled());
    h.edit("redGammaEdit")->setText("1.2");
    w.createConfig();
    offer->click();
    QVERIFY(!offer->isVisible());
    QCOMPARE(h.errors, QStringList());
}

// Each step of the guided order opens with its own advice and colours, by its button and by
// stepping through the colours as the strip test's arrows do.
void TestMainWindow::everyColourStepOpens()
{
    ColourMatchPanel panel;
    QObject::connect(&panel, &ColourMatchPanel::colourRequested, &panel, &ColourMatchPanel::followColour);
    auto *guide = panel.findChild<QLabel *>("colourStepGuide");
    auto shownColours = [&panel] {
        QStringList shown;
        for (QPushButton *button : panel.findChildren<QPushButton *>(QRegularExpression("^testColour_"))) {
            if (button->isVisibleTo(&panel))
                shown << button->objectName().mid(11);
        }
        return shown.join(u' ');
    };
    const QStringList colours{"white", "grey75 grey50 grey25", "grey5", "red green blue cyan magenta yellow"};
    QSet<QString> guides;
    for (int step = 0; step < 4; ++step) {
        panel.findChild<QPushButton *>(QStringLiteral("colourStep%1").arg(step + 1))->click();
        QCOMPARE(panel.step(), step);
        QCOMPARE(shownColours(), colours[step]);
        guides << guide->text();
    }
    QCOMPARE(guides.size(), 4);
    QVERIFY(guide->text().contains("Red, green and blue"));

    int stepsReached = 0;
    for (int colour = 0; colour < TestColourCount; ++colour) {
        const int before = panel.step();
        panel.followColour(colour);
        stepsReached += panel.step() != before;
        QVERIFY(shownColours().contains(QLatin1String(TestColours[colour].word)));
    }
    QCOMPARE(stepsReached, 4); // from the primaries round to white, greys, black level, primaries
}

// Picking popen leaves a file without problems: the keys popen does not use go, as one change
// Ctrl+Z takes back; the Type list opens on the type in use.
void TestMainWindow::pickingATypeClearsWhatItDoesNotUse()
{
    Harness h;
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *type = h.field<QComboBox>("deviceTypeCombo");
    QCOMPARE(type->currentIndex(), type->findText("momo"));
    const Settings before = w.settings();
    auto *output = h.field<QComboBox>("outputDeviceCombo");
    output->setCurrentText("cat > /dev/null");
    type->setCurrentIndex(type->findText("popen"));
    QCOMPARE(w.settings().baudrate, "");
    QCOMPARE(w.settings().prefix, "");
    QCOMPARE(h.label("resetNoticeText"), "popen uses no rate, prefix: cleared.");
    QVERIFY2(w.problems().empty(), qPrintable(w.problems().empty() ? QString() : w.problems().front().text));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.settings().baudrate, before.baudrate);
    QCOMPARE(w.settings().deviceType, "popen");
    type->setCurrentText("atmo"); // typed: the list follows the text
    QCOMPARE(type->currentIndex(), type->findText("atmo"));
    output->setCurrentText("tee -a /var/log/ambilight-frames.log > /dev/null"); // wider than the field
    QVERIFY(output->toolTip().startsWith("tee -a /var/log/ambilight-frames.log > /dev/null\n\n"));
    QCOMPARE(h.errors, QStringList());
}

// Return presses a focused button, as Space does: From TV size… and Connect too.
void TestMainWindow::returnPressesFocusedButtons()
{
    Harness h;
    int asked = 0;
    h.tvSize = [&asked](TvSizeDialog &) {
        ++asked;
        return false;
    };
    MainWindow &w = h.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *fromTv = h.field<QPushButton>("ledCountsFromTvButton");
    fromTv->setFocus();
    QTest::keyClick(fromTv, Qt::Key_Return);
    QCOMPARE(asked, 1);
    h.edit("stripAddressEdit")->setText(QStringLiteral("box:99999"));
    auto *connect = h.field<QPushButton>("stripConnectButton");
    connect->setFocus();
    QTest::keyClick(connect, Qt::Key_Return);
    QCOMPARE(w.stripTestPanel()->status(), "\"box:99999\" is no address: write host:port, such as 127.0.0.1:19333.");
}

// The dialog filled in as a user would: the counts show as they are typed and go into the fields
// in one change; Cancel changes nothing; the inputs come back next time.
void TestMainWindow::countsFromTheTvSize()
{
    Harness h;
    MainWindow &w = h.open();
    QStringList shown;
    h.tvSize = [&shown](TvSizeDialog &dialog) {
        dialog.findChild<QLineEdit *>("diagonalEdit")->setText("55");
        dialog.findChild<QComboBox *>("densityCombo")->setCurrentText("0");
        shown << dialog.findChild<QLabel *>("resultLabel")->text();
        dialog.findChild<QComboBox *>("densityCombo")->setCurrentText("60");
        dialog.findChild<QLineEdit *>("standEdit")->setText("30");
        shown << dialog.findChild<QLabel *>("resultLabel")->text();
        return true;
    };
    h.field<QPushButton>("ledCountsFromTvButton")->click();
    QVERIFY2(shown.value(0).startsWith("Density: \"0\" LEDs per metre"), qPrintable(shown.value(0)));
    QCOMPARE(shown.value(1), "A picture of 121.8 × 68.5 cm: top 73, left 41, right 41, bottom left 27, gap 18, "
                             "bottom right 28 — 210 LEDs.");
    QCOMPARE(w.settings().ledsTop, 73);
    QCOMPARE(w.settings().ledsBottomRight, 28);
    QCOMPARE(h.spin("bottomCenterPaddingSpin")->value(), 18);
    QCOMPARE(h.spin("ledsLeftSpin")->value(), 41);
    QCOMPARE(h.label("ledCountValue"), "210");

    const Settings before = w.settings();
    h.tvSize = [](TvSizeDialog &dialog) {
        dialog.findChild<QLineEdit *>("diagonalEdit")->setText("20");
        return false;
    };
    h.field<QPushButton>("ledCountsFromTvButton")->click();
    QCOMPARE(w.settings(), before);

    w.close();
    const WindowSettings stored = storedWindow(h.settingsPath());
    QCOMPARE(stored.tv.diagonal, "55 in");
    QCOMPARE(stored.tv.density, "60");
    QCOMPARE(stored.tv.stand, "30 cm");
    h.open();
    QString diagonal;
    h.tvSize = [&diagonal](TvSizeDialog &dialog) {
        diagonal = dialog.inputs().diagonal + " / " + dialog.inputs().stand;
        return false;
    };
    h.field<QPushButton>("ledCountsFromTvButton")->click();
    QCOMPARE(diagonal, "55 in / 30 cm");
    QCOMPARE(h.errors, QStringList());
}

// Every type says what the daemon does with it; the ports this machine has follow the fixed list
// and, chosen, give their path.
void TestMainWindow::portsAndTypesInPlainWords()
{
    Harness h;
    MainWindow &w = h.open();
    auto *types = h.field<QComboBox>("deviceTypeCombo");
    for (int i = 0; i < types->count(); ++i)
        QVERIFY2(!types->itemData(i, Qt::ToolTipRole).toString().isEmpty(), qPrintable(types->itemText(i)));
    QVERIFY(types->itemData(types->findText("momo"), Qt::ToolTipRole).toString().contains("Prefix"));

    auto *outputs = h.field<QComboBox>("outputDeviceCombo");
    const QStringList fixed = outputDeviceChoices();
    auto pathOf = [outputs](int i) {
        const QString path = outputs->itemData(i, Qt::UserRole + 1).toString();
        return path.isEmpty() ? outputs->itemText(i) : path;
    };
    for (int i = 0; i < fixed.size(); ++i)
        QCOMPARE(pathOf(i), fixed[i]);
    QCOMPARE(w.settings().outputDevice, "/dev/ttyACM0"); // the default stays
    // Each port once: a present port of the fixed list stays in its place.
    QSet<QString> paths(fixed.begin(), fixed.end());
    for (const SerialPort &port : presentSerialPorts())
        paths.insert(port.path);
    const qsizetype others = paths.size() - fixed.size();
    QCOMPARE(outputs->count(), fixed.size() + (others > 0 ? 1 + others : 0));
    // The list shows every entry whole.
    for (int i = 0; i < outputs->count(); ++i)
        QVERIFY(outputs->view()->minimumWidth() > outputs->fontMetrics().horizontalAdvance(outputs->itemText(i)));
    // A port with a description, as a USB controller has: here one is made up beside the real ones.
    outputs->addItem("/dev/ttyTEST0 — Arduino Uno");
    outputs->setItemData(outputs->count() - 1, "/dev/ttyTEST0", Qt::UserRole + 1);
    outputs->setCurrentIndex(outputs->count() - 1);
    QCOMPARE(outputs->currentText(), "/dev/ttyTEST0");
    QCOMPARE(w.settings().outputDevice, "/dev/ttyTEST0");
}

void TestMainWindow::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : windowLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The window's places were made for English texts: in every language each caption, button and
// group title fits its place, in the window and in the colour panel over the picture.
void TestMainWindow::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    installTranslations(QLocale(language));
    const auto english = qScopeGuard([] { installTranslations(QLocale::c()); });
    if (language != "en")
        QVERIFY(!QCoreApplication::translate("Tessaro::StripTestPanel", "Not connected.").startsWith("Not"));
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Q_EMIT w.preview()->matchColoursRequested(); // as the menu does once connected
    QVERIFY(w.colourMatchPanel()->isVisible());
    h.spin("startOffsetSpin")->setValue(95); // past the end: a note beside the caption
    QVERIFY(h.field<QLabel>("startInForceLabel")->isVisible());
    QApplication::processEvents(); // the layouts take the note
    QStringList overflowing;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        int needed = 0;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap() && !label->text().isEmpty()) {
            text = label->text();
            needed = label->sizeHint().width();
        } else if (auto *button = qobject_cast<QPushButton *>(widget); button && !button->text().isEmpty()) {
            text = button->text();
            // The text and a little room either side; the icon, if any, beside it.
            needed = button->fontMetrics().horizontalAdvance(text) + 8
                   + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        } else if (auto *choice = qobject_cast<QAbstractButton *>(widget);
                   choice && (qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget))) {
            text = choice->text();
            needed = choice->sizeHint().width();
        } else if (auto *group = qobject_cast<QGroupBox *>(widget); group && !group->title().isEmpty()) {
            text = group->title();
            QFont bold = group->font();
            bold.setBold(true);
            needed = QFontMetrics(bold).horizontalAdvance(text) + 12;
        }
        // Connect says Disconnect while connected, in the same room.
        if (widget->objectName() == "stripConnectButton")
            needed = std::max(needed, widget->fontMetrics().horizontalAdvance(
                                          QCoreApplication::translate("Tessaro::StripTestPanel", "Disconnect")) + 8);
        // Two pixels spare: the measures above are a little generous.
        if (needed > widget->width() + 2)
            overflowing << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(widget->objectName(), text).arg(needed).arg(widget->width());
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));

    // The notice of a whole-record change, with Undo and Redo both offered.
    h.field<QPushButton>("resetButton")->click();
    w.colourMatchPanel()->findChild<QSlider *>("temperatureSlider")->setValue(3000);
    w.undo();
    QApplication::processEvents();
    for (const char *name : {"undoResetButton", "redoButton"}) {
        auto *button = h.field<QPushButton>(name);
        QVERIFY(button->isVisible());
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        QVERIFY2(needed <= button->width() + 2, qPrintable(QStringLiteral("%1 \"%2\" needs %3, has %4")
                                                              .arg(QLatin1String(name), button->text())
                                                              .arg(needed)
                                                              .arg(button->width())));
    }
}

namespace {

// Asked last of all translators (it is installed before them): whatever reaches it is a text of
// Tessaro's that its catalogue does not hold at all.
class MissedTexts : public QTranslator
{
public:
    explicit MissedTexts(QSet<QString> contexts) : m_contexts(std::move(contexts)) {}
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString name = QLatin1String(context);
        if (source && *source && (name.startsWith("Tessaro::") || m_contexts.contains(name)))
            m_missed.insert(name + u'|' + QString::fromUtf8(source));
        return QString();
    }
    bool isEmpty() const override { return false; }
    QStringList missed() const
    {
        QStringList all(m_missed.begin(), m_missed.end());
        all.sort();
        return all;
    }

private:
    QSet<QString> m_contexts;
    mutable QSet<QString> m_missed;
};

} // namespace

void TestMainWindow::everyShownTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : windowLanguages()) {
        if (language != "en")
            QTest::newRow(qPrintable(language)) << language;
    }
}

// Every window, panel and dialog of Tessaro in German and French: a text shown in English though
// the language has a translation for it is a hole (a class without its translation context, a
// text never passed through tr()).
void TestMainWindow::everyShownTextIsTranslated()
{
    QFETCH(QString, language);
    // The English texts this language translates otherwise, from its translation file.
    QFile ts(QStringLiteral(TESSARO_TEST_DATA "/../../i18n/tessaro_%1.ts").arg(language));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QSet<QString> translated, contexts;
    QXmlStreamReader xml(&ts);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"name")
            contexts << xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"translation" && xml.readElementText() != source)
            translated << source;
    }
    QVERIFY(translated.size() > 300);
    MissedTexts missed(contexts);
    QCoreApplication::installTranslator(&missed);
    installTranslations(QLocale(language));
    const auto english = qScopeGuard([&missed] {
        QCoreApplication::removeTranslator(&missed);
        installTranslations(QLocale::c());
    });

    Harness h;
    MainWindow &w = h.open(WorkedExample);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList holes;
    auto look = [&](QWidget *top) {
        QStringList shown{top->windowTitle()};
        for (QWidget *widget : top->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                shown << label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                shown << button->text() << button->toolTip();
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                shown << group->title();
            if (auto *choice = qobject_cast<QComboBox *>(widget)) {
                for (int i = 0; i < choice->count(); ++i)
                    shown << choice->itemText(i);
            }
            shown << widget->toolTip();
            for (QAction *action : widget->actions())
                shown << action->text();
        }
        for (const QString &text : std::as_const(shown)) {
            if (translated.contains(text))
                holes << QStringLiteral("%1: \"%2\"").arg(QLatin1String(top->metaObject()->className()), text);
        }
    };
    look(&w);
    w.colourMatchPanel()->show();
    look(w.colourMatchPanel());
    TvSizeDialog tvSize(TvInputs{}, &w);
    tvSize.show();
    look(&tvSize);
    FindStripDialog find(w.document(), &w);
    find.show();
    look(&find);
    w.editLights();
    look(w.lightTable());
    holes.removeDuplicates();
    QVERIFY2(holes.isEmpty(), qPrintable(holes.join(u'\n')));

    // The problems' count takes the language's colon: French sets a no-break space before it.
    auto *type = h.field<QComboBox>("deviceTypeCombo");
    type->setCurrentIndex(type->findText("popen"));
    h.edit("prefixEdit")->setText("41");
    QVERIFY(!w.problems().empty());
    const QString count = h.field<QToolButton>("problemsButton")->text();
    QVERIFY2(count.contains(language == "fr" ? QStringLiteral("\u00a0:") : QStringLiteral(":")), qPrintable(count));
    QVERIFY2(language != "fr" || !count.contains(QStringLiteral(" :")), qPrintable(count));

    // The daemon's rules and the open report speak the language too: files with findings of many
    // kinds, opened, their problems listed, their devices shown.
    for (const char *name : {"refused.conf", "two-devices.conf", "crlf-comments.conf", "popen-no-rate.conf"}) {
        w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/") + QLatin1String(name));
        for (const Problem &problem : w.problems())
            QVERIFY(!problem.text.isEmpty());
        w.editDevices();
        w.editLights();
    }
    QVERIFY(!h.notices.isEmpty());
    QVERIFY2(missed.missed().isEmpty(), qPrintable(missed.missed().join(u'\n')));
}

// The configuration and the settings file are the same bytes whatever language the window speaks.
void TestMainWindow::filesAreTheSameInEveryLanguage()
{
    QByteArrayList configs, settingsFiles;
    for (const QString &language : windowLanguages()) {
        installTranslations(QLocale(language));
        Harness h;
        MainWindow &w = h.open(WorkedExample);
        h.edit("redGammaEdit")->setText("1.8");
        h.answer = h.dir.filePath("vantorix.conf");
        w.createConfig();
        w.close();
        QByteArray config = TestFixtures::readFile(h.answer);
        const qsizetype date = config.indexOf("# Date: "); // the moment of writing, not the language
        config.remove(date, config.indexOf('\n', date) - date);
        configs << config;
        settingsFiles << TestFixtures::readFile(h.settingsPath()).replace(h.dir.path().toUtf8(), "DIR");
    }
    installTranslations(QLocale::c());
    QVERIFY(!configs.front().isEmpty());
    QCOMPARE(configs[1], configs[0]);
    QCOMPARE(configs[2], configs[0]);
    QCOMPARE(settingsFiles[1], settingsFiles[0]);
    QCOMPARE(settingsFiles[2], settingsFiles[0]);
}

// A screen reader can name every control that takes the focus: in the window, its colour panel
// and its dialogs. The preview describes the layout and names the picked LED; the problems
// indicator names its count.
void TestMainWindow::everyControlHasAnAccessibleName()
{
    Harness h;
    MainWindow &w = h.open(WorkedExample);
    for (QAction *action : h.canvas()->actions()) {
        if (action->text() == "Match Colours…")
            action->trigger();
    }
    FindStripDialog find(w.document(), &w);
    TvSizeDialog tvSize(TvInputs{}, &w);
    QStringList nameless;
    for (QWidget *top : {static_cast<QWidget *>(&w), static_cast<QWidget *>(&find), static_cast<QWidget *>(&tvSize)}) {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *widget : widgets) {
            // What the user can reach: shown with its window, enabled, taking the focus.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled() || !widget->isVisibleTo(top))
                continue;
            // A part of a control (a spin box's line edit) is named through the control.
            if (widget->focusProxy() || (widget->parentWidget() && widget->parentWidget()->focusProxy() == widget))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
                nameless << QStringLiteral("%1 (%2)").arg(widget->objectName(), QLatin1String(widget->metaObject()->className()));
        }
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u'\n')));

    // A field is named by its caption, and its long hint is its description.
    QAccessibleInterface *gamma = QAccessible::queryAccessibleInterface(h.edit("redGammaEdit"));
    QCOMPARE(gamma->text(QAccessible::Description), h.edit("redGammaEdit")->toolTip());
    QCOMPARE(QAccessible::queryAccessibleInterface(h.spin("ledsTopSpin"))->text(QAccessible::Name), "Top Row LEDs:");

    QAccessibleInterface *preview = QAccessible::queryAccessibleInterface(h.canvas());
    QCOMPARE(preview->text(QAccessible::Description),
             QStringLiteral("50 LEDs: top 16, right 9, left 9, bottom left 8, bottom right 8, a gap of 2, starting at the "
                            "gap, counter-clockwise"));
    QTest::mouseClick(h.canvas(), Qt::LeftButton, {}, {10, 200});
    QCOMPARE(preview->text(QAccessible::Name), "Preview of the layout, LED 37 picked (left4)");
    h.edit("deviceNameEdit")->setText("has blank");
    QVERIFY(!w.problems().empty());
    const QString indicator = QAccessible::queryAccessibleInterface(w.findChild<QToolButton *>("problemsButton"))->text(QAccessible::Name);
    QVERIFY2(indicator.contains("1 error"), qPrintable(indicator));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
