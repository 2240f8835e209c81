#include "platform/render/GpuProbe.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#if defined(__unix__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tt {
namespace {
// OpenGL without a GPU (Mesa's llvmpipe, Windows' GDI Generic): every frame costs the CPU
// a whole window, while SDL's software renderer redraws only what changed.
bool OpenGlWithoutGpu(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : nullptr;  // GL_RENDERER
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "GDI Generic", "SwiftShader"})
        if (std::strstr(name, soft)) return true;
    return false;
}
}  // namespace

bool GpuProbe::Look(bool tearDown) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool gpu = false;
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (r) gpu = !OpenGlWithoutGpu(r);
    if (tearDown) {
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return gpu;
}

bool GpuProbe::HasGpu() {
#if defined(__EMSCRIPTEN__)
    // The page's WebGL: where a browser has none, making the renderer fails and the software
    // one takes over. (Emscripten counts as unix, but cannot fork.)
    return true;
#elif defined(__unix__)
    // Before this process opens its own display connection: a child must not share it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return Look(true);
    int fds[2];
    if (::pipe(fds) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const char answer = Look(false) ? 'g' : 's';
        (void)!::write(fds[1], &answer, 1);
        ::_exit(0);  // no teardown: the driver's is the hazard asked about, and the exit handlers are the parent's
    }
    ::close(fds[1]);
    char answer = 's';
    pollfd p{fds[0], POLLIN, 0};
    if (pid < 0 || ::poll(&p, 1, kTimeoutMs) != 1 || ::read(fds[0], &answer, 1) != 1) answer = 's';
    ::close(fds[0]);
    if (pid > 0) {
        ::kill(pid, SIGKILL);  // gone already, or stuck in its driver
        ::waitpid(pid, nullptr, 0);
    }
    return answer == 'g';
#else
    return Look(true);
#endif
}

}  // namespace tt
