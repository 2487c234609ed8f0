// The extras of the page: the picture's name and unsaved mark for the page's
// heading, and the drawing kept when the tab is hidden or closed
// (web/extras.js).
#include <emscripten.h>

#include "host/PictureTitle.h"
#include "host/web/browser/WebHost.h"
#include "host/web/browser/WebSession.h"
#include "program/KeptPage.h"

namespace ds {
namespace {

// JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, pagePictureStatus, (const char* title, int unsaved), {
    if (Module.dotsmithExtras) Module.dotsmithExtras.pictureStatus(UTF8ToString(title), unsaved !== 0);
});
// clang-format on

}  // namespace

void WebHost::showPictureStatus(const std::string& name, bool unsaved) {
    pagePictureStatus(pictureTitle(name, unsaved).c_str(), unsaved ? 1 : 0);
}

}  // namespace ds

extern "C" {

// Keeps a drawing not yet saved among the drive's previous versions; 1 when
// a file was written (the page then writes the drive to the browser's
// storage). The call comes while the program waits.
EMSCRIPTEN_KEEPALIVE int dsKeepPage() { return ds::keepUnsavedDrawing(ds::webSession().editor) ? 1 : 0; }

}  // extern "C"
