/*
 * Supplies the main window's questions and messages with Qt's stock dialogs and the desktop's own
 * handler for pages. standardDialogs() fills a MainWindow::Dialogs with callbacks, the longer ones
 * being the functions of the unnamed namespace above it. A callback that asks for a file gives its
 * name, or an empty string when the user cancels; one that asks for consent gives true only for
 * the agreeing button. The functions share no state: what they need comes in as arguments, and a
 * dialog blocks its caller until it is closed.
 */
#include "mainwindow.h"
#include "tvsizedialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace Tessaro {

namespace {

// Where the save dialog opens first: the folder of the last file, else the Mac users' folder
// where it exists, else the home folder.
QString startFolder(const QString &proposedFile)
{
    // A relative name is passed over, as it would be resolved against the working directory, which
    // says nothing about where the user keeps files. For /a/b/c.conf the answer is /a/b if that
    // folder exists; the file itself need not.
    const QFileInfo info(proposedFile);
    if (info.isAbsolute() && info.absoluteDir().exists())
        return info.absolutePath();
    const QString users = QStringLiteral("/Users/");
    return QDir(users).exists() ? users : QDir::homePath();
}

// Asks until the choice can be used or the user cancels. The checks run after the dialog has
// closed, so a refused choice shows a warning and the loop opens the dialog again.
QString askConfigFileName(QWidget *parent, const QString &proposedFile)
{
    // One dialog serves every round of the loop, so the filters, the suffix and the other settings
    // below are made once and still hold when it opens again.
    QFileDialog dialog(parent, QCoreApplication::translate("Tessaro::Dialogs", "Save Vantorix Config file as"), startFolder(proposedFile));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilters({QCoreApplication::translate("Tessaro::Dialogs", "Vantorix Config File (*.conf)"), QCoreApplication::translate("Tessaro::Dialogs", "Text file (*.txt)")});
    // A name typed without a suffix gets this one: tv becomes tv.conf.
    dialog.setDefaultSuffix(QStringLiteral("conf"));
    // Only the name is selected here, since startFolder() has already chosen the folder, which may
    // differ from the one in proposedFile.
    dialog.selectFile(QFileInfo(proposedFile).fileName());
    dialog.setSizeGripEnabled(true);
    while (dialog.exec() == QDialog::Accepted) {
        // value(0) gives an empty string for an empty list, where at(0) would be out of range.
        QString chosen = dialog.selectedFiles().value(0);
        const QFileInfo info(chosen);
        // The folder is checked first: in a missing folder no file exists, so the read-only test
        // below would let the name pass.
        if (!info.absoluteDir().exists()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QCoreApplication::translate("Tessaro::Dialogs", "The folder %1 does not exist.")
                                     .arg(QDir::toNativeSeparators(info.absolutePath())));
        } else if (info.exists() && !info.isWritable()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QCoreApplication::translate("Tessaro::Dialogs", "%1 is read-only. Choose another file.")
                                     .arg(QDir::toNativeSeparators(chosen)));
        } else {
            return chosen;
        }
    }
    // Reached only by cancelling; callers tell this from a choice by the empty string.
    return {};
}

