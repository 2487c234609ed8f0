#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ds {

inline constexpr int kConvertOk = 0;
inline constexpr int kConvertFailed = 1;  // bad input, or a file not read or written
inline constexpr int kConvertBadUsage = 2;

// The dotsmith-convert command line; returns the exit status. Help goes to
// `out`, every complaint as one line to `err`.
int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ds
