/*
 * Holds the present drawing and a row of exclusive-or steps, with position_ marking how many of
 * them are applied. Undo and redo apply the same step data and differ only in which way position_
 * moves.
 */
#include "history/PageHistory.h"

#include "history/PageDifference.h"

namespace ds {

namespace {

// What a kept step costs beyond its bytes: the vector and the deque's slot.
constexpr std::size_t kStepOverhead = 64;

}  // namespace

PageHistory::PageHistory(const Canvas& start, HistoryLimits limits) : limits_(limits), current_(start) {}

// A stored step is never changed, so what is subtracted on removal equals what was added.
std::size_t PageHistory::costOf(const std::vector<std::uint8_t>& step) { return step.capacity() + kStepOverhead; }

bool PageHistory::record(const Canvas& drawing) {
    if (drawing.bytes == current_.bytes) return false;
    // These steps lead on from the old drawing and would not fit the new one.
    dropRedoSteps();
    std::vector<std::uint8_t> step = pageDifference(current_, drawing);
    step.shrink_to_fit();
    bytes_ += costOf(step);
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    current_ = drawing;
    keepWithinLimits();
    return true;
}

const Canvas& PageHistory::undo() {
    if (canUndo()) applyDifference(current_, steps_[--position_]);
    return current_;
}

const Canvas& PageHistory::redo() {
    if (canRedo()) applyDifference(current_, steps_[position_++]);
    return current_;
}

void PageHistory::dropRedoSteps() {
    while (steps_.size() > position_) {
        bytes_ -= costOf(steps_.back());
        steps_.pop_back();
    }
}

void PageHistory::keepWithinLimits() {
    // The newest step stays even when it alone exceeds the byte limit.
    while (steps_.size() > 1 && (steps_.size() > limits_.steps || bytes_ > limits_.bytes)) {
        bytes_ -= costOf(steps_.front());
        steps_.pop_front();
        --position_;
    }
}

}  // namespace ds
