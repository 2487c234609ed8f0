#pragma once

#include <string>

#include "editor/Editor.h"
#include "program/Program.h"

namespace ds {

// One JSON object with the state a replay reports (screen, cursor, step...).
std::string stateJson(Editor& editor, const RunResult& result);

}  // namespace ds
