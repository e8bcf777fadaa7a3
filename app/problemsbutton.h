#pragma once

#include "problems.h"

#include <QWidget>

#include <memory>
#include <vector>

class QFrame;
class QPushButton;
class QListWidget;
class QTimer;

namespace Ui {
class ProblemsButton;
}

namespace Tessaro {

// Above the preview: what the daemon would say about the configuration, counted one per cause
// (errors: it will not start; warnings: it reads a line otherwise), with the list of problems
// behind a click; for a while after Create Config, where the file went instead.
class ProblemsButton : public QWidget
{
    Q_OBJECT

public:
    explicit ProblemsButton(QWidget *parent = nullptr);
    ~ProblemsButton() override;

    // The problems of the last check, whether the daemon would start, and how many findings the
    // checker counted without listing them.
    // startsOnlyWithLibrary: it starts only if it was built with the library its device type needs.
    void showProblems(std::vector<Problem> problems, bool daemonStarts, int unlisted, bool startsOnlyWithLibrary = false);
    const std::vector<Problem> &problems() const { return m_problems; }
    // Where the file went and what comes next, until dismissWritten() or a few seconds; with
    // Daemon Restarted beside it while the daemon is taken to run an older file.
    // Where Daemon Restarted is offered while the file waits for the daemon's restart: nowhere
    // (nothing waits), in the note, or in the strip test, where a session is on.
    enum class RestartOffer : unsigned char { None, InNote, InStripTest };
    void showWritten(const QString &path, RestartOffer offer = RestartOffer::None);
    // A short note in the same place, such as where a picture went: message holds %1 for the
    // path, if it names one.
    void showNote(const QString &message, const QString &path = QString(), bool offerRestart = false);
    void dismissWritten();
    // The list behind the indicator, word-wrapped to the window's width.
    void showList();
    QListWidget *list() const { return m_list; }

Q_SIGNALS:
    // An entry of the list was chosen: the control of its field (empty for none).
    void controlChosen(const QString &control);
    // Daemon Restarted, beside the note of a file written.
    void restartConfirmed();

private:
    void refill();
    void choose(int row);

    std::unique_ptr<Ui::ProblemsButton> ui;
    QFrame *m_popup;
    QListWidget *m_list;
    QTimer *m_writtenTimer;
    QPushButton *m_restarted;
    std::vector<Problem> m_problems;
    bool m_daemonStarts = true;
    bool m_startsOnlyWithLibrary = false;
    int m_unlisted = 0;
};

} // namespace Tessaro
