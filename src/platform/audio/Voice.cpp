#include "platform/audio/Voice.h"

#include <atomic>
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
#include "platform/core/GameTime.h"
#include "platform/core/Log.h"

namespace tt {
namespace {

struct Line {
    std::string text;
    VoiceId id = kNoVoice;
    std::shared_ptr<const AudioClip> clip;
};

struct Late {
    std::string text;  // empty: none
    double deadline = 0;
};

struct State {
    VoiceCache cache{Voice::kCacheBudgetBytes};
    std::mutex synthMutex;  // one line at a time, whichever thread prepares it
    std::shared_ptr<VoiceSynthesiser> synthesiser;
    std::unique_ptr<VoiceWorker> worker;
    std::deque<std::string> queue;
    Late late;  // asked for before the worker had it ready
    Line current;
    std::vector<Line> retiring;  // stopped or over, until the mixer lets go of their clips
    bool enabled = true;
    // Why the voice cannot speak, found by whichever thread made the synthesiser and logged
    // once on the main one (the log is not for other threads).
    std::string problem;
    std::atomic<bool> hasProblem{false};
    bool problemLogged = false;

    ~State() { worker.reset(); }
};

State& S() {
    static State state;
    return state;
}

Mixer& TheMixer() { return AudioSystem::SharedMixer(); }

// With the synthesiser's lock held.
void NoteProblem(const VoiceSynthesiser& synthesiser) {
    State& s = S();
    if (s.hasProblem.load(std::memory_order_acquire)) return;
    std::string problem = synthesiser.Problem();
    if (problem.empty()) return;
    s.problem = "voice: " + problem + "; the game speaks no lines";
    s.hasProblem.store(true, std::memory_order_release);
}

void LogProblem() {
    State& s = S();
    if (s.problemLogged || !s.hasProblem.load(std::memory_order_acquire)) return;
    Log::Error(s.problem);
    s.problemLogged = true;
}

// Runs on the worker thread, or on the main one without a worker.
void PrepareNow(const std::string& text) {
    State& s = S();
    if (s.cache.Contains(text)) return;
    std::lock_guard lock(s.synthMutex);
    if (!s.synthesiser) {
        s.synthesiser = std::make_shared<FliteSynthesiser>();
        NoteProblem(*s.synthesiser);
    }
    s.cache.Insert(text, SpokenClip::Make(text, *s.synthesiser));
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

bool Play(const std::string& text, std::shared_ptr<const AudioClip> clip) {
    const VoiceId id = TheMixer().Play(clip.get(), {Voice::kVolume, 1.0f, false, 0.0, AudioBus::Speech});
    if (id == kNoVoice) return false;  // a line the voice could not speak
    S().current = {text, id, std::move(clip)};
    return true;
}

// Starts the line if it is ready; with a worker, a line not ready yet is wanted first and
// waits as the late line.
bool Begin(const std::string& text) {
    State& s = S();
    if (!s.worker) PrepareNow(text);
    if (std::shared_ptr<const AudioClip> clip = s.cache.Find(text)) return Play(text, std::move(clip));
    s.worker->Request(text, true);
    s.late = {text, GameTime::time() + Voice::kLateSeconds};
    return false;
}

void StartLateIfReady() {
    State& s = S();
    if (s.late.text.empty() || s.current.id != kNoVoice) return;
    if (std::shared_ptr<const AudioClip> clip = s.cache.Find(s.late.text)) {
        Play(s.late.text, std::move(clip));
        s.late = {};
    } else if (GameTime::time() > s.late.deadline) {
        Log::Line("voice: not ready in time, skipped \"" + s.late.text + "\"");
        s.late = {};
    }
}

// The next waiting line whose turn has come.
void PlayNextWaiting() {
    State& s = S();
    while (s.current.id == kNoVoice && s.late.text.empty() && !s.queue.empty()) {
        std::string text = std::move(s.queue.front());
        s.queue.pop_front();
        Begin(text);
    }
}

}  // namespace

void Voice::Start(Preparation preparation) {
    State& s = S();
    Stop();
    s.worker.reset();
    s.enabled = true;
    if (preparation == Preparation::Worker) s.worker = std::make_unique<VoiceWorker>(PrepareNow);
}

void Voice::HoldPreparation(bool held) {
    if (S().worker) S().worker->Hold(held);
}

void Voice::Shutdown() {
    Stop();
    S().worker.reset();
}

void Voice::Update() {
    LogProblem();
    std::erase_if(S().retiring, [](const Line& line) { return !TheMixer().Holds(line.id); });
    RetireIfOver();
    StartLateIfReady();
    PlayNextWaiting();
}

bool Voice::Speak(const std::string& text) {
    if (!S().enabled || text.empty()) return false;
    Stop();
    return Begin(text);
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
    S().late = {};
    Retire();
}

void Voice::ClearQueue() {
    S().queue.clear();
    S().late = {};
}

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
    if (s.synthesiser) NoteProblem(*s.synthesiser);
}

void Voice::WaitUntilPrepared() {
    if (S().worker) S().worker->WaitUntilIdle();
}

}  // namespace tt
