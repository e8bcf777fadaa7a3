/*
 * A dialog that lists a layout's lights and turns what is typed or clicked into a whole new copy
 * of the layout. An edit goes round in a circle: setData or a button leads to change, which emits
 * edited; the answer comes back through showLights, and the model compares new blocks with old to
 * tell the view which rows differ. The table does not alter the lights it holds. m_filling marks
 * the times when the program itself refreshes or picks rows, so that lightChosen speaks only of
 * other changes of row.
 */
#include "lighttable.h"

#include "daemonnumbers.h"
#include "lightedits.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace Tessaro {

namespace {

// What a light drives: its colour lines as written, one after the other.
QString channelsOf(const ConfigBlock &light)
{
    // Two colour lines "a" and "b" read "a; b"; a light without any gives an empty cell.
    QStringList lines;
    for (const ConfigLine &line : light.lines) {
        if (line.key == "color")
            lines << QString::fromUtf8(line.value.trimmed());
    }
    return lines.join(QStringLiteral("; "));
}

// An end of a scan as the file writes it; the daemon's whole picture for a scan it lacks.
QString scanEnd(const ConfigBlock &light, QByteArrayView key, int end)
{
    // The words are shown as written, so 33.30 keeps its last zero. A scan that reads well but has
    // fewer than two words offers no word for each end, so the number read is shown instead, with
    // up to seven significant digits.
    const QByteArrayView value = light.value(key);
    if (const auto scan = readScan(value)) {
        const Words words = wordsOf(value);
        if (words.size() >= 2)
            return QString::fromUtf8(words[size_t(end)]);
        return QString::number(end == 0 ? scan->first : scan->second, 'g', 7);
    }
    return end == 0 ? QStringLiteral("0") : QStringLiteral("100");
}

} // namespace

