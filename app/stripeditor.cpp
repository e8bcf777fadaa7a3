/*
 * Shows a strip's segments as a table, one row each, and turns typing, buttons and menu entries
 * into changed copies of the strip. Data runs in a circle: showStrip() takes a shared, constant
 * description and fill() writes it into the cells; a change is made on a copy and sent out with
 * edited, while m_strip stays as it was until showStrip() is called again. Typed text passes
 * through withCell(), which gives a new strip or a reason for refusing. m_filling tells the
 * editor's own cell changes from the user's, and currentRow() guards the access to m_strip.
 */
#include "stripeditor.h"

#include "striplights.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// The sides withCell() looks through for a typed word. Free is not among them, being a flag of the
// segment, and is tested before the search.
constexpr Side Sides[] = {Side::Top, Side::Bottom, Side::Left, Side::Right};

// The one source of the word for a free light: sideText() shows it and withCell() compares typing
// with it, so what a cell shows can be typed back in any language.
QString freeWord()
{
    return StripEditor::tr("free");
}

QString sideText(const StripSegment &segment)
{
    return segment.free ? freeWord() : sideName(segment.side);
}

QString number(double value)
{
    return QString::fromLatin1(shortestNumber(value));
}

std::optional<double> numberOf(QString text)
{
    bool ok = false;
    const double value = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

StripEditor::StripEditor(QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(0, ColumnCount, this)), m_status(new QLabel(this)),
      m_add(new QPushButton(tr("&Add"), this)), m_remove(new QPushButton(tr("&Remove"), this)),
      m_up(new QPushButton(tr("&Up"), this)), m_down(new QPushButton(tr("Do&wn"), this)),
      m_split(new QPushButton(tr("&Split at LED"), this)), m_splitAt(new QSpinBox(this)),
      m_join(new QPushButton(tr("&Join with Next"), this))
{
    setObjectName(QStringLiteral("stripEditor"));
    setWindowTitle(tr("Edit Strip"));
    m_table->setObjectName(QStringLiteral("stripEditorTable"));
    m_table->setAccessibleName(tr("Segments"));
    m_table->setHorizontalHeaderLabels({tr("Device"), tr("Side"), tr("LEDs"), tr("From %"), tr("To %"), tr("Depth %"),
                                        tr("Inset %"), tr("Pitch %"), tr("Dark before")});
    // In the order of the columns, like the header labels above and the cells in fill(); a new
    // column has to be added at the same place in each.
    const QString tips[ColumnCount] = {
        tr("The device whose channels the segment's LEDs take, one after the other."),
        tr("The side it runs along, seen from the rear: top, bottom, left, right; or free: one light with a region of its own."),
        tr("How many LEDs it has."),
        tr("Where its first LED starts along the side, in percent of the picture (a free light: its hscan from)."),
        tr("Where its last LED ends; less than From runs the other way (a free light: its hscan to)."),
        tr("How deep into the picture its LEDs capture (a free light: its vscan from)."),
        tr("How far from the picture's edge their capture starts (a free light: its vscan to)."),
        tr("0: each LED an equal share from From to To. Otherwise each LED this long, the last one reaching To."),
        tr("LEDs right before it that take channels but light nothing (a lead-in, LEDs bent round a corner)."),
    };
    for (int column = 0; column < ColumnCount; ++column)
        m_table->horizontalHeaderItem(column)->setToolTip(tips[column]);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_status->setObjectName(QStringLiteral("stripEditorStatus"));
    m_status->setWordWrap(true);
    m_splitAt->setObjectName(QStringLiteral("stripEditorSplitAt"));
    m_splitAt->setAccessibleName(tr("Split at LED"));
    m_splitAt->setRange(2, 2);

    auto *buttons = new QHBoxLayout;
    // Push buttons in a QDialog are auto-default, so Enter, which also ends the typing in a cell,
    // could press one of them. That is switched off for each button here, and for Join and Close
    // below.
    for (QPushButton *button : {m_add, m_remove, m_up, m_down, m_split}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addWidget(m_splitAt);
    m_join->setAutoDefault(false);
    buttons->addWidget(m_join);
    buttons->addStretch();
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setAutoDefault(false);
    // The Close button has the reject role, so it arrives as rejected. Nothing is lost by it: each
    // edit has already gone out with edited.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    layout->addWidget(close);
    resize(760, 360);

    // cellChanged comes for cells set by the program as well as for typed ones; cellTyped() sorts
    // them out by m_filling.
    connect(m_table, &QTableWidget::cellChanged, this, &StripEditor::cellTyped);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
    // Add: a segment along a side after the one picked, or zones of the picture.
    auto *addMenu = new QMenu(m_add);
    // Shared by the menu's entries, which each keep a copy, as the actions outlive the
    // constructor. With row 1 of 3 picked the new segments start at index 2; with none picked they
    // go to the end, at index 3.
    auto insert = [this](std::vector<StripSegment> added, const QString &what) {
        if (!m_strip || m_strip->devices.empty())
            return;
        StripDescription strip = *m_strip;
        const int row = currentRow();
        // New segments take the device of the picked row, or the first device when none is picked,
        // which is why a strip without devices is turned away above.
        const QByteArray device = row >= 0 ? strip.segments[size_t(row)].device : strip.devices.front().name;
        for (StripSegment &segment : added)
            segment.device = device;
        const auto at = row >= 0 ? strip.segments.begin() + row + 1 : strip.segments.end();
        // Taken before the insertion, which invalidates the iterator.
        const int index = int(at - strip.segments.begin());
        strip.segments.insert(at, added.begin(), added.end());
        Q_EMIT edited(strip, what);
        // Comes after the signal, since the new row is in the table only once a receiver has
        // passed the changed strip back through showStrip(). selectRow() ignores a row that is not
        // there.
        selectRow(index);
    };
    addMenu->addAction(tr("Segment Along a &Side"), this, [insert] {
        StripSegment added;
        added.leds = 10;
        insert({added}, tr("A segment added."));
    });
    addMenu->addSeparator();
    // QT_TR_NOOP only marks the captions for the translators; tr() in the loop below looks them
    // up.
    const std::pair<ZonePreset, const char *> zones[] = {
        {ZonePreset::WholePicture, QT_TR_NOOP("Zone: the &Whole Picture")},
        {ZonePreset::LeftAndRightHalves, QT_TR_NOOP("Zones: &Left and Right Halves")},
        {ZonePreset::TopAndBottomHalves, QT_TR_NOOP("Zones: &Top and Bottom Halves")},
        {ZonePreset::Quarters, QT_TR_NOOP("Zones: the Four &Quarters")},
        {ZonePreset::Centre, QT_TR_NOOP("Zone: the &Centre")},
    };
    for (const auto &[preset, caption] : zones) {
        // The preset is captured under an initialiser because C++17 does not let a lambda capture
        // a structured binding by name.
        addMenu->addAction(tr(caption), this, [insert, preset = preset] {
            insert(zoneSegments(preset, {}), tr("Zones added."));
        });
    }
    m_add->setMenu(addMenu);
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = currentRow();
        // The last segment cannot be removed. A row of 0 or more also means that m_strip is set,
        // so it may be dereferenced in the second test.
        if (row < 0 || m_strip->segments.size() < 2)
            return;
        StripDescription strip = *m_strip;
        strip.segments.erase(strip.segments.begin() + row);
        Q_EMIT edited(strip, tr("A segment removed."));
        // The selection stays at the same place, or moves up when the last row went: removing row
        // 2 of 3 leaves 2 segments and selects min(2, 1) = 1.
        selectRow(std::min(row, int(strip.segments.size()) - 1));
    });
    for (QPushButton *button : {m_up, m_down}) {
        const int by = button == m_up ? -1 : 1;
        connect(button, &QPushButton::clicked, this, [this, by] {
            const int row = currentRow();
            // Stops at both ends: row 0 has nothing above it to change places with, the last row
            // nothing below.
            if (row < 0 || row + by < 0 || row + by >= int(m_strip->segments.size()))
                return;
            StripDescription strip = *m_strip;
            std::swap(strip.segments[size_t(row)], strip.segments[size_t(row + by)]);
            Q_EMIT edited(strip, tr("A segment moved."));
            selectRow(row + by);
        });
    }
    connect(m_split, &QPushButton::clicked, this, [this] {
        const int row = currentRow();
        if (row < 0)
            return;
        if (const auto strip = withSegmentSplit(*m_strip, row, m_splitAt->value())) {
            Q_EMIT edited(*strip, tr("A segment split."));
            // Selects the row after the one split, so that the second part is at hand.
            selectRow(row + 1);
        }
    });
    connect(m_join, &QPushButton::clicked, this, [this] {
        const int row = currentRow();
        if (row < 0)
            return;
        // The button is enabled for any row with another below it; whether the two fit together is
        // found out only here, and a refusal gives its reason in the status line.
        if (const auto strip = withSegmentsJoined(*m_strip, row)) {
            Q_EMIT edited(*strip, tr("Two segments joined."));
            selectRow(row);
        } else {
            showRefusal(tr("Only two segments along the same side of the same device, the second going on where the first "
                           "ends, join."));
        }
    });
    // No strip has been shown yet, so this disables the buttons until showStrip() brings one.
    updateButtons();
}

