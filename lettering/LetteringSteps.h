/*
 * Declares lettering steps that act on the editor and return what follows them.
 */
#pragma once

#include "editor/Editor.h"
#include "lettering/LetteringStep.h"

namespace ds {

LetteringNext letteringStart(Editor& e);
LetteringNext letteringResume(Editor& e);
LetteringNext leaveLettering(Editor& e);
LetteringNext letterColourQuestion(Editor& e);

}  // namespace ds
