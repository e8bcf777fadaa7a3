#pragma once

#include "ledcells.h"
#include "previewplan.h"
#include "problems.h"
#include "settings.h"
#include "settingsstore.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QPushButton;

namespace Tessaro {
class TvSizeDialog;
}
class QMenu;
class QTimer;

namespace Tessaro {
class DaemonClient;
class StripTest;
}

namespace Ui {
class MainWindow;
}

namespace Tessaro {

// The one window of Tessaro. It owns one settings record and its controls show it: loading reads
// the file, normalises the record and puts it into the controls with their signals blocked; an
// edit changes its one field of the record and refreshes what depends on it. The record is what
// is saved, written and previewed.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The modal steps, replaceable so that tests never block on a dialog.
    struct Dialogs
    {
        std::function<void(QWidget *parent, const QString &message)> showError;
        std::function<QString(QWidget *parent, const QString &proposedFile)> askConfigFileName;
        std::function<void(const QUrl &page)> openPage;
        // Whether to write a configuration the daemon would refuse; the problems are listed.
        std::function<bool(QWidget *parent, const QStringList &problems)> confirmWriteAnyway;
        std::function<QString(QWidget *parent, const QString &proposedFile)> askPictureFileName;
        // Runs the dialog of LED counts from the TV's size; whether it was accepted.
        std::function<bool(TvSizeDialog &dialog)> askTvSize;
    };

    explicit MainWindow(const QString &settingsPath, QWidget *parent = nullptr);
    MainWindow(const QString &settingsPath, Dialogs dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    const Settings &settings() const { return m_settings; }
    QString settingsPath() const { return m_settingsPath; }
    QString proposedConfigFile() const { return m_proposedConfigFile; }
    // What the daemon would say about the configuration of the record, in the window's terms; a
    // check still waiting for the typing to pause is made now.
    const std::vector<Problem> &problems();

    // Create Config: asks where, then writes the Vantorix configuration of the record.
    void createConfig();
    // ALL fields to Default: deletes the settings file and shows the first-run values, which
    // the next edit keeps and undoReset() takes back until then.
    void resetToDefaults();
    void undoReset();

    // The LEDs of the preview, at points of the preview's own pixels: the hint shown there, and
    // picking the LED there (a click), which the strip test lights; NoLed when none is picked.
    QString hintAt(QPoint point) const;
    void selectAt(QPoint point);
    void clearSelection();
    int selectedLed() const { return m_selectedLed; }
    // The LED numbers in the preview, a choice kept in the settings file's [Window] section.
    bool ledNumbersShown() const { return m_window.ledNumbers; }
    void showLedNumbers(bool shown);
    // The television area as tessaro-cli preview draws it: into a PNG file, or the clipboard.
    void savePicture();
    void copyPicture();

    // From TV size…: the counts of the dialog go into the six count fields in one change.
    void ledCountsFromTvSize();

    // The strip test: Connect or Disconnect, the state in words, and the session itself.
    void toggleStripConnection();
    QString stripTestStatus() const;
    StripTest *stripTest() const { return m_stripTest; }

    // Closes the window as a termination signal asks: the settings are stored, and a failure is
    // printed on standard error rather than shown in a dialog nobody may be there to close.
    // Gives the exit status: 0 when everything was stored, 1 otherwise.
    int closeWithoutDialogs();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fitToScreen();
    void placeTelevisionArea();
    void showPictures();
    void connectEventTable();
    QWidget *controlOf(const Field &field) const;
    void connectField(const Field &field);
    void installInputRules();
    void installShortcuts();

    void showStoredSettings(const Expected<Settings> &stored);
    void showRecord();
    void pushField(const Field &field);
    void onTextEdited(const Field &field, const QString &typed);
    void onCountEdited(const Field &field, int value);
    void onFlagEdited(const Field &field, bool on);
    void onSeparatorChosen(QChar separator);
    void editStarted();

    void refresh(unsigned char affects);
    void refreshCounts();
    void refreshPrefix();
    void refreshDirection();
    void redrawPreview();
    void paintOverlay();
    void installPreviewMenu();
    void installStripTest();
    void onStripTestReady();
    void onStripModeClicked(QObject *button, bool checked);
    void showStripStatus(const QString &text);
    void stripTestFollowsLayout();
    void endStripMode();
    std::array<QPushButton *, 3> stripModeButtons() const; // LED, Walk, Sides
    std::array<QPushButton *, 3> stripWalkKeys() const;    // back, Pause, forward
    void checkWithDaemonRules();
    void showProblems();
    void focusField(const QString &widget);
    void showWritten(const QString &path);

    void storeSettings();
    void openHelpPage(const QString &page);
    void showError(const QString &message);

    std::unique_ptr<Ui::MainWindow> ui;
    Dialogs m_dialogs;
    QString m_settingsPath;
    QString m_proposedConfigFile;
    Settings m_settings;
    std::vector<QWidget *> m_controls; // each field's control, in the order of the field table
    std::optional<Settings> m_beforeReset; // what Undo brings back, until the next edit
    std::vector<Problem> m_problems;
    QMenu *m_problemsMenu = nullptr;
    QTimer *m_writtenTimer = nullptr;
    QTimer *m_checkTimer = nullptr; // the check waits for a pause in the typing
    int m_errors = 0;               // of the last check, listed or not
    int m_warnings = 0;
    int m_unlisted = 0;
    MarkerState m_marker;
    PreviewPlan m_plan;           // as last drawn
    std::vector<int> m_cellLeds;  // the LED of each of its cells
    int m_selectedLed = NoLed;
    WindowSettings m_window;
    LabelMetrics m_labelMetrics{};
    QAction *m_ledNumbersAction = nullptr;
    DaemonClient *m_daemon = nullptr;
    StripTest *m_stripTest = nullptr;
    QString m_proposedPicture;
    QImage m_television;
    bool m_errorsToTerminal = false;
    bool m_failedWithoutDialogs = false;
};

// The real dialogs: a critical message box, the save dialog, the desktop's browser.
MainWindow::Dialogs standardDialogs();

// Where the window's help pages are installed, or the source tree's copy in a build tree.
QString documentationFolder();

} // namespace Tessaro
