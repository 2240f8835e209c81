/*
 * Turns text into mono float samples through flite's function table, either the shared one or one
 * opened for this object. The constructor registers the voice and slows it, or records the
 * problem. Without a voice, Synthesise returns false.
 */
#include "platform/audio/FliteSynthesiser.h"

#include <flite/flite.h>

#include <cstring>

namespace tt {

FliteSynthesiser::FliteSynthesiser(const char* voiceLibrary) {
    std::string error;
    if (std::strcmp(voiceLibrary, FliteLibrary::kVoiceLibrary) == 0) {
        flite_ = FliteLibrary::Get(error);
    } else {
        own_ = FliteLibrary::Open(voiceLibrary, error);
        flite_ = own_.get();
    }
    if (flite_) voice_ = flite_->registerVoice(nullptr);
    if (voice_)
        flite_->setFloat(voice_->features, "duration_stretch", kDurationStretch);
    else
        problem_ = "cannot load the speech library (" + (flite_ ? std::string("its voice did not start") : error) + ")";
}

FliteSynthesiser::~FliteSynthesiser() {
    // own_ is destroyed after this body, so the function pointer is still valid here.
    if (voice_) flite_->unregisterVoice(voice_);
}

bool FliteSynthesiser::Synthesise(const std::string& text, std::vector<float>& samples, int& sampleRate) {
    samples.clear();
    if (!voice_ || text.empty()) return false;
    cst_wave* wave = flite_->textToWave(text.c_str(), voice_);
    if (!wave) return false;
    const int channels = wave->num_channels > 0 ? wave->num_channels : 1;
    samples.reserve(static_cast<std::size_t>(wave->num_samples));
    // Keeps the first channel of each frame and scales 16-bit values to -1..1: -16384 becomes
    // -0.5.
    for (int i = 0; i < wave->num_samples; ++i) samples.push_back(wave->samples[i * channels] / 32768.0f);
    sampleRate = wave->sample_rate;
    flite_->deleteWave(wave);
    return !samples.empty() && sampleRate > 0;
}

}  // namespace tt
