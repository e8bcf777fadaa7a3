/*
 * Keeps done and undone changes on two stacks; undo and redo move the top entry across and return
 * the settings to show.
 */
#include "changehistory.h"

namespace Tessaro {

void ChangeHistory::record(const QString &what, const Settings &before, const Settings &after, bool merging)
{
    m_undone.clear();
    // Only a merging entry that ends where this change begins is extended: 1 to 2, then 2 to 3,
    // leaves one step from 1 to 3.
    if (merging && canUndo() && m_done.back().merging && m_done.back().after == before) {
        m_done.back().what = what;
        m_done.back().after = after;
        return;
    }
    m_done.push_back({what, before, after, merging});
}

std::optional<Settings> ChangeHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    return m_undone.back().before;
}

std::optional<Settings> ChangeHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    m_done.back().merging = false; // a step taken again is a step of its own
    return m_done.back().after;
}

void ChangeHistory::clear()
{
    m_done.clear();
    m_undone.clear();
}

} // namespace Tessaro