StripEditor::~StripEditor() = default;

// A null pointer is allowed: the table is then emptied and the status line says that no segments
// describe the lights.
void StripEditor::showStrip(std::shared_ptr<const StripDescription> strip)
{
    m_strip = std::move(strip);
    fill();
}

void StripEditor::showRefusal(const QString &why)
{
    m_status->setText(why);
}

void StripEditor::fill()
{
    // Setting an item's text or flags emits cellChanged. Without this mark cellTyped() would take
    // each one for typing and send out edits while the table is half filled.
    m_filling = true;
    // The position is read before the row count changes and restored below if the new strip still
    // has that row. Nothing current gives column -1, which max() turns into 0.
    const int row = currentRow();
    const int column = std::max(m_table->currentColumn(), 0);
    const int rows = m_strip ? int(m_strip->segments.size()) : 0;
    m_table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const StripSegment &segment = m_strip->segments[size_t(r)];
        const QString cells[ColumnCount] = {
            QString::fromUtf8(segment.device), sideText(segment), QString::number(segment.leds),
            number(segment.from), number(segment.to), number(segment.depth), number(segment.inset),
            segment.free ? QString() : number(segment.pitch), QString::number(segment.darkBefore)};
        // Items are made once and reused, so a later call touches only cells that differ.
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem *item = m_table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(r, c, item);
            }
            // Only what changed: each cell set has the table measure its columns and rows again.
            if (item->text() != cells[c])
                item->setText(cells[c]);
            // A free light is a single LED with its own region, so its LED count and pitch cannot
            // be typed.
            const bool editable = !(segment.free && (c == LedsColumn || c == PitchColumn));
            const Qt::ItemFlags flags = editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable;
            if (item->flags() != flags)
                item->setFlags(flags);
        }
    }
    // With a strip present the status line is left alone, so the reason cellTyped() has just shown
    // there outlasts its call of fill().
    if (!m_strip)
        m_status->setText(tr("No segments describe these lights: they are placed one by one (Edit Lights…)."));
    if (row >= 0 && row < rows)
        m_table->setCurrentCell(row, column);
    m_filling = false;
    // Called even if the selection did not move, since the segment in the current row may have
    // changed.
    updateButtons();
}

