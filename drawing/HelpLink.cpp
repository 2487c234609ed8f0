/*
 * Hands the page number to the help viewer through the shared files state.
 */
#include "drawing/HelpLink.h"

#include "help/HelpViewer.h"

namespace ds {

void showHelpPage(Editor& e, int page) {
    e.state.files.helpPage = page;
    helpViewer(e);
}

}  // namespace ds
