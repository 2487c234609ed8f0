/*
 * Starts help at page 1, whatever page was shown last.
 */
#include "help/HelpTool.h"

#include "help/HelpViewer.h"

namespace ds {

Resume helpTool(Editor& e) {
    e.state.files.helpPage = 1;
    helpViewer(e);
    return Resume::CheckLettering;
}

}  // namespace ds
