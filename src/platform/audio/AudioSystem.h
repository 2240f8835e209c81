#pragma once
#include <memory>
#include <string_view>

#include "platform/audio/Voice.h"
#include "platform/core/EngineSystem.h"

namespace tt {

class AudioClip;
class AudioDevice;
class Mixer;
class SoundBank;

// Owns the sound output for a run: opens the device (or the silent backend), moves the
// mixer's clocks by game time at the end of each frame, and mutes while the window is in the
// background. The mixer and the bank are process-wide so clips outlive every voice. It also
// runs the speaking voice; lines still waiting to be said are dropped when the scene changes.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(bool silent, Voice::Preparation voice = Voice::Preparation::Inline);
    ~AudioSystem() override;
    const char* Name() const override { return "audio"; }
    void EndFrame(float dt) override;
    void OnSceneCleared() override;

    static Mixer& SharedMixer();
    static SoundBank& Bank();
    // A bank sound by name; null (reported once) for an unknown name.
    static const AudioClip* Clip(std::string_view name);
    bool IsSilent() const;

private:
    std::unique_ptr<AudioDevice> device_;
    bool wasForeground_ = true;
    bool deviceWanted_ = false;
    int framesEnded_ = 0;
};

}  // namespace tt
