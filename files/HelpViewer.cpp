#include "files/HelpViewer.h"

namespace ds {

// Placeholder until the help viewer lands: returns at once.
void helpViewer(Editor&) {}

}  // namespace ds
