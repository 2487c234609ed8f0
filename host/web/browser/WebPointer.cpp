// What the page calls for its pointer and its key bar (web/pointer.js,
// web/keybar.js). Positions are in device pixels from the corner of the
// canvas, which shows the whole screen in `width` x `height` of them.
#include <emscripten.h>

#include <string_view>

#include "host/KeyScript.h"
#include "host/PointerMapping.h"
#include "host/web/browser/WebSession.h"

namespace {

ds::PagePointer pointerAt(double x, double y, int width, int height) {
    return ds::pagePixelAt(ds::ScreenRect{0, 0, width, height}, x, y);
}

}  // namespace

extern "C" {

// 1 when a pointer event for the program is waiting now.
EMSCRIPTEN_KEEPALIVE int dsPointerDown(double x, double y, int width, int height) {
    return ds::webSession().host.keyboard().pointerDown(pointerAt(x, y, width, height)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int dsPointerMove(double x, double y, int width, int height) {
    return ds::webSession().host.keyboard().pointerMove(pointerAt(x, y, width, height)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void dsPointerUp() { ds::webSession().host.keyboard().pointerUp(); }

// The keys of a key-script text ("Alt-G", "\"Y\"", "Ctrl-F1"): 1 when a key
// for the program is waiting now, 0 when none is, -1 for a text that is no
// key script.
EMSCRIPTEN_KEEPALIVE int dsPressKeys(const char* script) {
    try {
        return ds::webSession().host.keyboard().pressKeys(ds::parseKeyScript(script)) ? 1 : 0;
    } catch (const ds::KeyScriptError&) {
        return -1;
    }
}

}  // extern "C"
