/*
 * Writes a drawing with unsaved changes to disk as a run ends, and remembers its path and pixels
 * so that a later call can tell a repeat from a newer drawing.
 */
#include "program/KeptPage.h"

#include <unistd.h>

#include <ctime>
#include <memory>

#include "disk/UnsavedPicture.h"
#include "editor/FiledDrawing.h"

namespace ds {

std::optional<std::filesystem::path> keepUnsavedDrawing(Editor& e) noexcept {
    auto& files = e.state.files;
    if (!e.extras || !files.editorStarted || !drawingUnsaved(e)) return std::nullopt;
    try {
        auto drawing = std::make_shared<const Canvas>(currentDrawing(e));
        if (files.keptDrawing && files.keptDrawing->bytes == drawing->bytes) return std::nullopt;
        const auto kept = keepUnsavedPicture(e.machine.fileSystem.driveDirectory(), *drawing, std::time(nullptr));
        if (!files.keptPath.empty()) ::unlink(files.keptPath.c_str());
        files.keptPath = kept.string();
        files.keptDrawing = std::move(drawing);
        return kept;
    } catch (...) {
        // Allocation failures end here too, because an exception leaving a noexcept function would
        // terminate the process.
        return std::nullopt;
    }
}

}  // namespace ds
