#include "mainwindow.h"
#include "tvsizedialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Tessaro {

namespace {

// Where the save dialog opens first: the folder of the last file, else the Mac users' folder
// where it exists, else the home folder.
QString startFolder(const QString &proposedFile)
{
    const QFileInfo info(proposedFile);
    if (info.isAbsolute() && info.absoluteDir().exists())
        return info.absolutePath();
    const QString users = QStringLiteral("/Users/");
    return QDir(users).exists() ? users : QDir::homePath();
}

QString askConfigFileName(QWidget *parent, const QString &proposedFile)
{
    QFileDialog dialog(parent, QStringLiteral("Save Vantorix Config file as"), startFolder(proposedFile));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilters({QStringLiteral("Vantorix Config File (*.conf)"), QStringLiteral("Text file (*.txt)")});
    dialog.setDefaultSuffix(QStringLiteral("conf"));
    dialog.selectFile(QFileInfo(proposedFile).fileName());
    dialog.setSizeGripEnabled(true);
    while (dialog.exec() == QDialog::Accepted) {
        QString chosen = dialog.selectedFiles().value(0);
        const QFileInfo info(chosen);
        if (!info.absoluteDir().exists()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QStringLiteral("The folder %1 does not exist.")
                                     .arg(QDir::toNativeSeparators(info.absolutePath())));
        } else if (info.exists() && !info.isWritable()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QStringLiteral("%1 is read-only. Choose another file.")
                                     .arg(QDir::toNativeSeparators(chosen)));
        } else {
            return chosen;
        }
    }
    return {};
}

QString askPictureFileName(QWidget *parent, const QString &proposedFile)
{
    QFileDialog dialog(parent, QStringLiteral("Save Picture"), startFolder(proposedFile));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("PNG picture (*.png)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QFileInfo(proposedFile).fileName());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

MainWindow::Dialogs standardDialogs()
{
    return {
        [](QWidget *parent, const QString &message) {
            QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
        },
        askConfigFileName,
        [](const QUrl &page) { QDesktopServices::openUrl(page); },
        [](QWidget *parent, const QStringList &problems) {
            QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                            QStringLiteral("The Vantorix daemon will not start with this configuration:"),
                            QMessageBox::Cancel, parent);
            box.setInformativeText(problems.mid(0, 8).join(u'\n')
                                   + (problems.size() > 8 ? QStringLiteral("\n…") : QString()));
            box.setDetailedText(problems.join(u'\n'));
            QPushButton *write = box.addButton(QStringLiteral("Write Anyway"), QMessageBox::AcceptRole);
            box.setDefaultButton(QMessageBox::Cancel);
            box.exec();
            return box.clickedButton() == write;
        },
        askPictureFileName,
        [](TvSizeDialog &dialog) { return dialog.exec() == QDialog::Accepted; },
    };
}

} // namespace Tessaro
