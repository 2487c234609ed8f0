#include "host/web/browser/WebSession.h"

int main() {
    // The page has mounted the drive and loaded the help pages and fonts.
    ds::runWebProgram();
    return 0;
}
