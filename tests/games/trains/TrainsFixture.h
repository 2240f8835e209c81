#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "games/trains/TrafficPost.h"
#include "games/trains/TrainCountManager.h"
#include "games/trains/TrainScript.h"
#include "games/trains/WagonScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {

// The real train scene, headless, with fresh navigation and sound state, and the moves of a
// child: press on a wagon, carry it along a path, let go; press a go button.
class TrainsFixture : public ShellFixture {
protected:
    TrainCountManager* LoadTrains() {
        SceneManager::LoadNow("trains");
        Frames(1);
        m = world().FindObjectOfType<TrainCountManager>();
        return m;
    }
    TrainScript* Train(int i) { return m->trainArray[i].get(); }
    TrafficPost* Post(int i) { return m->trafficPosts[i].get(); }
    int Wagons(int i) { return Train(i)->GetNumberOfWagons(); }
    int Target(int i) { return Post(i)->Value(); }

    // All three trains stand in the station and their go buttons are up.
    bool WaitForPlay() {
        return WaitUntil([&] {
            for (int i = 0; i < 3; ++i)
                if (Train(i)->IsLeaving() || !Active("GoButton" + std::to_string(i))) return false;
            return !m->wagonCountData.empty() && !Train(0)->wagons[0]->isMoving;
        }, 8);
    }

    // An effect of the sound manager is sounding.
    bool Playing(const AudioClip* clip) {
        for (const Ref<AudioSource>& s : SoundManager::GetInstance()->sfxSources)
            if (s && s->clip == clip) return true;
        return false;
    }

    // --- a child's finger, in world units
    static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint({world.x, world.y, 0}); }
    void Press(Vec2 at) {
        Input::PointerDown(Screen(at));
        Frames(1);
    }
    void MoveTo(Vec2 to, int frames = 8) {
        const Vec2 from = last_;
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(Screen(from + (to - from) * (static_cast<float>(i) / frames)));
            Frames(1);
        }
        last_ = to;
    }
    void Release() {
        Input::PointerUp(Screen(last_));
        Frames(3);  // the drop may come a frame after the finger lifts, the area's exit one more
    }
    // Carries a wagon of a train along the path and lets go at its end.
    void Carry(int train, int slot, std::vector<Vec2> path) {
        last_ = WagonAt(train, slot);
        Press(last_);
        for (Vec2 p : path) MoveTo(p);
        Release();
    }
    Vec2 WagonAt(int train, int slot) { return Train(train)->wagons[slot]->gameObject()->position().xy(); }
    // Over the middle of a train's drop area.
    Vec2 Over(int train) {
        auto* area = Train(train)->gameObject()->GetComponent<Collider2D>();
        return area->Bounds()->Center();
    }
    static constexpr Vec2 kOutside{6.5f, 0.2f};  // beside the posts, between two tracks

    // Moves wagons from trains with too many to trains with too few, as a child would.
    void SolveRound() {
        for (int guard = 0; guard < 20; ++guard) {
            int from = -1, to = -1;
            for (int i = 0; i < 3; ++i) {
                if (Train(i)->IsLeaving()) continue;
                if (Wagons(i) > Target(i) && from < 0) from = i;
                if (Wagons(i) < Target(i) && to < 0) to = i;
            }
            if (from < 0 || to < 0) return;
            Carry(from, 0, {Over(to)});
        }
    }
    void PressGo(int i) { Run("tap GoButton" + std::to_string(i)); }
    // Solves the round, sends every train off and waits for the next round or the end.
    void PlayRoundRight() {
        ASSERT_TRUE(WaitForPlay());
        SolveRound();
        const int round = m->currentRound;
        for (int i = 0; i < 3; ++i) PressGo(i);
        ASSERT_TRUE(WaitUntil([&] { return m->currentRound > round; }, 6));
    }

    TrainCountManager* m = nullptr;
    Vec2 last_;
};

}  // namespace tt::test
