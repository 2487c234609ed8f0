#pragma once

namespace ds {

// Held while the program is suspended in a wait for the page (Asyncify).
// The page's calls into the program come only then, and may not suspend
// it a second time: what waits for the page asks first.
class ProgramSuspension {
public:
    ProgramSuspension();
    ~ProgramSuspension();
    ProgramSuspension(const ProgramSuspension&) = delete;
    ProgramSuspension& operator=(const ProgramSuspension&) = delete;
};

bool programSuspended();

}  // namespace ds
