#pragma once
#include "platform/audio/VoiceSynthesiser.h"

struct cst_voice_struct;

namespace tt {

// The built-in voice: flite's female US English voice "slt", spoken a little slower than its
// default so a young child can follow.
class FliteSynthesiser : public VoiceSynthesiser {
public:
    static constexpr float kDurationStretch = 1.1f;

    FliteSynthesiser();
    ~FliteSynthesiser() override;
    FliteSynthesiser(const FliteSynthesiser&) = delete;
    FliteSynthesiser& operator=(const FliteSynthesiser&) = delete;

    std::string VoiceName() const override { return "cmu_us_slt"; }
    bool Synthesise(const std::string& text, std::vector<float>& samples, int& sampleRate) override;

private:
    cst_voice_struct* voice_ = nullptr;
};

}  // namespace tt