// The rows over the blocks of the file shown: each cell read from its block when the view asks.
class LightTable::Rows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes the row, the column and the trimmed text of a typed cell. While it is empty, setData
    // refuses edits.
    std::function<void(int row, int column, const QString &typed)> typed;

    // Finds the changed stretch by counting equal blocks from the front, then from the back.
    // Taking row 2 out of five differing rows gives first = 2, same = 2, removed = 1 and added =
    // 0, so the view loses one row and keeps its place. Swapping rows 1 and 2 gives removed =
    // added = 2, which is a change of data and not of rows.
    void show(std::shared_ptr<const ConfigFile> file)
    {
        std::vector<const ConfigBlock *> blocks = file->blocksOf(ConfigSection::Light);
        const size_t was = m_blocks.size();
        const size_t is = blocks.size();
        // The rows an edit changed: those between the same first and the same last ones.
        size_t first = 0;
        // The old blocks can still be read here because m_file holds their file until take runs.
        while (first < was && first < is && sameBlock(*m_blocks[first], *blocks[first]))
            ++first;
        size_t same = 0;
        // Stops short of the rows counted from the front, so that none counts twice: from A A to A
        // A A, first is 2 and same is 0, one row added at the end.
        while (same < was - first && same < is - first && sameBlock(*m_blocks[was - 1 - same], *blocks[is - 1 - same]))
            ++same;
        const size_t removed = was - first - same;
        const size_t added = is - first - same;
        // Has to run between a begin call and its end call, where the model's row count may
        // change. File and blocks change together, as the blocks point into the file. It runs even
        // when no row differs, since the old pointers may not outlive the old file.
        auto take = [&] {
            m_file = std::move(file);
            m_blocks = std::move(blocks);
        };
        // A stretch replaced by one of another length is neither a plain insertion nor a plain
        // removal, so the view starts afresh, losing its selection and current cell.
        if (removed > 0 && added > 0 && removed != added) {
            beginResetModel();
            take();
            endResetModel();
            return;
        }
        if (removed > added) {
            beginRemoveRows({}, int(first), int(first + removed - 1));
            take();
            endRemoveRows();
        } else if (added > removed) {
            beginInsertRows({}, int(first), int(first + added - 1));
            take();
            endInsertRows();
        } else {
            take();
        }
        // The changed rows, and the numbers of every row after a row that came or went.
        if (removed == added && added > 0)
            Q_EMIT dataChanged(index(int(first), 0), index(int(first + added - 1), ColumnCount - 1));
        else if (removed != added && first + added < is)
            Q_EMIT dataChanged(index(int(first + added), Number), index(int(is - 1), Number));
    }

    void setProblems(const QHash<QString, LightProblems> &problems)
    {
        // Problems show in the Name column alone, so only its colour and hint are announced.
        // Without rows there is no last row to name, and nothing is announced.
        m_problems = problems;
        if (!m_blocks.empty())
            Q_EMIT dataChanged(index(0, Name), index(rowCount() - 1, Name), {Qt::BackgroundRole, Qt::ToolTipRole});
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_blocks.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= m_blocks.size())
            return {};
        const ConfigBlock &light = *m_blocks[size_t(index.row())];
        const int column = index.column();
        switch (role) {
        // Both roles give the same value: a cell opens for typing with the text it showed, and
        // setData can compare against it.
        case Qt::DisplayRole:
        case Qt::EditRole:
            switch (column) {
            case Number:
                return index.row() + 1;
            case Name:
                return QString::fromUtf8(light.name());
            case HscanFrom:
            case HscanTo:
                return scanEnd(light, "hscan", column - HscanFrom);
            case VscanFrom:
            case VscanTo:
                return scanEnd(light, "vscan", column - VscanFrom);
            case Channels:
                return channelsOf(light);
            default:
                return {};
            }
        case Qt::BackgroundRole:
        case Qt::ToolTipRole: {
            // A light the daemon would say something of: its name red (an error) or amber (a
            // warning), the words in its hint, as the window marks its fields.
            if (column != Name || m_problems.isEmpty())
                return {};
            // Looked up by name and not by row, so lights that share a name show the same words.
            const auto found = m_problems.constFind(QString::fromUtf8(light.name()));
            if (found == m_problems.cend())
                return {};
            if (role == Qt::ToolTipRole)
                return found->messages.join(u'\n');
            return QBrush(found->error ? QColor(0xF9, 0xD6, 0xD5) : QColor(0xFF, 0xF3, 0xC4));
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // The daemon's own words for a light's keys, as the colour columns keep theirs.
        switch (section) {
        case Number:
            // Rows has no Q_OBJECT, so a plain tr would look the words up under the base class;
            // LightTable::tr finds them with the dialog's own.
            return LightTable::tr("LED");
        case Name:
            return QStringLiteral("name");
        case HscanFrom:
            return LightTable::tr("hscan from");
        case HscanTo:
            return LightTable::tr("hscan to");
        case VscanFrom:
            return LightTable::tr("vscan from");
        case VscanTo:
            return LightTable::tr("vscan to");
        case Channels:
            return LightTable::tr("color lines");
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        // The number is only the row's place, and the colour lines are for reading here.
        return index.column() == Number || index.column() == Channels ? flags : flags | Qt::ItemIsEditable;
    }

    // A typed cell goes to the table, which makes it an edit of the window's; the row shows what
    // the window makes of it.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid() || !typed)
            return false;
        const QString text = value.toString().trimmed();
        // Leaving a cell as it was is no edit. Texts are compared, not numbers, so 50.0 typed over
        // 50 does count as one.
        if (text == data(index, Qt::EditRole).toString())
            return false;
        // The call may come back through showLights and replace the rows before it returns, so
        // nothing after it may use index or a block. True is returned even when the table turns
        // the text down, which it tells in its status line.
        typed(index.row(), index.column(), text);
        return true;
    }

private:
    std::shared_ptr<const ConfigFile> m_file; // holds the blocks shown
    // A block's place in here is its row.
    std::vector<const ConfigBlock *> m_blocks;
    // Keyed by light name, and kept when show brings other lights, until setProblems replaces it.
    QHash<QString, LightProblems> m_problems;
};

