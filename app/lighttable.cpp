#include "lighttable.h"

#include "lightedits.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Tessaro {

namespace {

QString percent(double value)
{
    return QString::number(value, 'f', 1);
}

// What a light drives: its colour lines as written, one after the other.
QString channelsOf(const ConfigBlock &light)
{
    QStringList lines;
    for (const ConfigLine &line : light.lines) {
        if (line.key == "color")
            lines << QString::fromUtf8(line.value.trimmed());
    }
    return lines.join(QStringLiteral("; "));
}

} // namespace

LightTable::LightTable(QWidget *parent)
    : QDialog(parent), m_source(new QLabel(this)), m_table(new QTableWidget(this)), m_status(new QLabel(this)),
      m_duplicate(new QPushButton(tr("&Duplicate"), this)), m_remove(new QPushButton(tr("&Remove"), this)),
      m_up(new QPushButton(tr("&Up"), this)), m_down(new QPushButton(tr("Do&wn"), this)),
      m_describe(new QPushButton(tr("Describe with the Fields"), this))
{
    setObjectName(QStringLiteral("lightTable"));
    setWindowTitle(tr("Lights"));
    m_source->setObjectName(QStringLiteral("lightTableSource"));
    m_source->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("lightTableStatus"));
    m_status->setWordWrap(true);
    m_table->setObjectName(QStringLiteral("lightTableRows"));
    m_table->setAccessibleName(tr("Lights"));
    m_table->setColumnCount(ColumnCount);
    // The daemon's own words for a light's keys, as the colour columns keep theirs.
    m_table->setHorizontalHeaderLabels({tr("LED"), QStringLiteral("name"), tr("hscan from"), tr("hscan to"),
                                        tr("vscan from"), tr("vscan to"), QStringLiteral("color")});
    // Each column as wide as what it holds; the colour lines take the rest, on one line.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(Channels, QHeaderView::Stretch);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_duplicate->setObjectName(QStringLiteral("lightDuplicateButton"));
    m_remove->setObjectName(QStringLiteral("lightRemoveButton"));
    m_up->setObjectName(QStringLiteral("lightUpButton"));
    m_down->setObjectName(QStringLiteral("lightDownButton"));
    m_describe->setObjectName(QStringLiteral("describeWithFieldsButton"));
    m_describe->setToolTip(tr("The nearest layout the fields can draw takes the place of the file's own lights, as "
                              "one change Ctrl+Z takes back"));
    connect(m_describe, &QPushButton::clicked, this, &LightTable::describeWithFieldsRequested);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_duplicate, m_remove, m_up, m_down})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_describe);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_source);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(760, 420);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_table, &QTableWidget::cellChanged, this, &LightTable::cellEdited);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_filling)
            Q_EMIT lightChosen(row);
    });
    connect(m_duplicate, &QPushButton::clicked, this, [this] {
        const int row = selectedLight();
        if (row >= 0)
            change(withLightCopied(*m_lights, row), tr("Light %1 duplicated.").arg(row + 1), row + 1);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = selectedLight();
        if (row >= 0 && lightCount(*m_lights) > 1)
            change(withoutLight(*m_lights, row), tr("Light %1 removed.").arg(row + 1), std::min(row, lightCount(*m_lights) - 2));
    });
    for (const auto &move : {std::pair{m_up, -1}, std::pair{m_down, 1}}) {
        const int step = move.second;
        connect(move.first, &QPushButton::clicked, this, [this, step] {
            const int row = selectedLight();
            const int to = row + step;
            if (row >= 0 && to >= 0 && to < lightCount(*m_lights))
                change(withLightMoved(*m_lights, row, to), tr("Light %1 moved to %2.").arg(row + 1).arg(to + 1), to);
        });
    }
}

