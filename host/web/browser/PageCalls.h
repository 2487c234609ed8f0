#pragma once

namespace ds {

// Marks the time of a call from the page (web/page.js), which comes while
// the program is suspended in a wait and so may not wait itself.
class PageCall {
public:
    PageCall();
    ~PageCall();
    PageCall(const PageCall&) = delete;
    PageCall& operator=(const PageCall&) = delete;
};

bool inPageCall();

}  // namespace ds
