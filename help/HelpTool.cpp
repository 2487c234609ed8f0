/*
 * Runs the viewer from the main page, then resumes at the lettering check.
 */
#include "help/HelpTool.h"

#include "help/HelpViewer.h"

namespace ds {

namespace {

constexpr int kMainHelpPage = 1;

}  // namespace

Resume helpTool(Editor& e) {
    helpViewer(e, kMainHelpPage);
    return Resume::CheckLettering;
}

}  // namespace ds
