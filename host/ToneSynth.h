#pragma once

namespace ds {

// Square-wave tones for the speaker, without clicks: the edges are
// band-limited and each tone fades in and out over a few milliseconds.
class ToneSynth {
public:
    static constexpr double kRampMs = 4.0;
    static constexpr float kAmplitude = 0.25f;

    explicit ToneSynth(int sampleRate);

    // Starts a tone that stops by itself; a tone still sounding gives way to it
    // without a break in the wave.
    void start(int hz, int milliseconds);
    void setMuted(bool muted) { muted_ = muted; }
    bool silent() const { return gain_ == 0.0 && remaining_ == 0; }

    // Mono samples in -1..1.
    void render(float* out, int frames);

private:
    double sampleRate_;
    double phase_ = 0;    // 0..1 through one period
    double step_ = 0;     // phase advance per sample
    long remaining_ = 0;  // samples of the current tone still to sound
    double gain_ = 0;     // fade envelope 0..1
    double gainStep_;
    bool muted_ = false;
};

}  // namespace ds