void StripEditor::selectRow(int row)
{
    if (row >= 0 && row < m_table->rowCount())
        m_table->setCurrentCell(row, std::max(m_table->currentColumn(), 0));
}

// The table's current row if it is also a segment of m_strip, else -1. Both are checked because
// the strip is replaced before the table is filled again.
int StripEditor::currentRow() const
{
    const int row = m_table->currentRow();
    return m_strip && row >= 0 && row < int(m_strip->segments.size()) ? row : -1;
}

void StripEditor::updateButtons()
{
    const int row = currentRow();
    const int rows = m_strip ? int(m_strip->segments.size()) : 0;
    m_add->setEnabled(m_strip != nullptr);
    m_remove->setEnabled(row >= 0 && rows > 1);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < rows);
    // The test of row comes first, as it is what allows the access to m_strip. A free light or a
    // single LED cannot be split.
    const bool splittable = row >= 0 && !m_strip->segments[size_t(row)].free && m_strip->segments[size_t(row)].leds > 1;
    m_split->setEnabled(splittable);
    m_splitAt->setEnabled(splittable);
    if (splittable) {
        const int leds = m_strip->segments[size_t(row)].leds;
        // A segment of 10 LEDs allows 2 to 10; setRange() pulls a value left from a longer segment
        // into the new range.
        m_splitAt->setRange(2, leds);
        if (m_splitAt->value() < 2 || m_splitAt->value() > leds)
            m_splitAt->setValue(leds / 2 + 1);
    }
    m_join->setEnabled(row >= 0 && row + 1 < rows);
}

