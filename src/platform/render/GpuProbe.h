#pragma once

namespace tt {

// Whether SDL's GPU renderer draws on a real GPU here. Asked in a short-lived child process:
// a software OpenGL (Mesa's llvmpipe) once started in the game keeps a few dozen driver threads
// running beside it for the whole run, and unloads its driver under them when the game quits.
class GpuProbe {
public:
    static constexpr int kTimeoutMs = 5000;  // a child that says nothing by then counts as no GPU

    // Call before this process starts SDL's video.
    static bool HasGpu();

private:
    // Makes a hidden window and a GPU renderer and looks at its OpenGL driver.
    static bool Look(bool tearDown);
};

}  // namespace tt
