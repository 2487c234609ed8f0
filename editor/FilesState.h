#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Key.h"
#include "raster/Canvas.h"
#include "text/TextScreen.h"

namespace ds {

inline constexpr int kScreenStashBytes = 16000;
inline constexpr int kNameKeySlots = 11;

// The typed file name of the StatusRow dialogs.
struct FileNameFieldState {
    // One KeyString per slot; they keep their contents between uses.
    std::array<KeyString, kNameKeySlots> nameKeys{};
    int namePosition = 1;  // slot of the next key, 1-11
    std::string enteredName;
    bool nameTooLong = false;
    bool nameEscaped = false;
};

struct FilesState {
    bool ioFailed = false;
    std::string pictureName;  // F2 saves under it
    std::string startupName;  // the start-up load reads it
    KeyString loadAnswer;     // the start-up load question's answer
    int helpPage = 1;
    std::string helpFileName;
    std::string helpLine;
    std::vector<unsigned char> screenStash = std::vector<unsigned char>(kScreenStashBytes);
    // The characters printed on the graphics page, kept with the stash so
    // that the screen reports read the same after a help visit.
    std::array<std::uint8_t, kTextColumns * kTextRows> stashedChars{};
    // True while the drawing lives in the stash (the help screen is shown).
    bool drawingStashed = false;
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
