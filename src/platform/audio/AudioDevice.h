#pragma once
#include <cstdint>

namespace tt {

class Mixer;

// Feeds a Mixer to SDL's audio device, or runs silent when there is no device or silence was
// asked for. Either way the mixer's logical timing is the same; only the output differs.
class AudioDevice {
public:
    enum class Backend { Closed, Sdl, Silent };

    static constexpr int kBufferFrames = 1024;

    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens SDL's default output (44100 Hz, stereo float). With silent set, or when SDL audio
    // cannot be started, runs the silent backend instead and logs one line to stderr for a
    // failure. Never throws. Reopening closes the previous backend first.
    Backend Open(bool silent);
    void Close();

    Backend CurrentBackend() const { return backend_; }
    bool IsSilent() const { return backend_ != Backend::Sdl; }

    // While paused (window minimised) the output fades to silence; the mixer keeps rendering so
    // its cursors stay in step with real time.
    void SetPaused(bool paused);
    bool IsPaused() const;

    // One device buffer: what the SDL callback runs.
    void Fill(float* interleavedStereo, int frames);

private:
    bool OpenSdl();
    static void ReportFailure(const char* what);

    Mixer& mixer_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    Backend backend_ = Backend::Closed;
};

}  // namespace tt