void LightTable::showLights(std::shared_ptr<const ConfigFile> lights, bool own)
{
    m_lights = std::move(lights);
    m_own = own;
    m_describe->setVisible(own);
    m_source->setText(own ? tr("The layout is a file's own %1 lights: type a name or a region's end, or change the list.")
                                .arg(lightCount(*m_lights))
                          : tr("The fields make these %1 lights. An edit here makes them the layout's own lights, "
                               "which the fields no longer describe (Ctrl+Z takes it back).")
                                .arg(lightCount(*m_lights)));
    const int current = m_table->currentRow();
    m_filling = true;
    const QSignalBlocker blocked(m_table);
    const std::vector<const ConfigBlock *> blocks = m_lights->blocksOf(ConfigSection::Light);
    const int count = int(blocks.size());
    m_table->setRowCount(count);
    // One pass over the file: a light's row from its own block.
    for (int row = 0; row < count; ++row) {
        const ConfigBlock &light = *blocks[size_t(row)];
        const LightRegion region = lightRegion(light);
        const QString texts[ColumnCount] = {QString::number(row + 1), QString::fromUtf8(light.name()),
                                            percent(region.hscan[0]), percent(region.hscan[1]),
                                            percent(region.vscan[0]), percent(region.vscan[1]), channelsOf(light)};
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem *item = m_table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, column, item);
            }
            item->setText(texts[column]);
            if (column == Number || column == Channels)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
    }
    if (current >= 0 && current < count)
        m_table->setCurrentCell(current, m_table->currentColumn() < 0 ? Name : m_table->currentColumn());
    m_filling = false;
    markProblems();
    const bool several = count > 1;
    m_remove->setEnabled(several);
    m_up->setEnabled(several);
    m_down->setEnabled(several);
}

void LightTable::showProblems(const QHash<QString, LightProblems> &problems)
{
    m_problems = problems;
    markProblems();
}

// A light the daemon would say something of: its name red (an error) or amber (a warning), the
// words in its hint, as the window marks its fields.
void LightTable::markProblems()
{
    const QSignalBlocker blocked(m_table);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *name = m_table->item(row, Name);
        if (!name)
            continue;
        const auto found = m_problems.constFind(name->text());
        if (found == m_problems.cend()) {
            name->setBackground(QBrush());
            name->setToolTip(QString());
            continue;
        }
        name->setBackground(found->error ? QColor(0xF9, 0xD6, 0xD5) : QColor(0xFF, 0xF3, 0xC4));
        name->setToolTip(found->messages.join(u'\n'));
    }
}

void LightTable::selectLight(int light)
{
    if (light == m_table->currentRow() || light >= m_table->rowCount())
        return;
    m_filling = true;
    if (light < 0)
        m_table->clearSelection();
    else
        m_table->setCurrentCell(light, std::max(int(Name), m_table->currentColumn()));
    m_filling = false;
}

int LightTable::selectedLight() const
{
    return m_table->currentRow();
}

void LightTable::cellEdited(int row, int column)
{
    if (m_filling || !m_lights)
        return;
    const QString typed = m_table->item(row, column)->text().trimmed();
    if (column == Name) {
        if (const auto renamed = withLightName(*m_lights, row, typed)) {
            change(*renamed, tr("Light %1 renamed %2.").arg(row + 1).arg(typed), row);
            return;
        }
        m_status->setText(tr("\"%1\" is no light name: one word, without blanks.").arg(typed));
        showLights(m_lights, m_own);
        return;
    }
    bool number = false;
    const double value = QString(typed).replace(u',', u'.').toDouble(&number);
    if (!number || value < 0 || value > 100) {
        m_status->setText(tr("\"%1\" is no share of the picture: type a number from 0 to 100.").arg(typed));
        showLights(m_lights, m_own);
        return;
    }
    LightRegion region = lightRegion(*m_lights, row);
    double *ends[] = {&region.hscan[0], &region.hscan[1], &region.vscan[0], &region.vscan[1]};
    *ends[column - HscanFrom] = value;
    change(withLightRegion(*m_lights, row, region), tr("Light %1's region.").arg(row + 1), row);
}

void LightTable::change(const ConfigFile &lights, const QString &what, int select)
{
    m_status->clear();
    m_table->setCurrentCell(select, std::max(int(Name), m_table->currentColumn()));
    Q_EMIT edited(std::make_shared<const ConfigFile>(lights), what);
}

} // namespace Tessaro