LightTable::LightTable(QWidget *parent)
    : QDialog(parent), m_source(new QLabel(this)), m_rows(new Rows(this)), m_table(new QTableView(this)),
      m_status(new QLabel(this)), m_duplicate(new QPushButton(tr("&Duplicate"), this)),
      m_remove(new QPushButton(tr("&Remove"), this)), m_up(new QPushButton(tr("&Up"), this)),
      m_down(new QPushButton(tr("Do&wn"), this)), m_describe(new QPushButton(tr("Describe with the Fields"), this))
{
    setObjectName(QStringLiteral("lightTable"));
    setWindowTitle(tr("Lights"));
    m_source->setObjectName(QStringLiteral("lightTableSource"));
    m_source->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("lightTableStatus"));
    m_status->setWordWrap(true);
    m_rows->typed = [this](int row, int column, const QString &text) { cellEdited(row, column, text); };
    m_table->setObjectName(QStringLiteral("lightTableRows"));
    m_table->setAccessibleName(tr("Lights"));
    m_table->setModel(m_rows);
    // Widths from the widest text a column holds rather than from every row, which 10^5 lights
    // would make slow; the colour lines take the rest, on one line.
    const QFontMetrics metrics = m_table->fontMetrics();
    const int padding = 3 * metrics.averageCharWidth();
    QHeaderView *columns = m_table->horizontalHeader();
    const QString widest[] = {QStringLiteral("1000000"), QStringLiteral("bottom_left_100"), QStringLiteral("100.000")};
    for (int column = Number; column < Channels; ++column) {
        // Number takes the first sample, Name the second, and the four region columns share the
        // third.
        const QString &sample = widest[std::min(column, 2)];
        const QString caption = m_rows->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        m_table->setColumnWidth(column, std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(caption)) + padding);
    }
    columns->setSectionResizeMode(Channels, QHeaderView::Stretch);
    m_table->setWordWrap(false);
    QHeaderView *lines = m_table->verticalHeader();
    // One fixed height for all rows spares the view from asking each for its own.
    lines->setSectionResizeMode(QHeaderView::Fixed);
    lines->setDefaultSectionSize(metrics.height() + 8);
    lines->hide();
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
    // setModel gives the view a new selection model, so this connection has to follow it. Moving
    // between cells of one row emits nothing.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!m_filling)
            Q_EMIT lightChosen(current.isValid() ? current.row() : -1);
    });
    connect(m_duplicate, &QPushButton::clicked, this, [this] {
        const int row = selectedLight();
        // Row numbers count from 0 and the words from 1. The row after the original is selected.
        if (row >= 0)
            change(withLightCopied(*m_lights, row), tr("Light %1 duplicated.").arg(row + 1), row + 1);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = selectedLight();
        // The last remaining light cannot be removed. The selection stays at the same row, or
        // moves up when the last one goes: with five lights and row 4 removed, min(4, 3) selects
        // row 3.
        if (row >= 0 && lightCount(*m_lights) > 1)
            change(withoutLight(*m_lights, row), tr("Light %1 removed.").arg(row + 1), std::min(row, lightCount(*m_lights) - 2));
    });
    for (const auto &move : {std::pair{m_up, -1}, std::pair{m_down, 1}}) {
        const int step = move.second;
        connect(move.first, &QPushButton::clicked, this, [this, step] {
            const int row = selectedLight();
            const int to = row + step;
            // The buttons stay enabled at the ends of the list, so a step beyond it is stopped
            // here: Up on row 0 gives -1 and does nothing.
            if (row >= 0 && to >= 0 && to < lightCount(*m_lights))
                change(withLightMoved(*m_lights, row, to), tr("Light %1 moved to %2.").arg(row + 1).arg(to + 1), to);
        });
    }
}

// The rows are a child object, deleted by the base class after this body, so m_rows can still be
// used here.
LightTable::~LightTable()
{
    // A cell being typed into is handed in as the dialog hides on its way out: it goes nowhere,
    // and the dialog hides while it is whole.
    m_rows->typed = nullptr;
    hide();
}

