#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ds {

inline constexpr int kReplayOk = 0;
inline constexpr int kReplayOutputFailed = 1;
inline constexpr int kReplayBadInput = 2;

// The dotsmith-replay command line; returns the exit status. --help and
// --version answer on `out`, every problem goes to `err`. Help pages and
// fonts missing on the drive come from `installedData` (empty: nowhere).
int replayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::filesystem::path& installedData = {});

}  // namespace ds
