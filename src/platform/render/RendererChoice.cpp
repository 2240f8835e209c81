/*
 * Chooses between the software and GPU renderer and records why. A command line choice wins, then
 * SDL's render driver hint, and only then the machine is probed.
 */
#include "platform/render/RendererChoice.h"

#include <SDL.h>

#include <filesystem>

namespace tt {

bool RendererChoice::HasGpuRenderNode() {
#ifdef __linux__
    // Render nodes are numbered from 128; a machine rarely has more than a few GPUs.
    std::error_code ec;
    // Passing ec makes a failed lookup count as absent instead of throwing.
    for (int n = 128; n < 136; ++n)
        if (std::filesystem::exists("/dev/dri/renderD" + std::to_string(n), ec)) return true;
    return false;
#else
    return true;
#endif
}

RendererChoice::Decision RendererChoice::Decide(Options::RendererChoice asked) {
    using Asked = Options::RendererChoice;
    if (asked == Asked::Software) return {true, "--renderer software"};
    if (asked == Asked::Gpu) return {false, "--renderer gpu"};
    // SDL_GetHint also reads the environment variable. An empty value counts as unset, and any
    // driver but software counts as GPU.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && *driver) {
        const bool software = SDL_strcasecmp(driver, "software") == 0;
        return {software, std::string("SDL_RENDER_DRIVER=") + driver};
    }
    if (!HasGpuRenderNode()) return {true, "no GPU render node under /dev/dri"};
    return {false, "a GPU render node is present"};
}

}  // namespace tt
