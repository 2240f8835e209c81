#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace tt {

Mixer& AudioSystem::SharedMixer() {
    static Mixer mixer;
    return mixer;
}

SoundBank& AudioSystem::Bank() {
    static SoundBank bank;
    return bank;
}

const AudioClip* AudioSystem::Clip(std::string_view name) { return Bank().Get(name); }

AudioSystem::AudioSystem(bool silent, Voice::Preparation voice)
    : device_(std::make_unique<AudioDevice>(SharedMixer())), deviceWanted_(!silent) {
    SharedMixer().StopAll();
    SharedMixer().SetMuted(false);
    // Opening a sound device can take a tenth of a second; the first frame goes on screen
    // first, while the silent backend keeps the mixer's time.
    device_->Open(true);
    Voice::Start(voice);
    // In a window, the first scene's sounds and lines are made once its first frame is on
    // screen: on two cores they would take half the machine from it.
    const bool window = voice == Voice::Preparation::Worker;
    Bank().SetMakingDeferred(window);
    Voice::HoldPreparation(window);
}

AudioSystem::~AudioSystem() {
    Bank().SetMakingDeferred(false);
    Voice::Shutdown();  // the worker thread ends before the device does
    SharedMixer().StopAll();
    device_->Close();
}

void AudioSystem::OnSceneCleared() { Voice::ClearQueue(); }

bool AudioSystem::IsSilent() const { return device_->IsSilent(); }

void AudioSystem::EndFrame(float dt) {
    // Systems end a frame before it is drawn: the second's end is the first after the first
    // frame went on screen.
    if (framesEnded_ < 2 && ++framesEnded_ == 2) {
        Bank().SetMakingDeferred(false);
        Voice::HoldPreparation(false);
        if (deviceWanted_) device_->Open(false);
    }
    Bank().JoinFinishedMaker();
    for (AudioSource* s : AudioSource::Voiced()) s->SyncVoice();
    bool foreground = !Engine::HasCurrent() || !Engine::Current().presenter() ||
                      Engine::Current().presenter()->IsForeground();
    if (foreground != wasForeground_) {
        device_->SetPaused(!foreground);
        wasForeground_ = foreground;
    }
    SharedMixer().Advance(dt);
    Voice::Update();
}

}  // namespace tt
