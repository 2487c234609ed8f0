#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/Key.h"
#include "raster/Canvas.h"

namespace ds {

inline constexpr int kNameKeySlots = 11;

// The typed file name of the StatusRow dialogs.
struct FileNameFieldState {
    // One KeyString per slot; they keep their contents between uses.
    std::array<KeyString, kNameKeySlots> nameKeys{};
    int namePosition = 1;  // slot of the next key, 1-11
    std::string enteredName;
};

struct FilesState {
    std::string pictureName;  // F2 saves under it
    std::string startupName;  // the start-up load reads it
    KeyString loadAnswer;     // the start-up load question's answer
    // True once start-up has reached the editor: the Canvas is the drawing.
    bool editorStarted = false;
    FileNameFieldState nameField;
    // The drawing as the last picture saved or loaded held it (the page of
    // the start when none was); whatever differs from it is not on the drive.
    std::shared_ptr<const Canvas> filedDrawing;
    // The drawing this run last kept among the previous versions, and where.
    std::shared_ptr<const Canvas> keptDrawing;
    std::string keptPath;
};

}  // namespace ds
