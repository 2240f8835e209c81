/*
 * Turns a command line into one run of the game and an exit code. Main settles the options and the
 * scene, then Run prepares the process-wide state (log, random seed, product data, settings, scene
 * names) before an engine exists, because the engine and its first scene are built on top of it.
 * From there a run is either the monkey, which makes its own engines, or a single engine driven by
 * a script, by commands on standard input, or by a frame loop. Exit code 2 means the run could not
 * begin as asked, 1 that it began and failed, 0 that it ended normally.
 */
#include "platform/host/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/automation/Automation.h"
#include "platform/host/MonkeyHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/GameTime.h"
#include "platform/host/FramePacer.h"
#include "platform/host/HeapTuning.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/system/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Settings.h"

namespace tt {

int App::Main(int argc, const char* const* argv, const Hooks& hooks) {
    HeapTuning::Apply();
    std::string error;
    const ProductInfo& product = hooks.product;
    std::optional<Options> options = Options::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", product.command.c_str(), error.c_str(), Options::Usage(product.command).c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", Options::Usage(product.command).c_str());
        return 0;
    }
    if (options->version) {
        std::printf("%s %s\n", product.command.c_str(), TT_VERSION);
        return 0;
    }
    // The monkey's scene wins over a requested one, and the product's first scene is used only
    // when neither was given. Run therefore gets a scene name to look up whichever mode was
    // chosen.
    if (!options->monkey.empty()) options->scene = options->monkey;
    if (options->scene.empty()) options->scene = product.firstScene;
    options->title = product.title;
    return Run(*options, hooks);
}

std::string App::DefaultDataDir(const ProductInfo& product) {
    // SDL hands over a string that the caller must free, so it is copied before SDL_free. It is
    // null when no folder can be had; the working directory is then used, and SDL_free accepts the
    // null.
    char* pref = SDL_GetPrefPath(product.saveFolder.c_str(), product.saveFolder.c_str());
    std::string dir = pref ? pref : ".";
    SDL_free(pref);
    return dir;
}

int App::Run(const Options& options, const Hooks& hooks) {
    const char* me = hooks.product.command.c_str();
    // A script is read and checked first, so a typo is reported before a long play-through.
    std::vector<ScriptCommand> script;
    if (!options.script.empty() && !ReadScript(options.script, script, me)) return 2;
    if (!options.logFile.empty() && !Log::OpenFile(options.logFile))
        std::fprintf(stderr, "%s: cannot write the log file %s; going on without it\n", me, options.logFile.c_str());
    Log::SetVerbose(options.verbose);
    // A seed counts as given even when it is 0, since the test is for its presence. Without one
    // the clock makes each run different.
    Random::Seed(options.seed ? *options.seed
                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    hooks.product.Apply();
    // The monkey's runs keep their records in memory.
    if (options.monkey.empty()) Settings::Open(options.dataDir.empty() ? DefaultDataDir(hooks.product) : options.dataDir);

    if (hooks.registerScenes) hooks.registerScenes();
    // Names exist only after the registerScenes hook has run, so the check cannot move up to the
    // other option checks.
    if (!SceneManager::IsRegistered(options.scene)) {
        std::fprintf(stderr, "%s: unknown scene \"%s\"\n%s", me, options.scene.c_str(), Options::Usage(hooks.product.command).c_str());
        return 2;
    }

    if (!options.monkey.empty()) return RunMonkey(options, hooks);

    int rc = 0;
    {
        // The inner scope destroys the engine before Log::Close, so anything logged while it is
        // torn down still reaches the file.
        Engine engine;
        BuildEngine(engine, options, hooks, options.scene);
        if (!options.script.empty())
            rc = RunScript(engine, script, options.script);
        else if (options.control)
            rc = RunControl(engine);
        else
#ifdef __EMSCRIPTEN__
            rc = RunBrowser(engine);
#else
            rc = RunLoop(engine, options, me);
#endif
    }
    Log::Close();
    return rc;
}

void App::BuildEngine(Engine& engine, const Options& options, const Hooks& hooks, const std::string& scene) {
    // The scene is loaded last, so it starts with the systems and the presenter in place. Both
    // hooks are optional and the presenter may be null, which is why RunLoop tests it before each
    // use.
    if (hooks.installSystems) hooks.installSystems(engine, options);
    if (hooks.makePresenter) engine.SetPresenter(hooks.makePresenter(options));
    SceneManager::LoadNow(scene);
}

int App::RunMonkey(const Options& options, const Hooks& hooks) {
    MonkeyHarness::Tally t = MonkeyHarness::Run(options, hooks);
    // The fallback of 1 must match the one in MonkeyHarness::Run, or the summary would name a seed
    // that was not played.
    std::printf("%s\n", t.Summary(options.monkey, options.seed.value_or(1)).c_str());
    Log::Close();
    return t.Clean() ? 0 : 1;
}

bool App::ReadScript(const std::string& path, std::vector<ScriptCommand>& commands, const char* me) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems and then read as nothing, so
    // folders are refused by name. With the error code, a missing path does not throw: it gives
    // false and is reported by the open below.
    if (std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "%s: cannot read the script %s: it is a folder\n", me, path.c_str());
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the script %s\n", me, path.c_str());
        return false;
    }
    std::string line;
    // Every line is counted, including those that give neither a command nor an error, so the
    // number matches what an editor shows. It is stored in the command for RunScript to use in its
    // own messages.
    for (int n = 1; std::getline(in, line); ++n) {
        std::string error;
        auto c = ScriptCommand::Parse(line, error);
        if (!error.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), n, error.c_str());
            return false;
        }
        if (c) {
            c->line = n;
            commands.push_back(*c);
        }
    }
    // getline stops in the same way at the end of the file and on a read error. Only bad() tells
    // them apart, and without it a script cut short would run as if complete.
    if (in.bad()) {
        std::fprintf(stderr, "%s: cannot read the script %s\n", me, path.c_str());
        return false;
    }
    return true;
}

