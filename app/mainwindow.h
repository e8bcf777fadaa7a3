#pragma once

#include "problems.h"
#include "settings.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class QLocale;

namespace Ui {
class MainWindow;
}

namespace Tessaro {

class PreviewWidget;
class SettingsForm;
class StripTestPanel;
class TvSizeDialog;
class FindStripDialog;
class GlowBackdrop;
class ColourMatchPanel;
class CompactBar;
class DeviceEditor;
class StripEditor;
class LightTable;
class Document;
class PictureOnTv;
class RunningConfiguration;

// The one window of Tessaro: the settings form around the preview, the strip test, the problems
// indicator, and the flows that ask the user. The document holds the record and everything that
// follows from it; the window wires its parts to it and shows it in them whenever it changes.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The modal steps, replaceable so that tests never block on a dialog.
    struct Dialogs
    {
        std::function<void(QWidget *parent, const QString &message)> showError;
        std::function<QString(QWidget *parent, const QString &proposedFile)> askConfigFileName;
        // Whether a browser took the page.
        std::function<bool(const QUrl &page)> openPage;
        // Whether to write a configuration the daemon would refuse, asked before the file is
        // chosen; every problem of the check is passed, warnings too.
        std::function<bool(QWidget *parent, const std::vector<Problem> &problems)> confirmWriteAnyway;
        std::function<QString(QWidget *parent, const QString &proposedFile)> askPictureFileName;
        // Runs the dialog of LED counts from the TV's size; whether it was accepted.
        std::function<bool(TvSizeDialog &dialog)> askTvSize;
        // Open Configuration…: which file to read, and what came of it.
        std::function<QString(QWidget *parent, const QString &proposedFile)> askConfigurationToOpen;
        std::function<void(QWidget *parent, const QString &title, const QString &text)> showNotice;
        // Show Picture… From a File: which picture.
        std::function<QString(QWidget *parent)> askPictureToShow;
        // The configuration file the daemon runs, for matching the colours.
        std::function<QString(QWidget *parent, const QString &proposedFile)> askRunningConfiguration;
        // Whether an edit of a light the fields make may make the lights the layout's own.
        std::function<bool(QWidget *parent)> confirmOwnLights;
    };

    explicit MainWindow(const QString &settingsPath, QWidget *parent = nullptr);
    MainWindow(const QString &settingsPath, Dialogs dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    const Settings &settings() const;
    Document *document() const { return m_document; }
    QString proposedConfigFile() const { return m_proposedConfigFile; }
    // What the daemon would say about the configuration of the record, in the window's terms; a
    // check still waiting for the typing to pause is made now.
    const std::vector<Problem> &problems();

    PreviewWidget *preview() const;
    StripTestPanel *stripTestPanel() const;

    // Create Config: asks whether to write a configuration the daemon would refuse, then where,
    // then writes the Vantorix configuration of the record.
    void createConfig();
    // ALL fields to Default: deletes the settings file and shows the first-run values, which
    // the next edit keeps and undo() takes back until then.
    void resetToDefaults();
    // The last change of the whole record (reset, open, apply, temperature …) taken back, or done
    // again; a field's edit ends what can be.
    void undo();
    void redo();
    // From TV size…: the counts of the dialog go into the six count fields in one change.
    void ledCountsFromTvSize();
    // Find My Strip: the dialog over the window while the strip test's session runs.
    void findStrip();
    FindStripDialog *findStripDialog() const { return m_findStrip; }
    GlowBackdrop *glowBackdrop() const { return m_glow; }
    ColourMatchPanel *colourMatchPanel() const { return m_colourMatch; }
    RunningConfiguration *runningConfiguration() const;
    PictureOnTv *pictureOnTv() const;
    // Edit Strip…: the segments of the layout in force, beside the window.
    void editStrip();
    StripEditor *stripEditor() const { return m_stripEditor; }
    // Edit Lights…: the table of the lights in force, beside the window.
    void editLights();
    // Describe with the Fields: the nearest layout the fields draw instead of a file's own lights.
    void describeWithFields();
    LightTable *lightTable() const { return m_lightTable; }
    // Devices…: every device of the layout in force with every key its type uses.
    void editDevices();
    DeviceEditor *deviceEditor() const { return m_deviceEditor; }
    // Open Configuration…: a configuration file's settings into the fields as one change, which
    // Undo takes back; asks for the file when none is given.
    void openConfiguration(const QString &file = QString());
    // The television area as tessaro-cli preview draws it: into a PNG file, or the clipboard.
    void savePicture();
    void copyPicture();

    // Closes the window as a termination signal asks: the settings are stored, and a failure is
    // printed on standard error rather than shown in a dialog nobody may be there to close.
    // Gives the exit status: 0 when everything was stored, 1 otherwise.
    int closeWithoutDialogs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToScreen();
    void keepMostUsedInSight();
    void connectParts();
    void installShortcuts();
    void takeUndoKeys(QWidget *window);
    void showChanges(unsigned char affects, bool edit);
    void showHistory();
    void showChecked();
    void lightsEdited(std::shared_ptr<const ConfigFile> lights, const QString &what, const QString &joinKey = {});
    void globalKeyEdited(const QByteArray &key, const QString &value);
    void deviceKeyEdited(int device, const QByteArray &key, const QString &value);
    void writeFindingFile();
    void showPicture(const QString &name);
    void openColourMatch();
    void closeColourMatch();
    void showCalibrationNote();
    void setTemperature(int kelvin);
    void chooseRunningFile();
    void openHelpPage(const QString &page);
    void showError(const QString &message);

    std::unique_ptr<Ui::MainWindow> ui;
    Dialogs m_dialogs;
    Document *m_document; // the record, its lights, history, check, picture, session and storing
    SettingsForm *m_form = nullptr; // binds the settings' parts to the record
    QString m_proposedConfigFile;
    QString m_proposedPicture;
    LightTable *m_lightTable = nullptr; // Edit Lights…, once opened
    DeviceEditor *m_deviceEditor = nullptr; // Devices…, once opened
    StripEditor *m_stripEditor = nullptr;   // Edit Strip…, once opened
    bool m_ownLightsConfirmed = false;  // the question before the fields' lights become own was answered
    FindStripDialog *m_findStrip = nullptr; // open while the strip is being found
    // A window smaller than its design (a small screen): the counts and Create Config leave the
    // scrolled area for a bar below it, which stays in sight; their places in the design are kept.
    CompactBar *m_compactBar = nullptr;
    GlowBackdrop *m_glow = nullptr;          // a picture's light round the TV
    ColourMatchPanel *m_colourMatch = nullptr; // matching the colours, while open
    bool m_errorsToTerminal = false;
    bool m_failedWithoutDialogs = false;
};

// The real dialogs: a critical message box, the save dialog, the desktop's browser.
MainWindow::Dialogs standardDialogs();

// Where the window's help pages are installed, or the source tree's copy in a build tree.
QString documentationFolder();

// Where the window's translations are: beside the program, in a build tree as installed.
QString translationsFolder();

// Tessaro's texts and Qt's own (the buttons of standard dialogs) in the user's language, English
// when there is no translation for it. Only the window speaks the user's language: files and the
// command-line tool stay as they are.
void installTranslations(const QLocale &locale);

} // namespace Tessaro
