#include "tools/HelpLink.h"

namespace ds {

// Until the help viewer is built, only the page is recorded.
void showHelpPage(Editor& e, int page) { e.state.files.helpPage = page; }

}  // namespace ds