int App::RunScript(Engine& engine, const std::vector<ScriptCommand>& commands, const std::string& path) {
    Automation automation(engine);
    for (const ScriptCommand& c : commands) {
        // A quit, asked for by the game or by a command, ends the script as a success; the
        // commands after it are not run.
        if (SceneManager::QuitRequested()) break;
        Automation::Result r = automation.Execute(c);
        if (c.kind == ScriptCommand::Kind::Dump) std::printf("%s\n", r.json.c_str());
        if (!r.ok) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), c.line, r.error.c_str());
            return 1;
        }
        if (r.quit) break;
    }
    std::fflush(stdout);
    return 0;
}

int App::RunControl(Engine& engine) {
    Automation automation(engine);
    std::string line;
    while (!SceneManager::QuitRequested() && std::getline(std::cin, line)) {
        // Unlike in a script, a failed command does not end the session: its result is printed
        // like any other and the next line is read.
        Automation::Result r = automation.ExecuteLine(line);
        // Blank lines and '#' lines get no answer, so a caller should not wait for one. The npos
        // test must come first, as it guards the index after it.
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[line.find_first_not_of(" \t\r")] == '#')
            continue;
        std::printf("%s\n", r.json.c_str());
        // Output to a pipe is buffered, so without the flush a caller waiting for this answer
        // before sending its next command would wait forever.
        std::fflush(stdout);
        if (r.quit) break;
    }
    return 0;
}

int App::RunLoop(Engine& engine, const Options& options, const char* me) {
    Presenter* presenter = engine.presenter();
    const bool realTime = !options.headless && presenter;
    const double fixed = 1.0 / 60.0;
    auto last = std::chrono::steady_clock::now();
    const auto start = last;
    FramePacer pacer;
    double budget = 1 / FramePacer::kFullRate;
    for (long frame = 0; !SceneManager::QuitRequested(); ++frame) {
        // Frames count from 0, so a limit of 3 plays frames 0, 1 and 2, and a limit of 0 plays
        // none.
        if (options.frames && frame >= *options.frames) break;
        if (presenter && !presenter->PumpEvents()) break;
        const bool input = Input::GetMouseButton(0) || Input::GetMouseButtonUp(0) || Input::AnyKeyDown();
        double dt = fixed;
        if (realTime) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            // Moved on even while in the background, so the time spent there does not arrive as
            // one big step on return.
            last = now;
            if (!presenter->IsForeground()) dt = 0;  // minimised or in the background: time stands still
        }
        // The budget is still the one that set the previous wait, so a frame made long by that
        // wait is not cut. After a gentle 1/8 s wait the cap is at least 0.1875 s.
        engine.Frame(dt, FramePacer::FrameCap(budget));
        if (frame == 0 && realTime) {
            // On the steady clock (CLOCK_MONOTONIC), so a launcher can tell how long start-up took.
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            Log::Line("start-up: first frame on screen at " + std::to_string(now));
        }
        if (realTime) {
            // Present() waits for vsync where the renderer has it; the pacer caps the rest.
            pacer.AfterFrame(std::chrono::duration<double>(last - start).count(), engine.drewLastFrame(), input,
                             presenter->LastStep());
            budget = pacer.Budget(engine.calmScene(), presenter->IsForeground());
            // Measured from the start of the frame, so work and any vsync wait count towards the
            // budget. With a budget of 16.7 ms and 5 ms spent, 11.7 ms are left to wait; input can
            // end that wait early.
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - last).count();
            if (spent < budget) presenter->WaitForInput(budget - spent);
        }
    }
    if (!options.screenshot.empty()) {
        // This text stands when there is no presenter, because SaveScreenshot is then not called
        // to replace it.
        std::string error = "no renderer in this run";
        if (!presenter || !presenter->SaveScreenshot(options.screenshot, error)) {
            std::fprintf(stderr, "%s: screenshot %s failed: %s\n", me, options.screenshot.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace tt
