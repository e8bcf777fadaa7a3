/*
 * Shows one indicator in a small area of the window, with either a summary button for the current
 * problems or a note about a written file. Problems are stored first and turned into the button
 * text and the popup list by one rebuild step, which also clears the note away. The note's timer
 * decides which of the two is on view: while it runs, new problems are only stored, and its
 * timeout or an early dismissal triggers the rebuild. Choosing a list entry closes the popup and
 * signals the control behind that problem, using the row as index into the stored problems.
 */
#include "problemsbutton.h"

#include "ui_problemsbutton.h"

#include "text.h"

#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Tessaro {

namespace {

constexpr int WrittenNoticeMilliseconds = 8000;
// The list keeps this far from the window's edges, and shows at most this many lines of text
// before it scrolls.
constexpr int ListMargin = 8;
constexpr int MostListLines = 24;
constexpr int EntryPadding = 6;
// Also taken off the note's width while the button shows, so the two do not overlap.
constexpr int RestartedWidth = 112;

const char ErrorStyle[] = "QToolButton { background: #F9D6D5; color: #7A1010; border: 1px solid #D46A6A; "
                          "border-radius: 4px; } QToolButton:focus { border: 2px solid #2A5DB0; }";
const char WarningStyle[] = "QToolButton { background: #FFF3C4; color: #3A3000; border: 1px solid #D8B84A; "
                            "border-radius: 4px; } QToolButton:focus { border: 2px solid #2A5DB0; }";

} // namespace

// The list is created inside the popup, so m_popup has to be initialised before m_list.
ProblemsButton::ProblemsButton(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ProblemsButton>()), m_popup(new QFrame(this, Qt::Popup)),
      m_list(new QListWidget(m_popup)), m_writtenTimer(new QTimer(this)), m_restarted(new QPushButton(this))
{
    ui->setupUi(this);
    m_restarted->setObjectName(QStringLiteral("writtenRestartedButton"));
    m_restarted->setText(tr("Daemon Restarted"));
    m_restarted->setStyleSheet(QStringLiteral("font-size: 11px;"));
    // Placed against the right edge from the widget's current size, so this has to come after
    // setupUi.
    m_restarted->setGeometry(width() - RestartedWidth, (height() - 24) / 2, RestartedWidth, 24);
    m_restarted->hide();
    connect(m_restarted, &QPushButton::clicked, this, [this] {
        m_restarted->hide();
        Q_EMIT restartConfirmed();
    });
    ui->writtenNotice->hide();
    // A path is shown as it is: markup in it must not pass for Tessaro's own words.
    ui->writtenNotice->setTextFormat(Qt::PlainText);
    ui->problemsButton->hide();
    connect(ui->problemsButton, &QToolButton::clicked, this, &ProblemsButton::showList);

    m_popup->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    m_list->setObjectName(QStringLiteral("problemsList"));
    m_list->setAccessibleName(tr("Problems"));
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameShape(QFrame::NoFrame);
    // A click can raise both itemClicked and itemActivated on platforms that activate on a single
    // click. The first call hides the popup, and choose() ignores the second because of that.
    // Activation also covers the Enter key.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(m_list->row(item)); });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { choose(m_list->row(item)); });

    m_writtenTimer->setSingleShot(true);
    m_writtenTimer->setInterval(WrittenNoticeMilliseconds);
    connect(m_writtenTimer, &QTimer::timeout, this, &ProblemsButton::refill);
}

ProblemsButton::~ProblemsButton() = default;

// Stores the new state at once but leaves a running note in place; refill() then picks up the
// latest values when the note ends.
void ProblemsButton::showProblems(std::vector<Problem> problems, bool daemonStarts, int unlisted, bool startsOnlyWithLibrary)
{
    m_startsOnlyWithLibrary = startsOnlyWithLibrary;
    m_problems = std::move(problems);
    m_daemonStarts = daemonStarts;
    m_unlisted = unlisted;
    if (!m_writtenTimer->isActive())
        refill();
}

// Rebuilds everything from the stored members, so it can run at any time. It ends the note, its
// restart button and an open popup. Rows are added in the order of m_problems, which choose()
// relies on.
void ProblemsButton::refill()
{
    ui->writtenNotice->hide();
    m_restarted->hide();
    m_popup->hide();
    m_list->clear();
    int errors = 0;
    for (const Problem &problem : m_problems) {
        const bool error = problem.severity == Finding::Severity::Error;
        errors += error;
        auto *entry = new QListWidgetItem(
            style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning),
            problem.shownText(), m_list);
        entry->setData(Qt::UserRole, problem.widget);
    }
    // This row comes after the real problems, so its index equals m_problems.size() and choose()
    // ignores it.
    if (m_unlisted > 0)
        new QListWidgetItem(tr("… and %1 more").arg(m_unlisted), m_list);
    if (m_problems.empty()) {
        ui->problemsButton->hide();
        return;
    }
    // One count per cause: a fault every light repeats is one problem, as the list shows it.
    QStringList parts;
    if (errors > 0)
        parts << (errors == 1 ? tr("1 error") : tr("%1 errors").arg(errors));
    // What is not an error counts as a warning: 3 problems with 1 error give "1 error, 2
    // warnings".
    if (const int warnings = int(m_problems.size()) - errors; warnings > 0)
        parts << (warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(warnings));
    const QString verdict = !m_daemonStarts             ? tr("the daemon will not start")
                            : m_startsOnlyWithLibrary ? tr("the daemon starts if built with its device's library")
                                                      : tr("the daemon starts");
    // The colon as each language sets it (French puts a no-break space before it).
    QString text = tr("%1: %2").arg(parts.join(QStringLiteral(", ")), verdict);
    // Too long for one line, the verdict goes on a second.
    if (ui->problemsButton->fontMetrics().horizontalAdvance(text) > ui->problemsButton->width() - 16)
        text = tr("%1:\n%2").arg(parts.join(QStringLiteral(", ")), verdict);
    ui->problemsButton->setText(text);
    // A screen reader hears the count change.
    ui->problemsButton->setAccessibleName(tr("Problems: %1").arg(QString(text).replace(u'\n', u' ')));
    // The colour follows whether the daemon starts, not the number of errors.
    ui->problemsButton->setStyleSheet(QLatin1String(m_daemonStarts ? WarningStyle : ErrorStyle));
    ui->problemsButton->show();
}

