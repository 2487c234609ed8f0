#pragma once

#include "editor/Editor.h"

namespace ds {

// How the field ended: TooLong and Escaped are its NameTooLong and NameEscaped.
enum class NameFieldEnd { Entered, TooLong, Escaped };

// The typed file name after a prompt on the StatusRow. The caller prints the
// prompt (the text cursor stands after it). The name ends with "/";
// Enter and "." only beep; Esc gives up; an eleventh character is too long.
// On "/" the name, without extension, is in nameField.enteredName.
[[nodiscard]] NameFieldEnd fileNameField(Editor& e);

}  // namespace ds
