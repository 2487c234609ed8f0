#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "host/headless/HeadlessHost.h"
#include "machine/Machine.h"
#include "program/Program.h"

namespace ds {

struct ReplayOptions {
    std::string drive = ".";
    // Help pages and fonts missing on the drive come from here.
    std::filesystem::path installedData;
    bool monochrome = false;
    bool extras = false;  // also on when the key script's first line asks
};

// One headless run of the whole program over a list of keys.
class ReplaySession {
public:
    explicit ReplaySession(std::vector<KeyEvent> keys) : host(std::move(keys)) {}
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Runs from the program's entry until it ends or the keys run out.
    RunResult run(const ReplayOptions& options);

    HeadlessHost host;
    Machine machine{host};
    Editor editor{machine};
};

}  // namespace ds
