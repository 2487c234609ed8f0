#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "raster/Canvas.h"

namespace ds {

struct HistoryLimits {
    std::size_t steps = 100'000;
    std::size_t bytes = 64u << 20;
};

// The drawings a run went through: the one now and the steps that led to it,
// each kept as the difference between the drawing before and after it. The
// oldest steps go first when there are too many or they take too much room;
// at the least the last thousand whole-page steps fit.
class PageHistory {
public:
    explicit PageHistory(const Canvas& start, HistoryLimits limits = {});

    // A step from the drawing now to `drawing`; false (and nothing kept)
    // when they are the same. The steps that could have been redone go.
    bool record(const Canvas& drawing);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    // The drawing before the last step, which becomes the drawing now.
    const Canvas& undo();
    // The drawing after the step last undone.
    const Canvas& redo();

    const Canvas& current() const { return current_; }
    std::size_t stepCount() const { return steps_.size(); }
    std::size_t byteCount() const { return bytes_; }

private:
    static std::size_t costOf(const std::vector<std::uint8_t>& step);
    void dropRedoSteps();
    void keepWithinLimits();

    HistoryLimits limits_;
    Canvas current_;
    std::deque<std::vector<std::uint8_t>> steps_;
    std::size_t position_ = 0;  // steps before it are undone by undo()
    std::size_t bytes_ = 0;
};

}  // namespace ds
