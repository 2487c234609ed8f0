// The C library's fsync and rename on the page's drive. A flushed file is
// one the browser's storage holds, and a rename is done only when the
// storage has taken it: both wait until the page has written this tab's
// changes of the drive to IndexedDB, and a full storage is a full disk to
// the program. (The library's own fsync waits for a whole-drive sync that
// never hears of an abort, and its rename is never written at all until
// later, when a failure could no longer reach the save that made it.)
#include <emscripten.h>
#include <errno.h>

#include "host/web/browser/ProgramSuspension.h"

namespace {

// The page's answers (web/host.js): 0 done, -1 the storage is full, -2
// any other failure of the storage, else the file system's errno.
// JavaScript, which clang-format would break.
// clang-format off
EM_ASYNC_JS(int, pageFlushDrive, (), {
    return await Module.dotsmithHost.flushDrive();
});
// clang-format on

// JavaScript, which clang-format would break.
// clang-format off
EM_ASYNC_JS(int, pageRenameAndFlush, (const char* from, const char* to), {
    return await Module.dotsmithHost.renameOnDrive(UTF8ToString(from), UTF8ToString(to));
});
// clang-format on

// JavaScript, which clang-format would break.
// clang-format off
EM_JS(int, pageRename, (const char* from, const char* to), {
    return Module.dotsmithHost.renameNow(UTF8ToString(from), UTF8ToString(to));
});
// clang-format on

int result(int answer) {
    if (answer == 0) return 0;
    errno = answer > 0 ? answer : answer == -1 ? ENOSPC : EIO;
    return -1;
}

}  // namespace

// Called by the page while the program waits, they may not wait: what the
// call changes is written after it, and the page reports how that went.
extern "C" int fsync(int) {
    if (ds::programSuspended()) return 0;
    const ds::ProgramSuspension waiting;
    return result(pageFlushDrive());
}

extern "C" int rename(const char* from, const char* to) {
    if (ds::programSuspended()) return result(pageRename(from, to));
    const ds::ProgramSuspension waiting;
    return result(pageRenameAndFlush(from, to));
}
