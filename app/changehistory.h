#pragma once

#include "settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace Tessaro {

// The window's changes of many fields at once (open, reset, apply, temperature …): each is one
// step back and forth. Typing into a field starts a new history, as the field's own undo takes
// over from there.
class ChangeHistory
{
public:
    // A change made; one that continues the last (a slider still moving) extends it when merging.
    void record(const QString &what, const Settings &before, const Settings &after, bool merging = false);
    // The record to show, and the step moves; nothing when there is no step that way.
    std::optional<Settings> undo();
    std::optional<Settings> redo();
    void clear();

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    // What the next undo or redo changes, in the words it was recorded with.
    QString undoText() const { return canUndo() ? m_done.back().what : QString(); }
    QString redoText() const { return canRedo() ? m_undone.back().what : QString(); }

private:
    struct Change
    {
        QString what;
        Settings before;
        Settings after;
        bool merging = false;
    };
    std::vector<Change> m_done;
    std::vector<Change> m_undone;
};

} // namespace Tessaro
