#pragma once

#include "core/ParameterValues.h"

#include <deque>

namespace marvolen
{
/** Undo and redo of parameter values.

    A step is the difference between the values at two calls of closeStep, so making a change costs nothing here,
    whoever makes it and on whichever thread. Not thread-safe itself.
*/
class UndoHistory
{
public:
    /** Records what has changed since the last step, if anything has; that also ends the chance to redo. */
    void closeStep (const ParameterValues& current);

    bool canUndo (const ParameterValues& current) const { return current != recorded || ! undoSteps.empty(); }
    bool canRedo (const ParameterValues& current) const { return current == recorded && ! redoSteps.empty(); }

    /** Each returns the changes that the caller must make: none when there is no step to take. */
    ParameterChanges undo() { return takeStep (undoSteps, redoSteps); }
    ParameterChanges redo() { return takeStep (redoSteps, undoSteps); }

private:
    using Steps = std::deque<ParameterChanges>;

    static constexpr std::size_t maxSteps = 1000;

    ParameterChanges takeStep (Steps& from, Steps& to);

    ParameterValues recorded = ParameterValues::defaults();
    Steps undoSteps, redoSteps;
};
} // namespace marvolen
