#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tt {

// Scenes are registered by name as builder functions. A load is requested and happens at the
// end of the frame: every object not marked to survive scene loads is destroyed, then the
// builder runs. An unknown name logs an error and keeps the current scene.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> Names();

    static void LoadScene(const std::string& name);  // at the end of this frame
    // At once (start-up, tests). Asked while a frame's phases or a scene build are running, it
    // would pull the scene from under the code that asked: it logs an error and loads at the
    // end of the frame instead, returning false.
    static bool LoadNow(const std::string& name);
    static const std::string& activeSceneName() { return s_active; }
    static bool HasPendingLoad() { return !s_pending.empty(); }
    static void ProcessPending();  // the frame's scene-change phase
    // Set by the engine while the phases before the scene change run.
    static void SetFrameRunning(bool running) { s_frameRunning = running; }

    static void Quit();
    static bool QuitRequested() { return s_quit; }
    static void Reset();  // forgets the scene, pending loads and the quit request (a new engine)

    // Called after the old scene is gone and before the new one is built.
    static void OnSceneCleared(std::function<void()> fn);

private:
    static inline std::string s_active;
    static inline std::string s_pending;
    static inline bool s_quit = false;
    static inline bool s_frameRunning = false;
};

}  // namespace tt
