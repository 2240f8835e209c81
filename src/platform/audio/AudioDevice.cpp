/*
 * Connects a Mixer to an SDL output device, or falls back to silence when that cannot be done.
 * Open closes any earlier backend and tries SDL; from then on SDL's audio thread calls
 * SdlCallback, which passes the buffer through Fill to Mixer::Render. The mixer is told through
 * SetRealtimeOutput whether a device is pulling from it. Close undoes these steps in reverse
 * dependence, device before subsystem.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <cstdio>

#include "platform/audio/Mixer.h"

namespace tt {

namespace {

void SdlCallback(void* user, Uint8* stream, int bytes) {
    // A frame is one float for each channel, so a stereo buffer of 8192 bytes holds 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
    static_cast<AudioDevice*>(user)->Fill(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {}

AudioDevice::~AudioDevice() { Close(); }

AudioDevice::Backend AudioDevice::Open(bool silent) {
    Close();
    backend_ = (!silent && OpenSdl()) ? Backend::Sdl : Backend::Silent;
    return backend_;
}

bool AudioDevice::OpenSdl() {
    // Audio is started only if nobody else has done so, and ownsSubsystem_ records it so that
    // Close does not shut down a subsystem in use elsewhere.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            ReportFailure("could not start SDL audio");
            return false;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = SdlCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the mixer's format holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        // Reported before Close, whose SDL calls could replace the error text. Close then also
        // ends the subsystem if it was started here, and Open sets the backend to Silent
        // afterwards.
        ReportFailure("could not open an audio device");
        Close();
        return false;
    }
    // SDL opens a device paused, so the mixer is switched to realtime output before the first
    // callback can run.
    mixer_.SetRealtimeOutput(true);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// Can be called in any state, since each release is guarded by its own handle or flag. The device
// goes first so that no callback is rendering when the mixer's mode changes.
void AudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }
    mixer_.SetRealtimeOutput(false);
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
    backend_ = Backend::Closed;
}

void AudioDevice::SetPaused(bool paused) { mixer_.SetPaused(paused); }

bool AudioDevice::IsPaused() const { return mixer_.IsPaused(); }

void AudioDevice::Fill(float* out, int frames) { mixer_.Render(out, frames); }

void AudioDevice::ReportFailure(const char* what) {
    std::fprintf(stderr, "audio: %s (%s); continuing without sound\n", what, SDL_GetError());
}

}  // namespace tt
