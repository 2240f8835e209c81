// The browser build's main loop: the page calls a frame at its display rate
// (requestAnimationFrame), and a few read-only queries let the page and its test see the game.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/Voice.h"
#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/host/App.h"
#include "platform/host/FramePacer.h"
#include "platform/input/Input.h"
#include "platform/system/Settings.h"

namespace tt {
namespace {

struct BrowserRun {
    Engine* engine = nullptr;
    Automation* automation = nullptr;  // only for its object lookups
    FramePacer pacer;
    double start = 0, last = 0;  // seconds
    long frames = 0;
    std::vector<float> work, gaps;  // per frame since the last stats reset, in ms
};

BrowserRun* g_run = nullptr;

void Record(std::vector<float>& v, double ms) {
    if (v.size() >= 36000) v.erase(v.begin(), v.begin() + v.size() / 2);  // ten minutes at most
    v.push_back(static_cast<float>(ms));
}

void Step() {
    BrowserRun& r = *g_run;
    Presenter* presenter = r.engine->presenter();
    if (SceneManager::QuitRequested() || (presenter && !presenter->PumpEvents())) {
        emscripten_cancel_main_loop();
        return;
    }
    const double now = emscripten_get_now() / 1000;
    const bool input = Input::GetMouseButton(0) || Input::GetMouseButtonUp(0) || Input::AnyKeyDown();
    const bool foreground = !presenter || presenter->IsForeground();
    // The page asks for frames at the display's rate; the pacer's slower rates skip some, as
    // the desktop loop would sleep. A little slack keeps a 60 Hz display at every frame.
    const double budget = r.pacer.Budget(r.engine->calmScene(), foreground);
    if (r.frames > 0 && !input && now - r.last < budget - 0.004) return;
    double dt = r.frames == 0 ? 1.0 / 60 : now - r.last;
    if (!foreground) dt = 0;  // a hidden tab: time stands still
    if (r.frames > 0) Record(r.gaps, (now - r.last) * 1000);
    r.last = now;
    r.engine->Frame(dt, FramePacer::FrameCap(budget));
    Record(r.work, emscripten_get_now() - now * 1000);
    if (r.frames++ == 0) {
        Log::Line("start-up: first frame on screen at " + std::to_string(now));
        EM_ASM(if (Module.ttFirstFrame) Module.ttFirstFrame(););
    }
    r.pacer.AfterFrame(now - r.start, r.engine->drewLastFrame(), input);
}

float Median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

float Percentile95(std::vector<float> v) {
    if (v.empty()) return 0;
    const size_t k = v.size() * 95 / 100;
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[k];
}

}  // namespace

int App::RunBrowser(Engine& engine) {
    // Lives as long as the page: the browser keeps calling Step after main has gone.
    static Automation automation(engine);
    static BrowserRun run;
    run.engine = &engine;
    run.automation = &automation;
    run.start = run.last = emscripten_get_now() / 1000;
    g_run = &run;
    // Never returns: main's stack, and the engine on it, stay as they are while the page runs.
    emscripten_set_main_loop(Step, 0, 1);
    return 0;
}

}  // namespace tt

// Queries for the page and the browser test; every answer is a copy, valid until the next call.
extern "C" {

// Window pixels of a named active object's centre ("x y"), or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* tt_web_locate(const char* name) {
    static std::string answer;
    answer.clear();
    if (!tt::g_run || !name) return answer.c_str();
    tt::GameObject* go = tt::g_run->automation->Resolve(name);
    if (go && go->activeInHierarchy()) {
        if (auto p = tt::g_run->automation->ScreenPointOf(go)) {
            char text[64];
            std::snprintf(text, sizeof text, "%.1f %.1f", p->x, p->y);
            answer = text;
        }
    }
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tt_web_scene() { return tt::SceneManager::activeSceneName().c_str(); }

// Every registered scene, comma-separated.
EMSCRIPTEN_KEEPALIVE const char* tt_web_scenes() {
    static std::string answer;
    answer.clear();
    for (const std::string& name : tt::SceneManager::Names()) answer += (answer.empty() ? "" : ",") + name;
    return answer.c_str();
}

// The line the voice is saying now, or "".
EMSCRIPTEN_KEEPALIVE const char* tt_web_speaking() { return tt::Voice::Speaking().c_str(); }

// A stored setting, or -1 when there is none.
EMSCRIPTEN_KEEPALIVE int tt_web_setting(const char* key) {
    return key && tt::Settings::HasKey(key) ? tt::Settings::GetInt(key, -1) : -1;
}

// Frames since the last reset: count, median and 95th percentile of the time the game spent
// in a frame, and the median time between frames (all ms), as JSON.
EMSCRIPTEN_KEEPALIVE const char* tt_web_frame_stats(int reset) {
    static std::string answer;
    if (!tt::g_run) return "{}";
    tt::BrowserRun& r = *tt::g_run;
    char text[160];
    std::snprintf(text, sizeof text, "{\"frames\":%zu,\"workMedianMs\":%.3f,\"work95Ms\":%.3f,\"gapMedianMs\":%.3f}",
                  r.work.size(), tt::Median(r.work), tt::Percentile95(r.work), tt::Median(r.gaps));
    answer = text;
    if (reset) {
        r.work.clear();
        r.gaps.clear();
    }
    return answer.c_str();
}

}  // extern "C"
#endif
