/*
 * Makes up the next random input as a script line, choosing among the active objects on screen and
 * falling back to blind taps or swipes when it has no usable name. NextLine rolls for the kind of
 * input, and its helpers fill in names, points and times. All draws come from one seeded
 * generator, so adding or reordering a draw changes every line after it for the same seed.
 */
#include "platform/automation/Monkey.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"

namespace tt {
namespace {
void Collect(GameObject* go, bool buttonsOnly, std::vector<GameObject*>& out) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!go->activeInHierarchy()) return;
    bool touchable = false;
    for (auto& c : go->Components())
        if (c && (dynamic_cast<Button*>(c.get()) || (!buttonsOnly && c->Bounds()))) touchable = true;
    if (touchable) out.push_back(go);
    for (GameObject* child : go->Children()) Collect(child, buttonsOnly, out);
}
}  // namespace

Monkey::Monkey(Automation& automation, uint64_t seed) : automation_(automation), rng_(seed) {}

// Gives 0 to n - 1; n must be above zero.
int Monkey::Roll(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

std::string Monkey::Quote(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        // A raw line break would split the command in two. The tokenizer turns the escape back
        // into a break.
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

std::vector<GameObject*> Monkey::Touchables(bool buttonsOnly) const {
    std::vector<GameObject*> out;
    for (GameObject* root : World::Current().Roots())
        if (!root->IsTemplate()) Collect(root, buttonsOnly, out);
    return out;
}

std::string Monkey::ScreenPoint() {
    return std::to_string(Roll(Screen::width())) + " " + std::to_string(Roll(Screen::height()));
}

std::string Monkey::Seconds(double lo, double hi) {
    char buf[32];
    // The 1001 steps include both ends: for 0.02 to 0.5, a roll of 0 gives 0.02, 500 gives 0.26
    // and 1000 gives 0.50.
    std::snprintf(buf, sizeof buf, "%.2f", lo + (hi - lo) * Roll(1001) / 1000.0);
    return buf;
}

std::string Monkey::Wait() {
    const int r = Roll(100);
    return "wait " + (r < 70 ? Seconds(0.02, 0.5) : r < 95 ? Seconds(0.5, 3) : Seconds(3, 12));
}

// A name the object answers to alone, or an empty string (copies share their names).
std::string Monkey::Pick(bool buttonsOnly) {
    std::vector<GameObject*> all = Touchables(buttonsOnly);
    if (all.empty()) return {};
    GameObject* go = all[Roll(static_cast<int>(all.size()))];
    const std::string path = go->Path();
    // The lookup may find a different object with the same path; using the name would then act on
    // the wrong one.
    return automation_.Resolve(path) == go ? path : std::string();
}

std::string Monkey::NextLine() {
    // While a press is held, only waits and the release come out, at even odds each time, so no
    // tap or drag cuts the hold short.
    if (holding_) {
        holding_ = Roll(2) == 0;
        return holding_ ? Wait() : "release";
    }
    const int r = Roll(100);
    if (r < 42) {  // a tap on a button most often, else on a thing
        // Of the 42 rolls, 28 ask for a button and 14 for anything with bounds or a button.
        std::string name = Pick(r < 28);
        return name.empty() ? "tap-screen " + ScreenPoint() : "tap " + Quote(name);
    }
    if (r < 56) return "tap-screen " + ScreenPoint();
    if (r < 74) return Wait();
    if (r < 79) {
        std::string name = Pick(false);
        if (name.empty()) return "tap-screen " + ScreenPoint();
        holding_ = true;
        return "press " + Quote(name);
    }
    if (r < 86) {
        std::string from = Pick(false), to = Pick(false);
        if (from.empty() || to.empty()) return "swipe " + std::string(Roll(2) ? "left" : "right");
        return "drag " + Quote(from) + " to " + Quote(to) + " over " + Seconds(0.05, 1);
    }
    if (r < 91) return "swipe " + std::string(Roll(2) ? "left" : "right");
    if (r < 99) {
        static const char* keys[] = {"back", "back", "space", "left", "right", "up", "down", "enter"};
        return std::string("key ") + keys[Roll(8)];
    }
    return "dump";
}

}  // namespace tt
