#include "changehistory.h"

#include <algorithm>

namespace Tessaro {

namespace {

Settings withoutLayout(Settings settings)
{
    settings.ownLayout.reset();
    return settings;
}

qsizetype blockBytes(const std::vector<ConfigBlock> &blocks)
{
    auto bytes = qsizetype(blocks.capacity()) * qsizetype(sizeof(ConfigBlock));
    for (const ConfigBlock &block : blocks)
        bytes += block.lines.capacity() * qsizetype(sizeof(ConfigLine)); // shared ones too: a bound from above
    return bytes;
}

// What a file kept whole holds, as far as a step answers for it: its blocks, their lines and the
// text they show (counted where the lines are, rather than by writing the file out).
qsizetype fileBytes(const std::shared_ptr<const ConfigFile> &file)
{
    if (!file)
        return 0;
    qsizetype bytes = qsizetype(sizeof(ConfigFile)) + blockBytes(file->blocks);
    for (const ConfigBlock &block : file->blocks) {
        bytes += block.header.size();
        for (const ConfigLine &line : block.lines)
            bytes += line.raw.isEmpty() ? line.key.size() + line.value.size() : line.raw.size();
    }
    return bytes;
}

} // namespace

ChangeHistory::BlockRun ChangeHistory::copiedRun(const ConfigFile &file, size_t first, size_t count)
{
    BlockRun run;
    run.blocks.assign(file.blocks.begin() + qsizetype(first), file.blocks.begin() + qsizetype(first + count));
    // Every view of the run is moved into one text of its own, made to size first so that it
    // never moves while the views are set.
    qsizetype size = 0;
    auto within = [](QByteArrayView part, QByteArrayView whole) {
        return part.isEmpty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
    };
    for (const ConfigBlock &block : run.blocks) {
        size += block.header.size();
        for (const ConfigLine &line : block.lines) {
            if (!line.raw.isEmpty() && within(line.key, line.raw) && within(line.value, line.raw))
                size += line.raw.size();
            else
                size += line.key.size() + line.value.size() + line.raw.size();
        }
    }
    run.text = QByteArray(size, Qt::Uninitialized);
    char *at = run.text.data();
    auto moved = [&at](QByteArrayView part) {
        const QByteArrayView copy(at, part.size());
        at = std::copy(part.begin(), part.end(), at);
        return copy;
    };
    for (ConfigBlock &block : run.blocks) {
        block.header = moved(block.header);
        for (ConfigLine &line : block.lines) {
            if (!line.raw.isEmpty() && within(line.key, line.raw) && within(line.value, line.raw)) {
                const QByteArrayView raw = moved(line.raw);
                auto inRaw = [&](QByteArrayView part) {
                    return part.isEmpty() ? QByteArrayView() : raw.sliced(part.data() - line.raw.data(), part.size());
                };
                line.key = inRaw(line.key);
                line.value = inRaw(line.value);
                line.raw = raw;
            } else {
                line.key = moved(line.key);
                line.value = moved(line.value);
                line.raw = moved(line.raw);
            }
        }
    }
    return run;
}

std::shared_ptr<const ConfigFile> ChangeHistory::withRun(const ConfigFile &file, size_t first, size_t replaced,
                                                          const BlockRun &run)
{
    auto changed = std::make_shared<ConfigFile>(file);
    changed->keep(run.text); // shared, not copied: the run's views stay good in the file
    auto &blocks = changed->blocks;
    const auto at = blocks.erase(blocks.begin() + qsizetype(first), blocks.begin() + qsizetype(first + replaced));
    blocks.insert(at, run.blocks.begin(), run.blocks.end());
    return changed;
}

ChangeHistory::LayoutStep ChangeHistory::layoutStep(const std::shared_ptr<const ConfigFile> &before,
                                                    const std::shared_ptr<const ConfigFile> &after) const
{
    LayoutStep step;
    if (before == after)
        return step;
    // A layout given up or taken on, one this history did not see made, or a file whose lines
    // before the blocks changed: the two files are kept whole.
    if (!before || !after || before != m_layout || before->origin != after->origin
        || !sameLines(before->preamble, after->preamble)) {
        step.kind = LayoutStep::Kind::Whole;
        step.before = before;
        step.after = after;
        return step;
    }
    const auto &was = before->blocks;
    const auto &is = after->blocks;
    size_t first = 0;
    while (first < was.size() && first < is.size() && sameBlock(was[first], is[first]))
        ++first;
    size_t same = 0; // at the end, after the first ones
    while (same < was.size() - first && same < is.size() - first
           && sameBlock(was[was.size() - 1 - same], is[is.size() - 1 - same]))
        ++same;
    step.kind = LayoutStep::Kind::Blocks;
    step.first = first;
    step.beforeRun = copiedRun(*before, first, was.size() - first - same);
    step.afterRun = copiedRun(*after, first, is.size() - first - same);
    return step;
}

qsizetype ChangeHistory::bytesOf(const Change &change)
{
    qsizetype bytes = qsizetype(sizeof(Change)) + 2 * change.what.size() + 2 * change.joinKey.size();
    const LayoutStep &layout = change.layout;
    bytes += fileBytes(layout.before) + fileBytes(layout.after);
    for (const BlockRun *run : {&layout.beforeRun, &layout.afterRun})
        bytes += blockBytes(run->blocks) + run->text.size();
    return bytes;
}

void ChangeHistory::record(const QString &what, const Settings &before, const Settings &after, const QString &joinKey)
{
    LayoutStep layout = layoutStep(before.ownLayout, after.ownLayout);
    m_layout = after.ownLayout;
    Settings beforeRecord = withoutLayout(before);
    Settings afterRecord = withoutLayout(after);
    const bool layoutKept = layout.kind == LayoutStep::Kind::Same
        || (layout.kind == LayoutStep::Kind::Blocks && layout.beforeRun.blocks.empty() && layout.afterRun.blocks.empty());
    if (layoutKept && beforeRecord == afterRecord)
        return; // nothing to step back to (a light nudged against the picture's edge)
    for (const Change &change : m_undone)
        m_bytes -= change.bytes;
    m_undone.clear();
    if (!joinKey.isEmpty() && canUndo()) {
        Change &last = m_done.back();
        // A part that leaves the layout as it is joins any step; a light changed again joins a
        // step that changed that light alone.
        const bool layoutJoins = layout.kind == LayoutStep::Kind::Same
            || (layout.kind == LayoutStep::Kind::Blocks && last.layout.kind == LayoutStep::Kind::Blocks
                && layout.first == last.layout.first
                && layout.beforeRun.blocks.size() == last.layout.afterRun.blocks.size());
        if (last.joinKey == joinKey && last.after == beforeRecord && layoutJoins) {
            m_bytes -= last.bytes;
            if (!what.isEmpty())
                last.what = what;
            last.after = std::move(afterRecord);
            if (layout.kind == LayoutStep::Kind::Blocks)
                last.layout.afterRun = std::move(layout.afterRun);
            last.bytes = bytesOf(last);
            m_bytes += last.bytes;
            return;
        }
    }
    Change change{what, joinKey, std::move(beforeRecord), std::move(afterRecord), std::move(layout)};
    change.bytes = bytesOf(change);
    m_bytes += change.bytes;
    m_done.push_back(std::move(change));
    keepWithinBudget();
}

void ChangeHistory::keepWithinBudget()
{
    // Called as a step is made, when nothing is left to redo; that step always stays, however large.
    while (m_bytes > m_budget && m_done.size() > 1) {
        m_bytes -= m_done.front().bytes;
        m_done.pop_front();
        m_dropped = true;
    }
}

std::shared_ptr<const ConfigFile> ChangeHistory::layoutAcross(const LayoutStep &step, bool back) const
{
    switch (step.kind) {
    case LayoutStep::Kind::Same:
        break;
    case LayoutStep::Kind::Whole:
        return back ? step.before : step.after;
    case LayoutStep::Kind::Blocks: {
        const BlockRun &from = back ? step.afterRun : step.beforeRun;
        return withRun(*m_layout, step.first, from.blocks.size(), back ? step.beforeRun : step.afterRun);
    }
    }
    return m_layout;
}

std::optional<Settings> ChangeHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    Change &change = m_done.back();
    change.joinKey.clear(); // a step gone back over is not extended any more
    Settings shown = change.before;
    shown.ownLayout = m_layout = layoutAcross(change.layout, true);
    m_undone.push_back(std::move(change));
    m_done.pop_back();
    return shown;
}

std::optional<Settings> ChangeHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    Change &change = m_undone.back();
    Settings shown = change.after;
    shown.ownLayout = m_layout = layoutAcross(change.layout, false);
    m_done.push_back(std::move(change));
    m_undone.pop_back();
    return shown;
}

void ChangeHistory::clear()
{
    m_done.clear();
    m_undone.clear();
    m_layout.reset();
    m_bytes = 0;
    m_dropped = false;
}

} // namespace Tessaro
