/*
 * Synthesises a line at the voice's own rate, cuts the quiet ends while still at that rate, then
 * resamples what is left for the mixer. A line that fails skips the last two steps.
 */
#include "platform/audio/SpokenClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/VoiceSynthesiser.h"
#include "platform/audio/synth/Resampler.h"

namespace tt {

std::shared_ptr<const AudioClip> SpokenClip::Make(const std::string& text, VoiceSynthesiser& voice) {
    std::vector<float> samples;
    int rate = 0;
    if (!voice.Synthesise(text, samples, rate)) return std::make_shared<const AudioClip>(text, std::vector<float>{});
    TrimSilence(samples, rate);
    return std::make_shared<const AudioClip>(text, Resampler::Convert(samples, rate, Mixer::kSampleRate),
                                             Mixer::kSampleRate);
}

void SpokenClip::TrimSilence(std::vector<float>& samples, int sampleRate) {
    auto loud = [](float s) { return std::fabs(s) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // Not one sample is above the threshold, so there are no ends to measure from and the result
    // is empty.
    if (first == samples.end()) {
        samples.clear();
        return;
    }
    // The base of a reverse iterator points one past the sample it found, so last is already an
    // exclusive end.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();  // one past
    const auto lead = static_cast<std::ptrdiff_t>(kLeadSeconds * sampleRate);
    const auto tail = static_cast<std::ptrdiff_t>(kTailSeconds * sampleRate);
    // At 16000 Hz the lead is 480 samples: sound starting at 2000 keeps from 1520, sound starting
    // at 100 keeps from 0.
    const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, (first - samples.begin()) - lead);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples.size()),
                                                        (last - samples.begin()) + tail);
    samples = std::vector<float>(samples.begin() + begin, samples.begin() + end);
}

}  // namespace tt
