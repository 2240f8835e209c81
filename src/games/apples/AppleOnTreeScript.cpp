#include "games/apples/AppleOnTreeScript.h"

#include "audio/SoundManager.h"
#include "games/apples/CollectAppleGameManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routines.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UISystem.h"
#include "widgets/NumberScript.h"
#include "widgets/PointerWorld.h"

namespace tt {

void AppleOnTreeScript::Start() {
    sprRdr = gameObject()->GetComponent<SpriteRenderer>();
    SetCount(numOfApples);
}

void AppleOnTreeScript::SetCount(int numApples) {
    numOfApples = numApples;
    if (leftDigit) {
        leftDigit->gameObject()->SetActive(numApples > 9);
        leftDigit->SetNumber(numApples / 10);
    }
    if (rightDigit) rightDigit->SetNumber(numApples % 10);
    SpriteRenderer* look = sprRdr ? sprRdr.get() : gameObject()->GetComponent<SpriteRenderer>();
    if (look && numApples >= 0 && numApples < static_cast<int>(countSprites.size()) && !countSprites[numApples].empty())
        look->sprite = countSprites[numApples];
}

void AppleOnTreeScript::ScaleUp(float delay) {
    GameObject* go = gameObject();
    go->SetLocalScale({0, 0, 0});
    Tweens::Scale(go, {kGrownScale, kGrownScale, kGrownScale}, kGrowSeconds).SetDelay(delay);
}

void AppleOnTreeScript::Update() {
    if (isGeneratingApples || !Input::GetMouseButtonDown(0)) return;
    // A press on a button or on the game-over panel is not meant for the tree behind it.
    if (UISystem::PointerOverUI()) return;
    if (!PointerWorld::PressedOn(sprRdr.get())) return;
    OnTapped();
}

void AppleOnTreeScript::OnTapped() {
    isGeneratingApples = true;
    GameObject* go = gameObject();
    // A cluster tapped while still growing in shrinks from where it is, with no grow-in left
    // to pull it back up.
    Tweens::CancelAll(go);
    Tweens::Scale(go, {0, 0, 0}, numOfApples * kDropInterval).SetEase(Ease::InOutSine);
    if (AppleClickSFX) SoundManager::PlaySFX(AppleClickSFX, false);
    GenerateAppleDelay(kDropInterval);
}

void AppleOnTreeScript::GenerateAppleDelay(float delay) {
    Routines::After(this, delay, [this] { DropNextApple(); }, "GenerateAppleDelay");
}

void AppleOnTreeScript::DropNextApple() {
    // Cleared away with the rest of its round: it drops nothing more and reports nothing.
    if (gameObject()->IsDestroyRequested()) return;
    if (numAppleCreated < numOfApples) {
        World::Current().Instantiate(FallAppleTemplate.get(), gameObject()->position(), 0, nullptr);
        numAppleCreated += 1;
        GenerateAppleDelay(kDropInterval);
        return;
    }
    if (manager) manager->OnAppleOnTreeDestroyed();
    World::Current().Destroy(gameObject());
}

}  // namespace tt
