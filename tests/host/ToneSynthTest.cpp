#include "host/ToneSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ds {
namespace {

constexpr int kRate = 48000;

std::vector<float> play(ToneSynth& s, int frames) {
    std::vector<float> out(frames);
    s.render(out.data(), frames);
    return out;
}

TEST(ToneSynth, BeepFadesInAndOutWithoutAJump) {
    ToneSynth s(kRate);
    s.start(800, 220);
    const auto out = play(s, kRate / 2);
    const int rampSamples = static_cast<int>(ToneSynth::kRampMs * kRate / 1000);
    const float perSample = ToneSynth::kAmplitude * 2.0f / rampSamples;
    EXPECT_LE(std::fabs(out[0]), perSample);
    // Last sound within a ramp's length of the tone's end; silence after.
    int last = 0;
    float peak = 0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        if (out[i] != 0.0f) last = i;
        peak = std::max(peak, std::fabs(out[i]));
    }
    EXPECT_NEAR(last, 220 * kRate / 1000 + rampSamples, 2);
    EXPECT_LE(peak, ToneSynth::kAmplitude * 1.01f);
    EXPECT_GE(peak, ToneSynth::kAmplitude * 0.9f);
    EXPECT_LE(std::fabs(out[last]), perSample);
    EXPECT_TRUE(s.silent());
}

TEST(ToneSynth, EdgesAreRoundedOff) {
    // A naive square jumps by twice the amplitude in one sample; the rounded
    // edge spreads the jump over two samples.
    ToneSynth s(kRate);
    s.start(1000, 100);
    const auto out = play(s, kRate / 20);
    float biggestStep = 0;
    for (std::size_t i = 1; i < out.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(out[i] - out[i - 1]));
    EXPECT_LT(biggestStep, 2 * ToneSynth::kAmplitude * 0.8f);
}

TEST(ToneSynth, MutedIsSilentAndANewToneTakesOver) {
    ToneSynth s(kRate);
    s.setMuted(true);
    s.start(800, 50);
    for (float v : play(s, kRate / 10)) ASSERT_EQ(v, 0.0f);
    s.setMuted(false);
    s.start(1000, 10);
    s.start(500, 10);  // replaces the first: still one tone of 10 ms
    const auto out = play(s, kRate / 10);
    int last = 0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i)
        if (out[i] != 0.0f) last = i;
    EXPECT_NEAR(last, 10 * kRate / 1000 + ToneSynth::kRampMs * kRate / 1000, 2);
}

}  // namespace
}  // namespace ds