// The list opens below the indicator, as wide as the window allows, every entry wrapped whole.
void ProblemsButton::showList()
{
    if (m_list->count() == 0)
        return;
    const QWidget *window = this->window();
    // In a window 800 wide this gives 784, unless the button itself is wider.
    const int width = std::max(ui->problemsButton->width(), window->width() - 2 * ListMargin);
    const int iconRoom = m_list->iconSize().width() + 3 * EntryPadding;
    const int textWidth = width - iconRoom - m_list->verticalScrollBar()->sizeHint().width();
    const QFontMetrics metrics = m_list->fontMetrics();
    int height = 0;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *entry = m_list->item(row);
        // The height of 1 << 20 is practically unlimited, so the result is the full height of the
        // wrapped text.
        const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, entry->text());
        entry->setSizeHint(QSize(textWidth, text.height() + EntryPadding));
        height += text.height() + EntryPadding;
    }
    // Only the text height is capped: at a line spacing of 16 it stops at 384. The frame and the
    // layout's 1 pixel margins above and below are added afterwards.
    height = std::min(height, MostListLines * metrics.lineSpacing()) + 2 * m_popup->frameWidth() + 2;
    const QPoint below = ui->problemsButton->mapTo(window, QPoint(0, ui->problemsButton->height()));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a window of 800 and a width of 784 both bounds are 8.
    const int left = std::clamp(below.x(), ListMargin, std::max(ListMargin, window->width() - ListMargin - width));
    // The popup is a top-level window, so its position must be in global coordinates.
    m_popup->setGeometry(QRect(window->mapToGlobal(QPoint(left, below.y())), QSize(width, height)));
    m_list->setCurrentRow(0);
    m_popup->show();
    m_list->setFocus();
}

void ProblemsButton::choose(int row)
{
    if (!m_popup->isVisible() || row < 0 || size_t(row) >= m_problems.size())
        return;
    m_popup->hide();
    Q_EMIT controlChosen(m_problems[size_t(row)].widget);
}

// The texts keep their %1 here; showNote() fills it with the path, shortened if needed.
void ProblemsButton::showWritten(const QString &path, RestartOffer offer)
{
    showNote(offer == RestartOffer::InNote        ? tr("Wrote %1. Restart the daemon with it, then press Daemon Restarted.")
             : offer == RestartOffer::InStripTest ? tr("Wrote %1. Restart the daemon with it, then press Daemon Restarted "
                                                       "in the strip test.")
                                                  : tr("Wrote %1. Copy it to the box as /etc/vantorix.conf and restart the daemon."),
             path, offer == RestartOffer::InNote);
}

// With an empty path the message is shown unchanged; otherwise it must contain %1 for the path.
// Either way the note replaces the button and the popup until the timer ends or dismissWritten()
// is called.
void ProblemsButton::showNote(const QString &message, const QString &path, bool offerRestart)
{
    ui->problemsButton->hide();
    m_popup->hide();
    m_restarted->setVisible(offerRestart);
    ui->writtenNotice->setFixedWidth(offerRestart ? width() - RestartedWidth - 4 : width());
    if (path.isEmpty()) {
        ui->writtenNotice->setText(message);
        ui->writtenNotice->setToolTip(message);
    } else {
        // A long path is shortened in its middle, as far as it takes for the words after it to
        // stay in view; the hint has it whole.
        const QString native = QDir::toNativeSeparators(path);
        const QFontMetrics metrics = ui->writtenNotice->fontMetrics();
        const QRect lines(0, 0, ui->writtenNotice->width() - 2 * ui->writtenNotice->margin() - 4, 1 << 20);
        QString shown;
        // Tries the full width first, then two average characters less each time: with 284 pixels
        // and 7 per character, 284, 270, 256 and so on. It stops at the first text whose wrapped
        // height fits; if none does, the shortest attempt stays.
        for (int room = lines.width(); room > 0; room -= metrics.averageCharWidth() * 2) {
            shown = message.arg(metrics.elidedText(native, Qt::ElideMiddle, room));
            if (metrics.boundingRect(lines, Qt::TextWordWrap, shown).height() <= ui->writtenNotice->height())
                break;
        }
        ui->writtenNotice->setText(shown);
        ui->writtenNotice->setToolTip(message.arg(native));
    }
    ui->writtenNotice->show();
    // Starting a running timer begins its interval again, so a second note gets its full time.
    m_writtenTimer->start();
}

void ProblemsButton::dismissWritten()
{
    if (!m_writtenTimer->isActive())
        return;
    // Stopped before the rebuild, so that later calls of showProblems() take effect at once and no
    // timeout follows.
    m_writtenTimer->stop();
    refill();
}

} // namespace Tessaro