// Asks once and returns the name as chosen, without the folder and write checks of
// askConfigFileName(). Cancelling gives an empty string.
QString askPictureFileName(QWidget *parent, const QString &proposedFile)
{
    QFileDialog dialog(parent, QCoreApplication::translate("Tessaro::Dialogs", "Save Picture"), startFolder(proposedFile));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QCoreApplication::translate("Tessaro::Dialogs", "PNG picture (*.png)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QFileInfo(proposedFile).fileName());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// The errors, as many as a box shows at a glance; Show Details… has the whole list, warnings too.
bool confirmWriteAnyway(QWidget *parent, const std::vector<Problem> &problems)
{
    constexpr int ErrorsAtAGlance = 5;
    QStringList errors;
    QStringList all;
    // Errors go into both lists, warnings only into the full one, where a prefix tells them apart.
    // The sizes decide later whether there are details to show: 3 errors alone give 3 against 3,
    // so none; 1 error and 1 warning give 2 against 1, so the warning is found there.
    for (const Problem &problem : problems) {
        const bool error = problem.severity == Finding::Severity::Error;
        const QString text = problem.shownText();
        if (error)
            errors << text;
        all << (error ? QCoreApplication::translate("Tessaro::Dialogs", "Error: ") : QCoreApplication::translate("Tessaro::Dialogs", "Warning: ")) + text;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QCoreApplication::translate("Tessaro::Dialogs", "The Vantorix daemon will not start with this configuration:"), QMessageBox::Cancel,
                    parent);
    // mid() stops at the end of a shorter list, so fewer than five errors need no case of their
    // own.
    QString glance = errors.mid(0, ErrorsAtAGlance).join(QStringLiteral("\n\n"));
    // With 7 errors the box lists 5 and this line counts the other 2.
    if (errors.size() > ErrorsAtAGlance)
        glance += QCoreApplication::translate("Tessaro::Dialogs", "\n\n… and %1 more errors.").arg(errors.size() - ErrorsAtAGlance);
    box.setInformativeText(glance);
    // Details only where they add to what the box already says.
    if (all.size() > std::min<qsizetype>(errors.size(), ErrorsAtAGlance))
        box.setDetailedText(all.join(u'\n'));
    QPushButton *write = box.addButton(QCoreApplication::translate("Tessaro::Dialogs", "Write Anyway"), QMessageBox::AcceptRole);
    // Enter therefore cancels; writing a configuration the daemon refuses takes a deliberate
    // choice.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Write Anyway is a button added by hand, not a standard one, so it is recognised by its
    // pointer. Closing the box or pressing Escape counts as Cancel and gives false.
    return box.clickedButton() == write;
}

} // namespace

// The designated initialisers have to keep the order in which MainWindow::Dialogs declares its
// members, or the code does not compile. A new callback goes in at the place of its declaration.
MainWindow::Dialogs standardDialogs()
{
    return {
        .showError = [](QWidget *parent, const QString &message) {
            QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
        },
        .askConfigFileName = askConfigFileName,
        .openPage = [](const QUrl &page) { return QDesktopServices::openUrl(page); },
        .confirmWriteAnyway = confirmWriteAnyway,
        .askPictureFileName = askPictureFileName,
        .askTvSize = [](TvSizeDialog &dialog) { return dialog.exec() == QDialog::Accepted; },
        .askConfigurationToOpen = [](QWidget *parent, const QString &proposedFile) {
            // Gives an empty string on cancel, like the save dialogs. Two semicolons separate the
            // filters within the one string, so a translation has to keep them.
            return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Tessaro::Dialogs", "Open Vantorix Configuration"),
                                                startFolder(proposedFile),
                                                QCoreApplication::translate("Tessaro::Dialogs", "Vantorix Config File (*.conf);;All files (*)"));
        },
        .showNotice = [](QWidget *parent, const QString &title, const QString &text) {
            QMessageBox::information(parent, title, text);
        },
        .askPictureToShow = [](QWidget *parent) {
            // There is no proposed file to start from here, so the dialog opens in the home
            // folder.
            return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Tessaro::Dialogs", "Show Picture"), QDir::homePath(),
                                                QCoreApplication::translate("Tessaro::Dialogs", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;"
                                                               "All files (*)"));
        },
        .askRunningConfiguration = [](QWidget *parent, const QString &proposedFile) {
            return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Tessaro::Dialogs", "The Configuration the Daemon Runs"),
                                                startFolder(proposedFile),
                                                QCoreApplication::translate("Tessaro::Dialogs", "Vantorix Config File (*.conf);;All files (*)"));
        },
        .confirmOwnLights = [](QWidget *parent) {
            // question() returns the button pressed. Enter agrees, as Ok is the default; Escape
            // counts as Cancel and gives false.
            return QMessageBox::question(
                       parent, QCoreApplication::translate("Tessaro::Dialogs", "Edit the Lights Themselves?"),
                       QCoreApplication::translate("Tessaro::Dialogs",
                                                   "The layout fields make these lights. An edit of a light, or of a device "
                                                   "key the device group does not have, makes them the layout's own "
                                                   "lights, which the fields no longer describe; typing into a layout "
                                                   "field, or Describe with the Fields, makes the fields the layout again. "
                                                   "Ctrl+Z takes the edit back."),
                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
                   == QMessageBox::Ok;
        },
    };
}

} // namespace Tessaro
