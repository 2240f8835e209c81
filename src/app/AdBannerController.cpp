/*
 * Runs a bottom banner and the shared rewarded video from an object that outlives scene changes.
 * Start first settles which object stays, then initializes the ad service and attaches the video
 * handlers; after that Update dispatches the service's events every frame. The banner view is made
 * by the first ShowBannerAd, and later calls show or hide that same view until OnDestroy releases
 * it. The ad events are written to the log and change no state here.
 */
#include "app/AdBannerController.h"

#include <charconv>

#include "services/ads/AdBannerView.h"
#include "services/ads/AdRequest.h"
#include "services/ads/AdService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "services/ads/RewardedVideoAd.h"
#include "platform/system/Settings.h"
#include "platform/core/World.h"

namespace tt {
namespace {
std::string AppId() { return Settings::GetString(AdBannerController::kAppIdKey, "tallytown-app"); }
std::string BannerUnit() { return Settings::GetString(AdBannerController::kBannerUnitKey, "tallytown-banner"); }
std::string RewardedUnit() {
    return Settings::GetString(AdBannerController::kRewardedUnitKey, "tallytown-rewarded-video");
}

// Gives the shortest digits that read back as the same number, so 10.0 becomes "10" and 0.5 stays
// "0.5", where std::to_string would give "10.000000". That longer form is the fallback if the
// buffer were too small.
std::string AmountText(double amount) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, amount);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(amount);
}

// An object counts as the survivor once it carries the dontDestroyOnLoad mark. When two fresh
// objects meet, the one whose Start runs first marks itself and the other gives way; without the
// mark each would see a rival in the other.
bool IsOtherSurvivor(const AdBannerController* self, const AdBannerController* other) {
    return other != self && other->gameObject()->dontDestroyOnLoad;
}
}  // namespace

void AdBannerController::Start() {
    World& world = World::Current();
    // A second "GoogleAds" (a scene that places its own) gives way to the one that lives on.
    for (AdBannerController* other : world.FindObjectsOfType<AdBannerController>(true))
        if (IsOtherSurvivor(this, other)) {
            // Leaving here keeps the duplicate from initializing the ad service again or replacing
            // the video handlers.
            world.Destroy(gameObject());
            return;
        }
    world.DontDestroyOnLoad(gameObject());
    AdService::Initialize(AppId());
    rewardBasedVideo = &RewardedVideoAd::Instance();
    RegisterVideoHandlers(*rewardBasedVideo.value);
}

void AdBannerController::Update() { AdService::DispatchEvents(); }

void AdBannerController::OnDestroy() {
    // The view is told to destroy itself before the pointer is dropped. A controller that never
    // requested a banner passes through with nothing to do.
    if (bannerView.value) bannerView.value->Destroy();
    bannerView = nullptr;
}

void AdBannerController::RegisterVideoHandlers(RewardedVideoAd& video) {
    // The handlers capture nothing, so they stay valid even if the service calls them after this
    // component is gone.
    video.OnAdLoaded = [] { Log::Line("HandleRewardBasedVideoLoaded event received"); };
    video.OnAdFailedToLoad = [](const std::string& message) {
        Log::Line("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    };
    video.OnAdOpening = [] { Log::Line("HandleRewardBasedVideoOpened event received"); };
    video.OnAdStarted = [] { Log::Line("HandleRewardBasedVideoStarted event received"); };
    video.OnAdRewarded = [](const AdReward& reward) {
        Log::Line("HandleRewardBasedVideoRewarded event received for " + AmountText(reward.amount) + " " +
                  reward.type);
    };
    video.OnAdClosed = [] { Log::Line("HandleRewardBasedVideoClosed event received"); };
    video.OnAdLeavingApplication = [] { Log::Line("HandleRewardBasedVideoLeftApplication event received"); };
}

AdRequest AdBannerController::NewRequest() {
    // This app is for young children: requests are child-directed and never declare a gender.
    AdRequest request;
    request.AddTestDevice(AdService::kSimulatorDevice).AddKeyword("game").TagForChildDirectedTreatment(true);
    return request;
}

void AdBannerController::ShowBannerAd() {
    if (bannerView.value)
        bannerView.value->Show();
    else
        RequestBanner();
}

void AdBannerController::HideBannerAd() {
    if (bannerView.value) bannerView.value->Hide();
}

void AdBannerController::RequestBanner() {
    // RequestBanner replaces whatever view is held, so two banners never sit on top of each other
    // under this controller.
    if (bannerView.value) bannerView.value->Destroy();
    auto banner = std::make_shared<AdBannerView>(BannerUnit(), AdSize::SmartBanner, AdPosition::Bottom);
    // Handlers go on before LoadAd, so that even an early result finds them in place.
    banner->OnAdLoaded = [] { Log::Line("HandleAdLoaded event received"); };
    banner->OnAdFailedToLoad = [](const std::string& message) {
        Log::Line("HandleFailedToReceiveAd event received with message: " + message);
    };
    banner->OnAdOpening = [] { Log::Line("HandleAdOpened event received"); };
    banner->OnAdClosed = [] { Log::Line("HandleAdClosed event received"); };
    banner->OnAdLeavingApplication = [] { Log::Line("HandleAdLeftApplication event received"); };
    banner->LoadAd(NewRequest());
    // Kept without waiting for the load result, so another ShowBannerAd in the meantime shows this
    // view and does not request a second one.
    bannerView = banner;
}

void AdBannerController::ShowRewardVideoAd() {
    if (rewardBasedVideo.value) rewardBasedVideo.value->LoadAd(NewRequest(), RewardedUnit());
}

AdBannerController* AdBannerController::Find() {
    if (!World::HasCurrent()) return nullptr;
    GameObject* go = World::Current().Find(kObjectName);
    return go ? go->GetComponent<AdBannerController>() : nullptr;
}

void AdBannerController::CreateIfMissing() {
    World& world = World::Current();
    if (world.FindAny(kObjectName)) return;
    world.Create(kObjectName)->AddComponent<AdBannerController>();
}

}  // namespace tt