// The lights must not be null. Button states and the caption follow the count, as a single light
// can be neither moved nor removed.
void LightTable::showLights(std::shared_ptr<const ConfigFile> lights, bool own)
{
    m_lights = std::move(lights);
    m_own = own;
    const int count = lightCount(*m_lights);
    m_describe->setVisible(own);
    m_source->setText(own ? tr("The layout is a file's own %1 lights: type a name or a region's end, or change the list.")
                                .arg(count)
                          : tr("The fields make these %1 lights. An edit here makes them the layout's own lights, "
                               "which the fields no longer describe (Ctrl+Z takes it back).")
                                .arg(count));
    // Rows that come or go can shift the view's current row, which is no choice of the user's and
    // must not be reported as one.
    m_filling = true;
    m_rows->show(m_lights);
    m_filling = false;
    const bool several = count > 1;
    m_remove->setEnabled(several);
    m_up->setEnabled(several);
    m_down->setEnabled(several);
}

void LightTable::showProblems(const QHash<QString, LightProblems> &problems)
{
    m_rows->setProblems(problems);
}

// A negative number clears the selection, and one past the last row is ignored. The early return
// also leaves the view unscrolled when the light is already selected.
void LightTable::selectLight(int light)
{
    if (light == selectedLight() || light >= m_rows->rowCount())
        return;
    m_filling = true;
    setCurrentRow(light);
    m_filling = false;
}

void LightTable::setCurrentRow(int row)
{
    if (row < 0) {
        m_table->clearSelection();
        m_table->setCurrentIndex({});
        return;
    }
    // Keeps the column the user was in, but at least Name: without a current cell the column is
    // -1, and max gives Name.
    const QModelIndex cell = m_rows->index(row, std::max(int(Name), m_table->currentIndex().column()));
    m_table->setCurrentIndex(cell);
    m_table->scrollTo(cell);
}

int LightTable::selectedLight() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void LightTable::cellEdited(int row, int column, const QString &typed)
{
    // Typed text that arrives while the rows are being refreshed is dropped, since its row number
    // may belong to the old list.
    if (m_filling || !m_lights)
        return;
    if (column == Name) {
        if (const auto renamed = withLightName(*m_lights, row, typed)) {
            change(*renamed, tr("Light %1 renamed %2.").arg(row + 1).arg(typed), row);
            return;
        }
        m_status->setText(tr("\"%1\" is no light name: one word, without blanks.").arg(typed));
        return;
    }
    bool number = false;
    const double value = QString(typed).replace(u',', u'.').toDouble(&number);
    if (!number || !(value >= 0 && value <= 100)) { // "nan" reads as a number, and compares false
        m_status->setText(tr("\"%1\" is no share of the picture: type a number from 0 to 100.").arg(typed));
        return;
    }
    LightRegion region = lightRegion(*m_lights, row);
    // In the order of the columns from HscanFrom on, so VscanFrom, two columns further, lands on
    // vscan[0]. The other three ends keep the values lightRegion read. Name is dealt with above
    // and the remaining columns cannot be edited, so the index stays within 0 to 3.
    double *ends[] = {&region.hscan[0], &region.hscan[1], &region.vscan[0], &region.vscan[1]};
    *ends[column - HscanFrom] = value;
    change(withLightRegion(*m_lights, row, region), tr("Light %1's region.").arg(row + 1), row);
}

// Clears an earlier refusal, then hands out a copy of the lights, so a receiver may keep it. The
// row count is read after the signal, because a receiver that calls showLights has changed it by
// then. Selecting happens without m_filling, so a move to another row is reported through
// lightChosen.
void LightTable::change(const ConfigFile &lights, const QString &what, int select)
{
    m_status->clear();
    Q_EMIT edited(std::make_shared<const ConfigFile>(lights), what);
    if (select < m_rows->rowCount())
        setCurrentRow(select);
}

} // namespace Tessaro
