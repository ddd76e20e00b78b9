// Step, RowChange: one change of the registers, row by row, before and after.
// StepHistory: the last steps, kept so that each can be undone and redone.
// DiffBanks, RevertStep, ApplyStep, MoveToStep: building steps and bringing a bank to any of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/RegisterBank.h"
#include "core/StepAction.h"

struct RowChange {
    int row;
    Register before;
    Register after;
};

// What a step was is its action: a row's step (every action but Described) has one change, its
// row's, and a width step names the width after it, so the words are found when the step is shown,
// in the language shown (core/HistoryLines.h). A described step, a command, keeps its own short
// text, the same in every language, in the step itself, so that a full history takes a fixed
// amount of memory whatever was done.
struct Step {
    static constexpr size_t kWhatSize = 48;
    char what[kWhatSize] = {};
    int count = 0;  // changes in use, in row order
    StepAction action = StepAction::Described;
    std::array<RowChange, kRowCount> changes{};

    void SetWhat(const char* text);
};
// The action sits in the room the alignment of the changes left after the count.
static_assert(sizeof(Step) == 256, "a step keeps its fixed size, which bounds the history's memory");

// The rows whose width or value differ between the two banks, as one step; its count is 0 when
// nothing changed, which is no step.
Step DiffBanks(const char* what, const RegisterBank& before, const RegisterBank& after);

// The rows a step changed get their values from before it, or after it.
void RevertStep(RegisterBank& bank, const Step& step);
void ApplyStep(RegisterBank& bank, const Step& step);

class StepHistory {
public:
    static constexpr size_t kDefaultCapacity = 1000;
    explicit StepHistory(size_t capacity = kDefaultCapacity);

    // A new step drops the steps that could have been redone, then the oldest beyond the
    // capacity. A step that changes no row is not kept (false).
    bool Record(const Step& step);

    // The step to revert or to apply again, the position moved past it; nullptr when there is none.
    const Step* Undo();
    const Step* Redo();

    size_t Size() const { return m_size; }
    // Steps [0, Applied()) are in effect, [Applied(), Size()) undone and waiting for a redo.
    size_t Applied() const { return m_applied; }
    // Oldest first.
    const Step& At(size_t index) const { return m_ring[(m_first + index) % m_ring.size()]; }
    // Steps dropped from the front since the start, so that a view can number its lines stably.
    uint64_t Dropped() const { return m_dropped; }
    size_t Capacity() const { return m_capacity; }

private:
    size_t m_capacity;
    std::vector<Step> m_ring;  // grows to the capacity, then is reused from its oldest place
    size_t m_first = 0;
    size_t m_size = 0;
    size_t m_applied = 0;
    uint64_t m_dropped = 0;
};

// Brings the bank to the state right after the first `applied` steps (0: before every kept
// step), undoing or redoing as many as that takes; returns the rows that changed, each once.
std::vector<int> MoveToStep(StepHistory& history, RegisterBank& bank, size_t applied);
