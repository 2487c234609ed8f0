#include "host/sdl/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace ds {

namespace {

constexpr double kCloseAfterQuietMs = 1000.0;

// Sound libraries that find no device complain on standard error; a missing
// device is normal here, so their complaints are sent nowhere while the
// device is looked for.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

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
    synth_ = std::make_unique<ToneSynth>(have.freq);
    synth_->setMuted(muted_);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::closeDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    synth_.reset();
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->synth_->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void SdlAudio::tone(int hz, int milliseconds, double) {
    if (device_ == 0 && (!available_ || !openDevice())) return;
    SDL_LockAudioDevice(device_);
    synth_->start(hz, milliseconds);
    SDL_UnlockAudioDevice(device_);
    quietSinceMs_ = -1;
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
    if (quietSinceMs_ < 0) quietSinceMs_ = nowMs;
    if (nowMs - quietSinceMs_ >= kCloseAfterQuietMs) closeDevice();
}

}  // namespace ds
