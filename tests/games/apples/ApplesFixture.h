#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "games/apples/AppleOnTreeScript.h"
#include "games/apples/BasketScript.h"
#include "games/apples/CollectAppleGameManager.h"
#include "platform/ui/Text.h"

namespace tt::test {

// The real apple picking scene, headless, with the shell's process-wide state fresh.
class ApplesFixture : public ShellFixture {
protected:
    // Clusters grow in one after another; the last is full size this long after a round starts.
    static constexpr double kGrownIn = 5 * 0.2 + 1.15 + 0.05;

    CollectAppleGameManager* LoadApples() {
        Load("apples");
        return Manager();
    }
    CollectAppleGameManager* Manager() { return world().FindObjectOfType<CollectAppleGameManager>(); }
    BasketScript* Basket() { return world().FindObjectOfType<BasketScript>(); }

    // The clusters on the tree now, not those being cleared away.
    std::vector<AppleOnTreeScript*> Clusters() {
        std::vector<AppleOnTreeScript*> out;
        for (AppleOnTreeScript* c : world().FindObjectsOfType<AppleOnTreeScript>())
            if (!c->gameObject()->IsDestroyRequested()) out.push_back(c);
        return out;
    }
    AppleOnTreeScript* Cluster(int count) {
        for (AppleOnTreeScript* c : Clusters())
            if (c->numOfApples == count) return c;
        return nullptr;
    }
    std::vector<int> Sizes() {
        std::vector<int> sizes;
        for (AppleOnTreeScript* c : Clusters()) sizes.push_back(c->numOfApples);
        return sizes;
    }
    int FallingApples() {
        int n = 0;
        for (GameObject* go : world().FindGameObjectsWithTag("Apple")) n += go->name == "FallApple" && !go->IsDestroyRequested();
        return n;
    }

    void TapCluster(int count) { Run("tap AppleCluster" + std::to_string(count)); }

    // Sizes from `sizes` that add up to `target` exactly, fewest first; empty if none do.
    static std::vector<int> MakeTarget(const std::vector<int>& sizes, int target) {
        std::vector<int> best;
        const unsigned n = static_cast<unsigned>(sizes.size());
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            std::vector<int> pick;
            int sum = 0;
            for (unsigned i = 0; i < n; ++i)
                if (mask & (1u << i)) {
                    pick.push_back(sizes[i]);
                    sum += sizes[i];
                }
            if (sum == target && (best.empty() || pick.size() < best.size())) best = pick;
        }
        return best;
    }

    // Plays the current round right or wrong by its clusters and waits for the verdict.
    void PlayRound(bool right) {
        CollectAppleGameManager* m = Manager();
        Wait(kGrownIn);
        std::vector<int> taps = MakeTarget(Sizes(), m->TargetValue() + (right ? 0 : 1));
        ASSERT_FALSE(taps.empty()) << "no clusters make " << m->TargetValue();
        for (int size : taps) TapCluster(size);
        ASSERT_TRUE(WaitUntil([&] { return m->isAnswerStatusShowing; }, 6));
    }
};

}  // namespace tt::test
