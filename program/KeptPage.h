#pragma once

#include <filesystem>
#include <optional>

#include "editor/Editor.h"

namespace ds {

// With the extras, at any end of a run: a drawing that differs from the
// last picture saved or loaded goes to the drive's previous versions as
// UNSAVED.<time>.PIC, as F2 would write it with the dot shown (no dot, a
// blank StatusRow). A second keep in the same run replaces the first; the
// same drawing is not kept twice. Gives the file written, if any; never
// raises: the run is ending and nobody is left to tell.
std::optional<std::filesystem::path> keepUnsavedDrawing(Editor& e) noexcept;

}  // namespace ds
