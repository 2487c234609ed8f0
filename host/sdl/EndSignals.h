#pragma once

#include <cstdint>
#include <thread>

namespace ds {

// SIGTERM and SIGHUP (the desktop's log-out) and SIGINT end the run, but
// not inside the signal handler: the handler only writes the signal to a
// pipe, and a thread of its own turns that into an SDL event of `eventType`,
// which wakes the host wherever it waits, so that the program keeps the
// drawing first. The handlers before are put back when it goes.
class EndSignals {
public:
    explicit EndSignals(std::uint32_t eventType);
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The signal that asked for the end, 0 if none did.
    static int received();

private:
    void forward(std::uint32_t eventType);
    std::thread thread_;
};

}  // namespace ds
