/*
 * Runs one script command at a time by setting pointer or key input and then advancing the engine
 * by whole frames, so that the next frame sees the input. ExecuteLine parses a line and hands it
 * to Execute, which picks a handler by kind; handlers that act on a named object first turn the
 * name into a screen point. Outcomes come back as a Result, whose json is the answer line. The
 * held_ and pointer_ fields carry a press from its own command to a later release.
 */
#include "platform/automation/Automation.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/automation/SceneDump.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Screen.h"
#include "platform/system/ExternalLinks.h"
#include "platform/system/Settings.h"
#include "platform/core/World.h"

namespace tt {

Automation::Automation(Engine& engine, double frameTime) : engine_(engine), frameTime_(frameTime) {}

void Automation::Frame() {
    engine_.Frame(frameTime_);
}

// Rounds to the nearest frame instead of up: at 1/60 s a frame, 0.02 s is 1.2 frames and gives 1,
// while 0.005 s is 0.3 and gives 0. The cap of 3600 s gives 216000 frames, which fits a 32-bit
// long.
long Automation::FramesIn(double seconds) const {
    if (!(seconds > 0)) return 0;  // also NaN
    return std::lround(std::min(seconds, ScriptCommand::kMaxSeconds) / frameTime_);
}

void Automation::Wait(double seconds) {
    const long frames = FramesIn(seconds);
    // Quit is tested before each frame, so a long wait ends as soon as the game asks to stop.
    for (long i = 0; i < frames && !SceneManager::QuitRequested(); ++i) Frame();
}

GameObject* Automation::Resolve(const std::string& name) const { return engine_.world().FindAny(name); }

// Gives nullopt for a null object only, which is why callers that have checked the object may
// dereference the result.
std::optional<Vec2> Automation::ScreenPointOf(const GameObject* go) const {
    if (!go) return std::nullopt;
    if (auto* rt = go->GetComponent<RectTransform>()) return Screen::DesignToScreen(rt->DesignCenter());
    Vec3 world = go->position();
    // The first component with bounds decides, so the point is the middle of what is seen even if
    // the object's origin lies elsewhere. Without bounds the origin is used.
    for (auto& c : go->Components())
        if (c)
            if (auto b = c->Bounds()) {
                world = Vec3(b->Center(), world.z);
                break;
            }
    return Camera::main()->WorldToScreenPoint(world);
}

// A non-empty extraJson replaces the whole answer and is not merged into it, so the caller's text
// has to carry its own "ok" field, as the scene dump does.
Automation::Result Automation::Ok(const std::string& extraJson) {
    Result r;
    r.json = extraJson.empty() ? "{\"ok\":true}" : extraJson;
    return r;
}

Automation::Result Automation::Fail(const std::string& error) {
    Result r;
    r.ok = false;
    r.error = error;
    // Only the JSON copy is escaped; the error field keeps the plain text.
    r.json = "{\"ok\":false,\"error\":\"" + JsonWriter::Escape(error) + "\"}";
    return r;
}

// Writes screen only on success. On failure the caller must return the Result and leave the point
// unused.
Automation::Result Automation::Target(const std::string& name, Vec2& screen) {
    GameObject* go = Resolve(name);
    if (!go) return Fail("no object named \"" + name + "\" in scene \"" + SceneManager::activeSceneName() + "\"");
    if (!go->activeInHierarchy()) return Fail("object \"" + name + "\" is not active");
    screen = *ScreenPointOf(go);
    return Ok();
}

Automation::Result Automation::TapAt(Vec2 screen) {
    Input::PointerDown(screen);
    // Down and up need a frame each: with both set before one frame, the game would never run a
    // frame with the pointer down.
    Frame();
    Input::PointerUp(screen);
    Frame();
    // A tap also ends an earlier press, so a release straight after it fails.
    held_ = false;
    pointer_ = screen;
    return Ok();
}

Automation::Result Automation::DoTap(const ScriptCommand& c) {
    Vec2 p;
    Result r = Target(c.args[0], p);
    return r.ok ? TapAt(p) : r;
}

// Leaves the pointer down across the following commands: press, wait 2, release is a hold of about
// two seconds.
Automation::Result Automation::DoPress(const ScriptCommand& c) {
    Vec2 p;
    Result r = Target(c.args[0], p);
    if (!r.ok) return r;
    Input::PointerDown(p);
    Frame();
    held_ = true;
    pointer_ = p;
    return Ok();
}

Automation::Result Automation::DoRelease() {
    if (!held_) return Fail("release without a press");
    // Lifts at the remembered point, wherever the pressed object has moved since.
    Input::PointerUp(pointer_);
    Frame();
    held_ = false;
    return Ok();
}

void Automation::MoveOver(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so a move of 0 seconds still reaches its end. With 0.15 s at 1/60 there
    // are 9 steps, at 1/9, 2/9 and so on, and the last, 9/9, lands exactly on the end point.
    const long frames = std::max(1L, FramesIn(seconds));
    for (long i = 1; i <= frames; ++i) {
        Input::PointerMove(Lerp(from, to, static_cast<float>(i) / frames));
        Frame();
    }
}

Automation::Result Automation::DoDrag(const ScriptCommand& c) {
    Vec2 from, to;
    Result r = Target(c.args[0], from);
    if (!r.ok) return r;
    // By handle: the press may remove the destination (a pop, a scene change).
    Ref<GameObject> dest = Resolve(c.args[1]);
    // The destination only has to exist; unlike the source, it may be inactive.
    if (!dest) return Fail("no object named \"" + c.args[1] + "\" in scene \"" + SceneManager::activeSceneName() + "\"");
    Input::PointerDown(from);
    Frame();
    // The destination may move while dragging (a train); aim at where it is now, or stay put.
    to = dest ? *ScreenPointOf(dest.get()) : from;
    // Without "over", the parser's 0.5 s makes 30 moves at 1/60, so with the press and the release
    // the drag takes 32 frames.
    MoveOver(from, to, c.number);
    Input::PointerUp(to);
    Frame();
    held_ = false;
    pointer_ = to;
    return Ok();
}

Automation::Result Automation::DoKey(const ScriptCommand& c) {
    const std::string& k = c.args[0];
    // Names not matched here become Enter. The parser lets through just the seven known words, so
    // for parsed lines that means "enter".
    Key key = k == "back" ? Key::Back : k == "space" ? Key::Space : k == "left" ? Key::Left : k == "right" ? Key::Right
            : k == "up" ? Key::Up : k == "down" ? Key::Down : Key::Enter;
    Input::KeyDown(key);
    Frame();
    return Ok();
}

Automation::Result Automation::DoSwipe(const ScriptCommand& c) {
    // A quick finger stroke across the middle of the design area.
    bool left = c.args[0] == "left";
    // A left swipe starts on the right, at 900, and ends at 380; a right swipe goes the other way.
    // Both keep to height 360.
    Vec2 a = Screen::DesignToScreen({left ? 900.f : 380.f, 360});
    Vec2 b = Screen::DesignToScreen({left ? 380.f : 900.f, 360});
    Input::PointerDown(a);
    Frame();
    MoveOver(a, b, 0.15);
    Input::PointerUp(b);
    Frame();
    held_ = false;
    pointer_ = b;
    return Ok();
}

Automation::Result Automation::DoScreenshot(const ScriptCommand& c) {
    Presenter* p = engine_.presenter();
    // This text stands when the engine has no presenter, because the && below then skips
    // SaveScreenshot.
    std::string error = "no renderer in this run";
    if (p && p->SaveScreenshot(c.args[0], error)) return Ok();
    return Fail("screenshot " + c.args[0] + " failed: " + error);
}

// Compares the state as it is now and runs no frame, so a script has to wait first for anything
// that takes time.
Automation::Result Automation::DoExpect(const ScriptCommand& c) {
    const std::string& what = c.args[0];
    if (what == "scene") {
        const std::string& now = SceneManager::activeSceneName();
        return now == c.args[1] ? Ok() : Fail("expected scene \"" + c.args[1] + "\", saw \"" + now + "\"");
    }
    if (what == "speech") {
        const std::string now = SceneDump::Speech();
        return now == c.args[1] ? Ok() : Fail("expected speech \"" + c.args[1] + "\", heard \"" + now + "\"");
    }
    if (what == "link") {
        const std::string& last = ExternalLinks::LastOpened();
        return last == c.args[1] ? Ok() : Fail("expected link \"" + c.args[1] + "\" last opened, saw \"" + last + "\"");
    }
    if (what == "setting") {
        // Compared as text: a stored 5 matches "5" but not "05". A missing key reads as "(unset)",
        // which a script can expect too.
        std::string seen = Settings::HasKey(c.args[1]) ? std::to_string(Settings::GetInt(c.args[1], 0)) : "(unset)";
        return seen == c.args[2] ? Ok()
                                 : Fail("expected setting " + c.args[1] + " = " + c.args[2] + ", saw " + seen);
    }
    GameObject* go = Resolve(c.args[1]);
    if (what == "active" || what == "inactive") {
        bool want = what == "active";
        // A missing object counts as inactive, so "expect inactive" also passes for a destroyed
        // object or a misspelt name.
        if (!go) return want ? Fail("expected \"" + c.args[1] + "\" active, but there is no such object") : Ok();
        bool is = go->activeInHierarchy();
        return is == want ? Ok()
                          : Fail("expected \"" + c.args[1] + "\" " + what + ", saw " + (is ? "active" : "inactive"));
    }
    // text
    if (!go) return Fail("expected text on \"" + c.args[1] + "\", but there is no such object");
    // The first component that shows text decides, by exact match; later ones are not looked at.
    for (auto& comp : go->Components())
        if (comp)
            if (auto t = comp->ShownText()) {
                return *t == c.args[2] ? Ok()
                                       : Fail("expected text \"" + c.args[2] + "\" on \"" + c.args[1] + "\", saw \"" +
                                              *t + "\"");
            }
    return Fail("object \"" + c.args[1] + "\" shows no text");
}

Automation::Result Automation::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Wait: Wait(c.number); return Ok();
        case K::Tap: return DoTap(c);
        case K::Press: return DoPress(c);
        case K::Release: return DoRelease();
        case K::Drag: return DoDrag(c);
        case K::TapWorld:
            return TapAt(Camera::main()->WorldToScreenPoint({static_cast<float>(c.x), static_cast<float>(c.y), 0}));
        case K::TapScreen: return TapAt({static_cast<float>(c.x), static_cast<float>(c.y)});
        case K::Key: return DoKey(c);
        case K::Swipe: return DoSwipe(c);
        case K::Screenshot: return DoScreenshot(c);
        case K::Dump: return Ok(SceneDump::Json());
        case K::Expect: return DoExpect(c);
        case K::Quit: {
            // Just raises the flag and runs no frame; stopping is up to the caller.
            Result r = Ok();
            r.quit = true;
            return r;
        }
    }
    return Fail("unhandled command");
}

Automation::Result Automation::ExecuteLine(const std::string& line) {
    std::string error;
    auto c = ScriptCommand::Parse(line, error);
    if (!c) {
        // The empty error is what tells a line with nothing to do from a malformed one.
        if (error.empty()) return Ok();  // blank or comment
        return Fail(error);
    }
    return Execute(*c);
}

}  // namespace tt
