#pragma once

#include <SDL.h>

#include <memory>

#include "host/ToneSynth.h"

namespace ds {

// Speaker tones through the sound device; silent, without complaint, where
// there is none. The device is open only while tones sound (and a moment
// after), because an open device keeps a thread busy even in silence.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether the tone is heard: false with the sound off or no device.
    bool tone(int hz, int milliseconds, double nowMs);
    void toggleMute();
    // Closes the device once the last tone has been quiet for a while.
    void settle(double nowMs);
    bool open() const { return device_ != 0; }

private:
    static void fill(void* self, Uint8* stream, int bytes);
    bool openDevice();
    void closeDevice();

    bool available_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<ToneSynth> synth_;
    bool muted_ = false;
    double quietSinceMs_ = -1;
};

}  // namespace ds
