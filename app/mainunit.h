#pragma once

#include "previewplan.h"
#include "settings.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class TMainForm;
}

namespace Tessaro {

// The one window of Tessaro. Its controls are the settings: every part reads them straight from
// the controls, and setting a control runs its change handlers exactly as a user edit would.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    // The modal steps, replaceable so that tests never block on a dialog.
    struct Dialogs
    {
        std::function<void(QWidget *parent, const QString &message)> showError;
        std::function<QString(QWidget *parent, const QString &proposedFile)> askConfigFileName;
        std::function<void(const QUrl &page)> openPage;
    };

    explicit TMainForm(const QString &settingsPath, QWidget *parent = nullptr);
    TMainForm(const QString &settingsPath, Dialogs dialogs, QWidget *parent = nullptr);
    ~TMainForm() override;

    // The record as the controls hold it now, and the separator in force.
    Settings settings() const;
    QChar decimalSeparator() const { return m_decimalSeparator; }
    QString settingsPath() const { return m_settingsPath; }
    QString proposedConfigFile() const { return m_proposedConfigFile; }

    // Closes the window as a termination signal asks: the settings are stored, and a failure is
    // printed on standard error rather than shown in a dialog nobody may be there to close.
    // Gives the exit status: 0 when everything was stored, 1 otherwise.
    int closeWithoutDialogs();

    // Handlers of the window's event table, public so that tests can run them as clicks do.
    void btnCreateConfFileClick();
    void buttonDefaultsClick();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void fitToScreen();
    void FormCreate();
    void FormHide();
    void connectEventTable();
    void installKeyFilters();
    void keepFieldsSingleLine();
    void showPictures();

    void LoadSettings();
    void applySettings(const Settings &stored);
    void SaveSettings();
    void SetLongHints();

    void NrOfLEDsChanged(QWidget *sender);
    void OrientationClick();
    void showOrientationPicture();
    void DrawLEDGrid();
    void UpdateLEDCount();
    void CalculatePrefix();
    void UseMagicWordChange();

    void NumberChangeZeroTest(QLineEdit *sender);
    void changeDecimalSeparator();
    void ConvertDecimalSeparators();
    void selectSeparatorButtons(bool period, bool comma);

    void LinkZentrovoClick();
    void LinkZentrovo1Click();
    void LinkVantorixGoogleClick();
    void LinkVantorixConfigClick();
    void openShippedPage(const QString &fileName);

    void showError(const QString &message);
    qreal pictureRatio() const;

    std::unique_ptr<Ui::TMainForm> ui;
    Dialogs m_dialogs;
    QString m_settingsPath;
    QString m_proposedConfigFile;
    QChar m_decimalSeparator = u'.';
    int NrOfLEDsTotal = 0;
    bool m_loading = false;
    bool m_errorsToTerminal = false;
    bool m_failedWithoutDialogs = false;
    MarkerState m_marker;
    QImage m_television;
};

// The real dialogs: a critical message box, the save dialog, the desktop's browser.
TMainForm::Dialogs standardDialogs();

// Where the window's help pages are installed, or the source tree's copy in a build tree.
QString documentationFolder();

} // namespace Tessaro
