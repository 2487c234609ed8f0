#pragma once

#include <string>
#include <vector>

#include "support/FakeHost.h"
#include "support/GraphicsRows.h"

namespace ds::testing {

// A fake host that keeps the StatusRow of every frame presented, so that a
// message shown during a pause can be seen after the tool has cleared it.
// The machine presents before every wait for a key, a tone or a pause, so
// whatever the program was showing while it waited is among them.
class RowRecordingHost : public FakeHost {
public:
    std::vector<std::string> rows;
    void present(const DisplayState& d) override {
        FakeHost::present(d);
        rows.push_back(statusRowOf(d));
    }
    // True when some frame showed `text` from column 1.
    bool showed(const std::string& text) const {
        for (const auto& r : rows)
            if (r.compare(0, text.size(), text) == 0) return true;
        return false;
    }
};

}  // namespace ds::testing
