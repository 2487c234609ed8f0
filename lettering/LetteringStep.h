#pragma once

#include "editor/Resume.h"

namespace ds {

// The named steps of the lettering mode; each ends by naming the next.
enum class LetteringStep {
    LetteringStart,
    LetteringResume,
    LetteringKeyLoop,
    LeaveLettering,
    LetterColourQuestion,
    SelectFont,
};

// Either another step of the mode, or the main loop's re-entry point.
struct LetteringNext {
    bool inMode = true;
    LetteringStep step = LetteringStep::LetteringKeyLoop;
    Resume resume = Resume::CheckLettering;

    static LetteringNext at(LetteringStep s) { return {true, s, Resume::CheckLettering}; }
    static LetteringNext mainLoop(Resume r) { return {false, LetteringStep::LetteringKeyLoop, r}; }
};

}  // namespace ds
