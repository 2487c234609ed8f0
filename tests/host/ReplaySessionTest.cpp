/*
 * Plays key scripts in the test's own process and inspects the session afterwards: the tones and
 * unused keys in its host, the machine's speaker and screen, and the editor's state. The replay()
 * helper puts the start-up keys before a test's script, so that script begins in the editor. One
 * test drives HeadlessHost alone, to check how it stores tones over a long run.
 */
#include "host/headless/ReplaySession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "host/KeyScript.h"
#include "host/headless/StateJson.h"
#include "support/StartupKeys.h"

namespace ds {
namespace {

// Gives back the session after its run, so that its parts can still be read. The run's result is
// copied out only when a caller passes a place for it.
std::unique_ptr<ReplaySession> replay(const char* script, RunResult* result = nullptr) {
    auto s = std::make_unique<ReplaySession>(parseKeyScript(std::string(testing::kStartupKeys) + "\n" + script));
    const RunResult r = s->run(ReplayOptions{});
    if (result) *result = r;
    return s;
}

TEST(ReplaySession, BeepsQueueOnTheVirtualClock) {
    const auto s = replay("F8 F8 Ctrl-F5");
    const std::vector<ToneRecord> all = s->host.tones();
    // Checked first, because the iterators below step back 3 from the end.
    ASSERT_GE(all.size(), 3u);
    const std::vector<ToneRecord> tones(all.end() - 3, all.end());
    const auto beepTones = std::count_if(all.begin(), all.end(), [](const ToneRecord& t) { return t.hz == 800; });
    // Compared over the whole run, start-up included; tones of another pitch are not counted as
    // beeps.
    EXPECT_EQ(s->machine.speaker.beepCount, static_cast<long>(beepTones));
    for (std::size_t i = 0; i < tones.size(); ++i) {
        EXPECT_EQ(tones[i].hz, 800);
        if (i > 0) {
            EXPECT_GE(tones[i].startMs, tones[i - 1].startMs + tones[i - 1].milliseconds)
                << "a beep waits for the one before";
        }
    }
    // The clock moved only as far as the waits asked.
    EXPECT_LT(s->host.nowMs() - tones[0].startMs, 3 * 250.0);
}

// A long run refuses keys with a beep each: the host's memory must not
// grow with them.
TEST(HeadlessHost, KeepsTheLatestTonesAndCountsThemAll) {
    HeadlessHost host;
    const long many = 1'000'000;
    for (long i = 0; i < many; ++i) {
        // The clock moves 1 ms between tones that last 60, and the host still records the time of
        // the call: making one tone wait for another is not its work.
        host.sleepUntilMs(static_cast<double>(i));
        host.startTone(800 + static_cast<int>(i % 3), 60);
    }
    EXPECT_EQ(host.toneCount(), many);
    const std::vector<ToneRecord> kept = host.tones();
    ASSERT_EQ(kept.size(), HeadlessHost::kKeptTones);
    // The last i is 999999, a multiple of 3, so its pitch is 800.
    EXPECT_EQ(kept.back(), (ToneRecord{many - 1.0, 800 + static_cast<int>((many - 1) % 3), 60}));
    // The oldest tones are the ones dropped: what is left starts kKeptTones before the end.
    EXPECT_EQ(kept.front().startMs, static_cast<double>(many - HeadlessHost::kKeptTones));
}

TEST(ReplaySession, EndsWhenTheKeysRunOutOrTheProgramEnds) {
    RunResult r;
    auto s = replay("Right*3 Down", &r);
    // Running out of keys stops the run but is not the program ending.
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(s->host.keysLeft(), 0u);
    EXPECT_EQ(s->editor.state.cursor, (Point{3, 1}));

    // F6 and the answer end the program, so the two Right keys stay in the queue.
    s = replay("F6 \"y\" Right Right", &r);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(s->host.keysLeft(), 2u) << "keys after the end are not taken";
    EXPECT_FALSE(s->machine.onGraphics());
    const std::string json = stateJson(s->editor, r);
    EXPECT_NE(json.find("\"ended\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\"screen\": \"text\""), std::string::npos) << json;
}

TEST(ReplaySession, StateReportsTheEditorsValues) {
    RunResult r;
    // Left comes before the step grows to 2, so it moves by one, from 7 to 6, while the anchor
    // stays at 7.
    auto s = replay("Right*7 Down*2 F9 Left F7 \"+\" Esc", &r);
    // Set by hand after the run, as stateJson reads the editor when it is called. The quote and
    // the backslash must come out escaped, and byte 82 as the two UTF-8 bytes C3 A9.
    s->editor.state.files.pictureName = "A\"\\\x82.PIC";  // quote, backslash, e-acute
    s->editor.state.patterns.patternImage[0] = 12;
    s->editor.state.patterns.patternImage[1] = 5;
    const std::string json = stateJson(s->editor, r);
    for (const char* field : {"\"cursor\": [6, 2]", "\"anchor\": [7, 2]", "\"step\": 2", "\"screen\": \"graphics\"",
                              "\"ended\": false", "\"pattern\": [12, 5]", "\"pictureName\": \"A\\\"\\\\\xC3\xA9.PIC\"",
                              "\"foreground\": 15", "\"lettering\": 0", "\"helpPage\": 1"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    // Compared with the speaker's own count, since the start-up keys may beep too.
    EXPECT_NE(json.find("\"beeps\": " + std::to_string(s->machine.speaker.beepCount)), std::string::npos);
}

}  // namespace
}  // namespace ds
