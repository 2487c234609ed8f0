// The speaker and the clock: tones queue behind each other, never overlap.
#include "machine/Machine.h"

namespace ds {
namespace {

constexpr int kBeepHz = 800;
// 128 ticks of the 582.6 Hz timer.
constexpr int kBeepMs = 220;

}  // namespace

void Machine::waitForSpeaker() {
    if (nowMs() < speaker.toneEndsAtMs) {
        present();
        host_.sleepUntilMs(speaker.toneEndsAtMs);
    }
}

void Machine::tone(int hz, int milliseconds) {
    waitForSpeaker();
    host_.startTone(hz, milliseconds);
    speaker.toneEndsAtMs = nowMs() + milliseconds;
}

void Machine::beep() {
    tone(kBeepHz, kBeepMs);
    ++speaker.beepCount;
}

void Machine::delayMs(double ms) {
    if (ms <= 0) return;
    present();
    host_.sleepUntilMs(nowMs() + ms);
}

}  // namespace ds
