#pragma once
#include <memory>
#include <string>

#include "platform/audio/FliteLibrary.h"
#include "platform/audio/VoiceSynthesiser.h"

namespace tt {

// The built-in voice: flite's female US English voice "slt", spoken a little slower than its
// default so a young child can follow. Its library is opened by the first synthesiser made.
class FliteSynthesiser : public VoiceSynthesiser {
public:
    static constexpr float kDurationStretch = 1.1f;

    // `voiceLibrary` other than the default is opened afresh (tests name one that is missing).
    explicit FliteSynthesiser(const char* voiceLibrary = FliteLibrary::kVoiceLibrary);
    ~FliteSynthesiser() override;
    FliteSynthesiser(const FliteSynthesiser&) = delete;
    FliteSynthesiser& operator=(const FliteSynthesiser&) = delete;

    std::string VoiceName() const override { return "cmu_us_slt"; }
    bool Synthesise(const std::string& text, std::vector<float>& samples, int& sampleRate) override;
    std::string Problem() const override { return problem_; }

private:
    std::unique_ptr<FliteLibrary> own_;  // a library opened for this synthesiser alone
    const FliteLibrary* flite_ = nullptr;
    cst_voice_struct* voice_ = nullptr;
    std::string problem_;
};

}  // namespace tt
