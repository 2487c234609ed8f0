#include "host/ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace ds {

namespace {

// The correction that rounds off a jump of the wave at phase 0 (polynomial
// band-limited step), for a phase t and advance dt per sample.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

ToneSynth::ToneSynth(int sampleRate) : sampleRate_(sampleRate), gainStep_(1.0 / (kRampMs * sampleRate / 1000.0)) {}

void ToneSynth::start(int hz, int milliseconds) {
    if (hz <= 0 || milliseconds <= 0) return;
    step_ = std::min(static_cast<double>(hz) / sampleRate_, 0.5);
    remaining_ = std::lround(milliseconds * sampleRate_ / 1000.0);
}

void ToneSynth::render(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        const bool sounding = remaining_ > 0 && !muted_;
        if (remaining_ > 0) --remaining_;
        gain_ = sounding ? std::min(1.0, gain_ + gainStep_) : std::max(0.0, gain_ - gainStep_);
        if (gain_ == 0.0) {
            out[i] = 0.0f;
            continue;
        }
        double v = phase_ < 0.5 ? 1.0 : -1.0;
        v += blep(phase_, step_);
        v -= blep(std::fmod(phase_ + 0.5, 1.0), step_);
        out[i] = static_cast<float>(v * gain_ * kAmplitude);
        phase_ += step_;
        if (phase_ >= 1.0) phase_ -= 1.0;
    }
}

}  // namespace ds
