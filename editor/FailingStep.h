#pragma once

namespace ds {

// The steps the error trap tells apart, and numbers for every other step
// (the final error screen prints them).
enum class FailingStep : int {
    StartupLoad = 100,
    PictureLoad = 200,
    HelpOpen = 300,
    PatternCheck = 400,
    FontOpen = 500,
    FontAdvanceRead = 510,
    FontCommandsRead = 520,
    // Steps with no case of their own.
    PictureSave = 210,
    PatternSave = 410,
    PatternLoad = 420,
    PatternOpenRecords = 430,
    HelpRead = 310,
    // An allocation that failed outside every step.
    Unnumbered = 0,
    // Errors that escape a tool of the main loop: 1000 + the key's ScanCode.
    ToolBase = 1000,
};

inline FailingStep toolStep(int scanCode) {
    return static_cast<FailingStep>(static_cast<int>(FailingStep::ToolBase) + scanCode);
}

}  // namespace ds