void StripEditor::cellTyped(int row, int column)
{
    if (m_filling || !m_strip)
        return;
    QString why;
    const auto strip = withCell(*m_strip, row, column, m_table->item(row, column)->text(), &why);
    // The refused text is replaced by the strip's own value, so the table does not go on showing
    // something that is not in the strip.
    if (!strip) {
        showRefusal(why);
        fill(); // the cell shows what holds
        return;
    }
    m_status->clear();
    Q_EMIT edited(*strip, tr("Segment %1 changed.").arg(row + 1));
}

// Works on a copy and returns it only if the text holds, so a refusal leaves the caller's strip as
// it was. A row out of range gives nothing and sets no reason; why may be null.
std::optional<StripDescription> StripEditor::withCell(const StripDescription &strip, int row, int column, const QString &text,
                                                      QString *why)
{
    if (row < 0 || row >= int(strip.segments.size()))
        return std::nullopt;
    StripDescription changed = strip;
    StripSegment &segment = changed.segments[size_t(row)];
    auto refuse = [why](const QString &reason) -> std::optional<StripDescription> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString typed = text.trimmed();
    switch (column) {
    case DeviceColumn: {
        const QByteArray name = typed.toUtf8();
        if (!changed.device(name))
            return refuse(tr("No device is named %1: Devices… names them.").arg(typed));
        segment.device = name;
        break;
    }
    case SideColumn: {
        // The untranslated word is accepted as well, but only in lower case; the same goes for the
        // sides' words below.
        const bool free = typed.compare(freeWord(), Qt::CaseInsensitive) == 0 || typed == QLatin1String("free");
        if (free) {
            segment = asFreeLight(segment); // its whole run as one region
            break;
        }
        const auto side = std::find_if(std::begin(Sides), std::end(Sides), [&](Side s) {
            return typed.compare(sideName(s), Qt::CaseInsensitive) == 0 || typed == QLatin1String(sideWord(s));
        });
        if (side == std::end(Sides))
            return refuse(tr("A side is top, bottom, left, right or free."));
        // A free light's four numbers describe its region, not a run along a side, so they are
        // dropped for a new segment's defaults and only the fields copied here survive. A segment
        // already along a side keeps its numbers and changes just the side.
        if (segment.free) {
            // A light becomes one LED along the side, across its whole length.
            StripSegment along;
            along.device = segment.device;
            along.darkBefore = segment.darkBefore;
            along.decimals = segment.decimals;
            along.names = segment.names;
            segment = along;
        }
        segment.side = *side;
        break;
    }
    case LedsColumn:
    case DarkColumn: {
        bool ok = false;
        const int value = typed.toInt(&ok);
        // A segment needs at least one LED, while having no dark ones before it is normal.
        const int least = column == LedsColumn ? 1 : 0;
        if (!ok || value < least || value > 5000)
            return refuse(column == LedsColumn ? tr("A segment has 1 to 5000 LEDs.") : tr("Dark LEDs: 0 to 5000."));
        (column == LedsColumn ? segment.leds : segment.darkBefore) = value;
        // Names past the new end go with their LEDs: from 10 to 4 LEDs the first 4 names stay. A
        // larger count leaves the names as they are.
        if (column == LedsColumn && segment.names.size() > value)
            segment.names = segment.names.mid(0, value);
        break;
    }
    default: {
        const std::optional<double> value = numberOf(typed);
        // Values somewhat outside the picture are allowed, from -100 to 200, so that a region may
        // reach beyond its edges.
        if (!value || *value < -100 || *value > 200)
            return refuse(tr("%1 is no percentage of the picture.").arg(typed));
        // Indexed by column. The first three, device, side and LEDs, have cases of their own above
        // and are never looked up here.
        double *target[] = {nullptr, nullptr, nullptr, &segment.from, &segment.to, &segment.depth, &segment.inset, &segment.pitch};
        if (column == PitchColumn && *value < 0)
            return refuse(tr("A pitch is 0 (equal shares) or more."));
        *target[column] = *value;
        // A value typed with more decimals than the segment's scans had keeps them.
        const qsizetype point = std::max(typed.indexOf(QLatin1Char('.')), typed.indexOf(QLatin1Char(',')));
        if (point >= 0)
            segment.decimals = std::clamp(int(typed.size() - point - 1), segment.decimals, 6);
        break;
    }
    }
    return changed;
}

} // namespace Tessaro
