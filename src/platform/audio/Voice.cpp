#include "platform/audio/Voice.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/FliteSynthesiser.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SpokenClip.h"
#include "platform/audio/VoiceCache.h"
#include "platform/audio/VoiceWorker.h"
#include "platform/core/Log.h"

namespace tt {
namespace {

struct Line {
    std::string text;
    VoiceId id = kNoVoice;
    std::shared_ptr<const AudioClip> clip;
};

struct State {
    VoiceCache cache{Voice::kCacheBudgetBytes};
    std::mutex synthMutex;  // one line at a time, whichever thread prepares it
    std::shared_ptr<VoiceSynthesiser> synthesiser;
    std::unique_ptr<VoiceWorker> worker;
    std::deque<std::string> unprepared;  // asked for without a worker: prepared a frame later
    std::deque<std::string> queue;
    Line current;
    std::vector<Line> retiring;  // stopped or over, until the mixer lets go of their clips
    bool enabled = true;

    ~State() { worker.reset(); }
};

State& S() {
    static State state;
    return state;
}

Mixer& TheMixer() { return AudioSystem::SharedMixer(); }

// Runs on the worker thread, or on the main one without a worker.
void PrepareNow(const std::string& text) {
    State& s = S();
    if (s.cache.Contains(text)) return;
    std::lock_guard lock(s.synthMutex);
    if (!s.synthesiser) s.synthesiser = std::make_shared<FliteSynthesiser>();
    s.cache.Insert(text, SpokenClip::Make(text, *s.synthesiser));
}

void Request(const std::string& text) {
    State& s = S();
    if (s.worker) {
        s.worker->Request(text);
    } else if (std::find(s.unprepared.begin(), s.unprepared.end(), text) == s.unprepared.end()) {
        s.unprepared.push_back(text);
    }
}

void Retire() {
    State& s = S();
    if (s.current.id == kNoVoice) return;
    TheMixer().Stop(s.current.id);
    s.retiring.push_back(std::move(s.current));
    s.current = {};
}

void RetireIfOver() {
    if (S().current.id != kNoVoice && !TheMixer().IsPlaying(S().current.id)) Retire();
}

bool Play(const std::string& text) {
    State& s = S();
    std::shared_ptr<const AudioClip> clip = s.cache.Find(text);
    if (!clip) {
        Log::Line("voice: not ready yet, skipped \"" + text + "\"");
        Request(text);
        return false;
    }
    const VoiceId id = TheMixer().Play(clip.get(), {Voice::kVolume, 1.0f, false, 0.0, AudioBus::Speech});
    if (id == kNoVoice) return false;  // a line the voice could not speak
    s.current = {text, id, std::move(clip)};
    return true;
}

// The next waiting line whose turn has come; unready ones are skipped on the way.
void PlayNextWaiting() {
    State& s = S();
    while (s.current.id == kNoVoice && !s.queue.empty()) {
        std::string text = std::move(s.queue.front());
        s.queue.pop_front();
        Play(text);
    }
}

}  // namespace

void Voice::Start(Preparation preparation) {
    State& s = S();
    Stop();
    s.worker.reset();
    s.unprepared.clear();
    s.enabled = true;
    if (preparation == Preparation::Worker) s.worker = std::make_unique<VoiceWorker>(PrepareNow);
}

void Voice::Shutdown() {
    State& s = S();
    Stop();
    s.worker.reset();
    s.unprepared.clear();
}

void Voice::Update() {
    State& s = S();
    std::erase_if(s.retiring, [](const Line& line) { return !TheMixer().Holds(line.id); });
    RetireIfOver();
    PlayNextWaiting();
    // Without a worker, at most one late line a frame.
    if (!s.worker && !s.unprepared.empty()) {
        PrepareNow(s.unprepared.front());
        s.unprepared.pop_front();
    }
}

bool Voice::Speak(const std::string& text) {
    if (!S().enabled || text.empty()) return false;
    Stop();
    return Play(text);
}

void Voice::Queue(const std::string& text) {
    State& s = S();
    if (!s.enabled || text.empty()) return;
    Prepare(text);
    s.queue.push_back(text);
    RetireIfOver();
    PlayNextWaiting();
}

void Voice::Prepare(const std::string& text) {
    State& s = S();
    if (!s.enabled || text.empty() || s.cache.Contains(text)) return;
    if (s.worker)
        s.worker->Request(text);
    else
        PrepareNow(text);
}

bool Voice::IsReady(const std::string& text) { return S().cache.Contains(text); }

void Voice::Stop() {
    S().queue.clear();
    Retire();
}

void Voice::ClearQueue() { S().queue.clear(); }

const std::string& Voice::Speaking() {
    static const std::string kQuiet;
    RetireIfOver();
    return S().current.id == kNoVoice ? kQuiet : S().current.text;
}

void Voice::SetEnabled(bool enabled) {
    S().enabled = enabled;
    if (!enabled) Stop();
}

bool Voice::Enabled() { return S().enabled; }

std::size_t Voice::CacheBytes() { return S().cache.Bytes(); }
std::size_t Voice::CachedLines() { return S().cache.Lines(); }
void Voice::ClearCache() { S().cache.Clear(); }

void Voice::UseSynthesiser(std::shared_ptr<VoiceSynthesiser> synthesiser) {
    State& s = S();
    std::lock_guard lock(s.synthMutex);
    s.synthesiser = std::move(synthesiser);
    s.cache.Clear();
}

void Voice::WaitUntilPrepared() {
    State& s = S();
    if (s.worker) s.worker->WaitUntilIdle();
    while (!s.unprepared.empty()) {
        PrepareNow(s.unprepared.front());
        s.unprepared.pop_front();
    }
}

}  // namespace tt
