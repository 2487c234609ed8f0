/*
 * The pipe, the first signal and the earlier handlers are file-wide, because a signal handler is
 * given no object; so only one EndSignals can be in use at a time. The constructor makes the pipe,
 * then the thread, then installs the handlers, and the destructor puts the handlers back first, so
 * they are in place only while the pipe is open.
 */
#include "host/sdl/EndSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace ds {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// No signal has the number 0, so this byte cannot be mistaken for one.
constexpr unsigned char kStop = 0;

int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t receivedSignal = 0;
struct sigaction before[std::size(kSignals)];

extern "C" void onEndSignal(int sig) {
    // The write may change errno under the code the signal interrupted.
    const int saved = errno;
    if (receivedSignal == 0) receivedSignal = sig;
    const unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::uint32_t eventType) {
    // Without a pipe no thread starts, and the destructor takes that as nothing to undo.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    thread_ = std::thread([this, eventType] { forward(eventType); });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &before[i]);
}

EndSignals::~EndSignals() {
    if (!thread_.joinable()) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &before[i], nullptr);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &kStop, 1);
    thread_.join();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

int EndSignals::received() { return receivedSignal; }

void EndSignals::forward(std::uint32_t eventType) {
    for (;;) {
        unsigned char byte = kStop;
        const ssize_t n = ::read(pipeEnds[0], &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || byte == kStop) return;
        SDL_Event event{};
        event.type = eventType;
        SDL_PushEvent(&event);
    }
}

}  // namespace ds
