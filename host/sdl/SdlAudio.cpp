/*
 * Plays tones through a callback that SDL runs on its audio thread and that takes samples from the
 * synthesiser. The first tone opens the device; settle has to be called repeatedly to close it
 * after a second of silence. Once the device runs, the other methods use the synthesiser only
 * under the device lock.
 */
#include "host/sdl/SdlAudio.h"

#include "host/sdl/QuietStderr.h"

namespace ds {

namespace {

constexpr double kCloseAfterQuietMs = 1000.0;

}  // namespace

SdlAudio::SdlAudio() {
    QuietStderr quiet;
    available_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudio::~SdlAudio() {
    closeDevice();
    if (available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice() {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    QuietStderr quiet;
    // The device's own rate is taken as it comes; the synthesiser follows it.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        available_ = false;  // no sound here; do not try again for every beep
        return false;
    }
    // SDL opens a device paused, so the synthesiser exists before the callback first needs it.
    synth_ = std::make_unique<ToneSynth>(have.freq);
    synth_->setMuted(muted_);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::closeDevice() {
    // Closing waits for the callback to finish; only then can the synthesiser go.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    synth_.reset();
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->synth_->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

bool SdlAudio::tone(int hz, int milliseconds, double) {
    if (device_ == 0 && (!available_ || !openDevice())) return false;
    SDL_LockAudioDevice(device_);
    synth_->start(hz, milliseconds);
    SDL_UnlockAudioDevice(device_);
    // A new tone starts the quiet time afresh.
    quietSinceMs_ = -1;
    return !muted_;
}

void SdlAudio::toggleMute() {
    muted_ = !muted_;
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    synth_->setMuted(muted_);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::settle(double nowMs) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    const bool silent = synth_->silent();
    SDL_UnlockAudioDevice(device_);
    if (!silent) {
        quietSinceMs_ = -1;
        return;
    }
    // Silence first seen at 5000 ms closes the device at the first call from 6000 ms on.
    if (quietSinceMs_ < 0) quietSinceMs_ = nowMs;
    if (nowMs - quietSinceMs_ >= kCloseAfterQuietMs) closeDevice();
}

}  // namespace ds
