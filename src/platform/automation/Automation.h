#pragma once
#include <optional>
#include <string>

#include "platform/automation/ScriptCommand.h"
#include "platform/math/Vec2.h"

namespace tt {

class Engine;
class GameObject;

// Drives the game like a child would, on game time: every command advances whole frames
// of the fixed frame time. Used by --script, --control and by tests.
class Automation {
public:
    struct Result {
        bool ok = true;
        bool quit = false;
        std::string json;   // the answer line
        std::string error;  // what went wrong, for failed commands and expectations
    };

    explicit Automation(Engine& engine, double frameTime = 1.0 / 60.0);

    Result Execute(const ScriptCommand& command);
    Result ExecuteLine(const std::string& line);  // parse + execute; malformed lines are errors

    void Frame();  // one frame with whatever input is pending
    void Wait(double seconds);  // at most ScriptCommand::kMaxSeconds
    // Screen point at an object's centre: UI rectangles via the canvas, others via the camera.
    std::optional<Vec2> ScreenPointOf(const GameObject* go) const;
    GameObject* Resolve(const std::string& name) const;

private:
    Result Ok(const std::string& extraJson = "");
    Result Fail(const std::string& error);
    Result TapAt(Vec2 screen);
    Result DoTap(const ScriptCommand& c);
    Result DoPress(const ScriptCommand& c);
    Result DoRelease();
    Result DoDrag(const ScriptCommand& c);
    Result DoKey(const ScriptCommand& c);
    Result DoSwipe(const ScriptCommand& c);
    Result DoScreenshot(const ScriptCommand& c);
    Result DoExpect(const ScriptCommand& c);
    Result Target(const std::string& name, Vec2& screen);
    void MoveOver(Vec2 from, Vec2 to, double seconds);
    long FramesIn(double seconds) const;  // whole frames, at most ScriptCommand::kMaxSeconds' worth

    Engine& engine_;
    double frameTime_;
    bool held_ = false;
    Vec2 pointer_;
};

}  // namespace tt
