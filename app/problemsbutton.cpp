#include "problemsbutton.h"

#include "ui_problemsbutton.h"

#include "text.h"

#include <QDir>
#include <QMenu>
#include <QStyle>
#include <QTimer>

namespace Tessaro {

namespace {

constexpr int WrittenNoticeMilliseconds = 8000;

} // namespace

ProblemsButton::ProblemsButton(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ProblemsButton>()), m_menu(new QMenu(this)),
      m_writtenTimer(new QTimer(this))
{
    ui->setupUi(this);
    ui->writtenNotice->hide();
    // A path is shown as it is: markup in it must not pass for Tessaro's own words.
    ui->writtenNotice->setTextFormat(Qt::PlainText);
    ui->problemsButton->setMenu(m_menu);
    ui->problemsButton->hide();
    m_writtenTimer->setSingleShot(true);
    m_writtenTimer->setInterval(WrittenNoticeMilliseconds);
    connect(m_writtenTimer, &QTimer::timeout, this, &ProblemsButton::refill);
}

ProblemsButton::~ProblemsButton() = default;

void ProblemsButton::showProblems(std::vector<Problem> problems, int errors, int warnings, int unlisted)
{
    m_problems = std::move(problems);
    m_errors = errors;
    m_warnings = warnings;
    m_unlisted = unlisted;
    if (!m_writtenTimer->isActive())
        refill();
}

void ProblemsButton::refill()
{
    ui->writtenNotice->hide();
    m_menu->clear();
    for (const Problem &problem : m_problems) {
        const bool error = problem.severity == Finding::Severity::Error;
        QString text = problem.text;
        if (problem.alike > 0)
            text += QStringLiteral(" (and %1 more like it)").arg(problem.alike);
        QAction *action = m_menu->addAction(
            style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning), text);
        const QString control = problem.widget;
        connect(action, &QAction::triggered, this, [this, control] { Q_EMIT controlChosen(control); });
    }
    if (m_unlisted > 0)
        m_menu->addAction(QStringLiteral("… and %1 more").arg(m_unlisted))->setEnabled(false);
    if (m_problems.empty()) {
        ui->problemsButton->hide();
        return;
    }
    QStringList parts;
    if (m_errors > 0)
        parts << countOf(m_errors, "error");
    if (m_warnings > 0)
        parts << countOf(m_warnings, "warning");
    ui->problemsButton->setText(parts.join(QStringLiteral(", "))
                                + (m_errors > 0 ? QStringLiteral(": the daemon will not start")
                                                : QStringLiteral(": the daemon starts")));
    ui->problemsButton->setStyleSheet(m_errors > 0
                                          ? QStringLiteral("QToolButton { background: #F9D6D5; color: #7A1010; "
                                                           "border: 1px solid #D46A6A; border-radius: 4px; }")
                                          : QStringLiteral("QToolButton { background: #FFF3C4; color: #3A3000; "
                                                           "border: 1px solid #D8B84A; border-radius: 4px; }"));
    ui->problemsButton->show();
}

void ProblemsButton::showWritten(const QString &path)
{
    ui->problemsButton->hide();
    ui->writtenNotice->setText(QStringLiteral("Wrote %1. Copy it to the box as /etc/vantorix.conf and restart the "
                                              "daemon.")
                                   .arg(QDir::toNativeSeparators(path)));
    ui->writtenNotice->show();
    m_writtenTimer->start();
}

void ProblemsButton::dismissWritten()
{
    if (!m_writtenTimer->isActive())
        return;
    m_writtenTimer->stop();
    refill();
}

} // namespace Tessaro
