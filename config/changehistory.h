#pragma once

#include "configfile.h"
#include "settings.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Tessaro {

// Every change of the record, whatever made it (a field typed into, open, reset, apply, a light
// dragged, a device renamed …): each is one step back and forth, so that Ctrl+Z takes back
// anything, a file's own lights given up for the fields included.
//
// A layout of a file's own lights can hold 10^5 lights and a drag changes one of them: a step
// keeps only the blocks it changed (their text copied out), and the one whole file it needs is
// the one in force. Steps that continue each other (typing into one field, nudging one light, a
// slider still moving) are one step. The steps together stay within a memory budget; the oldest
// go first.
class ChangeHistory
{
public:
    static constexpr qsizetype DefaultBudget = qsizetype(64) * 1024 * 1024;
    explicit ChangeHistory(qsizetype budget = DefaultBudget) : m_budget(budget) {}

    // A change made. what names it for the notice; a step without words (typing) is there for
    // Ctrl+Z but not announced. A change with the same non-empty joinKey as the last step, made
    // right on top of it, extends that step.
    void record(const QString &what, const Settings &before, const Settings &after, const QString &joinKey = {});
    // The record to show, and the step moves; nothing when there is no step that way.
    std::optional<Settings> undo();
    std::optional<Settings> redo();
    void clear();

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    // What the next undo or redo changes, in the words it was recorded with.
    QString undoText() const { return canUndo() ? m_done.back().what : QString(); }
    QString redoText() const { return canRedo() ? m_undone.back().what : QString(); }
    // Whether steps were let go to stay within the budget since the last clear.
    bool droppedOldest() const { return m_dropped; }
    // The memory the steps hold, as far as it grows with them.
    qsizetype bytesHeld() const { return m_bytes; }
    size_t stepCount() const { return m_done.size() + m_undone.size(); }

private:
    // Blocks of a file with their own copy of the text they show.
    struct BlockRun
    {
        std::vector<ConfigBlock> blocks;
        QByteArray text;
    };
    struct LayoutStep
    {
        enum class Kind : unsigned char { Same, Whole, Blocks } kind = Kind::Same;
        std::shared_ptr<const ConfigFile> before; // Whole
        std::shared_ptr<const ConfigFile> after;  // Whole
        size_t first = 0;                         // Blocks: where the runs start in the file
        BlockRun beforeRun;
        BlockRun afterRun;
    };
    struct Change
    {
        QString what;
        QString joinKey;
        Settings before; // without their own layouts: the layout step holds what changed of it
        Settings after;
        LayoutStep layout;
        qsizetype bytes = 0;
    };

    LayoutStep layoutStep(const std::shared_ptr<const ConfigFile> &before,
                          const std::shared_ptr<const ConfigFile> &after) const;
    static BlockRun copiedRun(const ConfigFile &file, size_t first, size_t count);
    static std::shared_ptr<const ConfigFile> withRun(const ConfigFile &file, size_t first, size_t replaced,
                                                     const BlockRun &run);
    // The layout on the other side of a step from the one in force: before it, or after it.
    std::shared_ptr<const ConfigFile> layoutAcross(const LayoutStep &step, bool back) const;
    static qsizetype bytesOf(const Change &change);
    void keepWithinBudget();

    std::deque<Change> m_done;
    std::deque<Change> m_undone;
    // The layout of the record the last step left (or the last undo or redo gave).
    std::shared_ptr<const ConfigFile> m_layout;
    qsizetype m_budget;
    qsizetype m_bytes = 0;
    bool m_dropped = false;
};

} // namespace Tessaro
