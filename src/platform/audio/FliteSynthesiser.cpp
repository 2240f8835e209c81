#include "platform/audio/FliteSynthesiser.h"

#include <flite/flite.h>

#include <mutex>

// The voice's registration is not declared in flite's public headers.
extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);
extern "C" void unregister_cmu_us_slt(cst_voice* voice);

namespace tt {

FliteSynthesiser::FliteSynthesiser() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { flite_init(); });
    voice_ = register_cmu_us_slt(nullptr);
    if (voice_) feat_set_float(voice_->features, "duration_stretch", kDurationStretch);
}

FliteSynthesiser::~FliteSynthesiser() {
    if (voice_) unregister_cmu_us_slt(voice_);
}

bool FliteSynthesiser::Synthesise(const std::string& text, std::vector<float>& samples, int& sampleRate) {
    samples.clear();
    if (!voice_ || text.empty()) return false;
    cst_wave* wave = flite_text_to_wave(text.c_str(), voice_);
    if (!wave) return false;
    const int channels = wave->num_channels > 0 ? wave->num_channels : 1;
    samples.reserve(static_cast<std::size_t>(wave->num_samples));
    for (int i = 0; i < wave->num_samples; ++i) samples.push_back(wave->samples[i * channels] / 32768.0f);
    sampleRate = wave->sample_rate;
    delete_wave(wave);
    return !samples.empty() && sampleRate > 0;
}

}  // namespace tt
