#pragma once

#include "problems.h"

#include <QWidget>

#include <memory>
#include <vector>

class QMenu;
class QTimer;

namespace Ui {
class ProblemsButton;
}

namespace Tessaro {

// Above the preview: what the daemon would say about the configuration, counted (errors: it will
// not start; warnings: it reads a line otherwise), with the list of problems behind a click; for
// a while after Create Config, where the file went instead.
class ProblemsButton : public QWidget
{
    Q_OBJECT

public:
    explicit ProblemsButton(QWidget *parent = nullptr);
    ~ProblemsButton() override;

    // The problems of the last check, and how many findings it had, listed or not.
    void showProblems(std::vector<Problem> problems, int errors, int warnings, int unlisted);
    const std::vector<Problem> &problems() const { return m_problems; }
    // Where the file went and what comes next, until dismissWritten() or a few seconds.
    void showWritten(const QString &path);
    void dismissWritten();

Q_SIGNALS:
    // An entry of the list was chosen: the control of its field (empty for none).
    void controlChosen(const QString &control);

private:
    void refill();

    std::unique_ptr<Ui::ProblemsButton> ui;
    QMenu *m_menu;
    QTimer *m_writtenTimer;
    std::vector<Problem> m_problems;
    int m_errors = 0;
    int m_warnings = 0;
    int m_unlisted = 0;
};

} // namespace Tessaro
