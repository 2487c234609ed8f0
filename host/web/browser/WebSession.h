#pragma once

#include "editor/Editor.h"
#include "host/web/browser/WebHost.h"
#include "machine/Machine.h"

namespace ds {

// The one program of the page: its host, machine and editor, which the
// page's calls (WebExports.cpp) reach while the program waits.
struct WebSession {
    WebHost host;
    Machine machine{host};
    Editor editor{machine};
};

// Where the page keeps the drive (the browser's storage) and the help
// pages and fonts that come with it.
inline constexpr const char* kWebDrive = "/drive";
inline constexpr const char* kWebInstalledData = "/installed";

WebSession& webSession();

// Runs the program from its entry until it ends, then tells the page.
void runWebProgram();

}  // namespace ds
