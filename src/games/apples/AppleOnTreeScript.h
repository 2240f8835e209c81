#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class CollectAppleGameManager;
class GameObject;
class NumberScript;
class SpriteRenderer;

// One apple cluster on the tree, labelled with its count. Tapped, it shrinks away, drops its
// apples one by one and then tells the manager it is empty.
class AppleOnTreeScript : public Component {
    TT_COMPONENT(AppleOnTreeScript)
public:
    static constexpr float kDropInterval = 0.15f;
    static constexpr float kGrownScale = 0.83f;
    static constexpr float kGrowSeconds = 1.15f;

    Ref<NumberScript> leftDigit;
    Ref<NumberScript> rightDigit;
    int numOfApples = 0;
    Ref<GameObject> FallAppleTemplate;
    Ref<SpriteRenderer> sprRdr;
    int numAppleCreated = 0;
    bool isGeneratingApples = false;
    Ref<CollectAppleGameManager> manager;
    const AudioClip* AppleClickSFX = nullptr;
    // Pictures of a cluster holding exactly N apples (index N), so a child can count what
    // the label says; a count without a picture keeps the sprite as it is.
    std::vector<std::string> countSprites;

    void Start() override;
    void Update() override;

    void SetCount(int numApples);
    void ScaleUp(float delay);
    void GenerateAppleDelay(float delay);

private:
    void OnTapped();
    void DropNextApple();
};

}  // namespace tt
