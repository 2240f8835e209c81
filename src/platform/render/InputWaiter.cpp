#include "platform/render/InputWaiter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#define TT_WAIT_ON_X11 1
#endif

namespace tt {

InputWaiter::InputWaiter(SDL_Window* window) {
#ifdef TT_WAIT_ON_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
        fd_ = ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
}

void InputWaiter::Wait(double seconds) {
    // Not SDL_WaitEventTimeout: on X11 it wakes itself by a message sent to the window over a
    // second connection, and one still on its way when the window closes (the back key quits
    // at once) is an X error that ends the game.
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(0.0, seconds) * 1000);
    int idleWakes = 0;  // wakes that brought no event
    for (;;) {
        SDL_PumpEvents();  // also empties Xlib's own queue, so the socket tells of anything new
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) return;
        const auto left = static_cast<unsigned>(end - now);
        const Slept slept = SleepOnDisplay(left, idleWakes);
        // Nothing came over the connection all along: the next frame's pump would find nothing either.
        if (slept == Slept::TimeUp) return;
        if (slept == Slept::No) SDL_Delay(std::min<unsigned>(kNapMs, left));
    }
}

InputWaiter::Slept InputWaiter::SleepOnDisplay(unsigned milliseconds, int& idleWakes) {
#ifdef TT_WAIT_ON_X11
    // X traffic that is no event for us (replies, focus chatter) wakes the poll too; should it
    // keep doing so, nap instead of spinning.
    if (fd_ < 0 || idleWakes > kIdleWakes) return Slept::No;
    pollfd p{fd_, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(milliseconds));
    if (ready == 0) return Slept::TimeUp;
    if (ready > 0) ++idleWakes;
    return Slept::Woken;  // or interrupted: look again
#else
    (void)milliseconds;
    (void)idleWakes;
    return Slept::No;
#endif
}

}  // namespace tt
