#pragma once
#include <string>

namespace tt {

// The window side of the loop: turns device events into input and draws frames.
// Headless runs may use one that draws into a memory surface.
class Presenter {
public:
    virtual ~Presenter() = default;
    // Feeds device events into Input; returns false when the window was closed.
    virtual bool PumpEvents() { return true; }
    // False while minimised or without focus: game time then stands still.
    virtual bool IsForeground() const { return true; }
    // Draws the frame; false when nothing on screen changed and so nothing was drawn.
    virtual bool Present() { return false; }
    // How far, in pixels, anything moved in the frame last drawn; kUnknownStep when not known.
    static constexpr int kUnknownStep = 1 << 20;
    virtual int LastStep() const { return kUnknownStep; }
    // Sleeps until an input event arrives or `seconds` pass, whichever is first.
    virtual void WaitForInput(double seconds) {}
    virtual bool SaveScreenshot(const std::string& path, std::string& error) {
        error = "screenshots need the renderer";
        return false;
    }
};

}  // namespace tt
