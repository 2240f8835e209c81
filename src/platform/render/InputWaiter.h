#pragma once

struct SDL_Window;

namespace tt {

// Waits for the window's next event without spinning. On X11 it sleeps on the display
// connection itself, so a touch wakes it at once and an idle screen costs no wake-ups between
// frames; elsewhere it naps in short steps.
class InputWaiter {
public:
    static constexpr int kNapMs = 2;  // how late a nap may notice a touch

    explicit InputWaiter(SDL_Window* window);
    // Returns when an event is queued (it stays queued for the next pump) or `seconds` passed.
    void Wait(double seconds);

private:
    static constexpr int kIdleWakes = 8;  // eventless wakes of one wait before it naps instead
    enum class Slept { No, Woken, TimeUp };
    Slept SleepOnDisplay(unsigned milliseconds, int& idleWakes);
    int fd_ = -1;
};

}  // namespace tt
