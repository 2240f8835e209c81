#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/ScriptCommand.h"
#include "platform/host/ProductInfo.h"
#include "platform/system/Options.h"
#include "platform/core/Presenter.h"

namespace tt {

class Engine;

// The process: command line, log, settings, the engine and the main loop (real time with a
// window, or fixed frame time headless), and automation by script or control.
class App {
public:
    struct Hooks {
        ProductInfo product;
        std::function<void()> registerScenes;
        std::function<void(Engine&, const Options&)> installSystems;
        // May return null (headless runs without a renderer).
        std::function<std::unique_ptr<Presenter>(const Options&)> makePresenter;
    };

    static int Main(int argc, const char* const* argv, const Hooks& hooks);
    // Installs the systems and the presenter and loads the scene: a run's engine, ready.
    static void BuildEngine(Engine& engine, const Options& options, const Hooks& hooks, const std::string& scene);

private:
    static int Run(const Options& options, const Hooks& hooks);
    static bool ReadScript(const std::string& path, std::vector<ScriptCommand>& commands, const char* me);
    static int RunScript(Engine& engine, const std::vector<ScriptCommand>& commands, const std::string& path);
    static int RunControl(Engine& engine);
    static int RunLoop(Engine& engine, const Options& options, const char* me);
    static int RunBrowser(Engine& engine);  // the browser build's loop (AppBrowser.cpp)
    static int RunMonkey(const Options& options, const Hooks& hooks);
    static std::string DefaultDataDir(const ProductInfo& product);
};

}  // namespace tt
