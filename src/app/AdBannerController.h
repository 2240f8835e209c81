#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Transient.h"

namespace tt {

class AdBannerView;
class AdRequest;
class RewardedVideoAd;

// The ad banner at the bottom of the menu, the carousel and the game-over panel. Lives on
// the object named "GoogleAds", which survives scene loads; one such object at a time.
class AdBannerController : public Component {
    TT_COMPONENT(AdBannerController)
public:
    static constexpr const char* kObjectName = "GoogleAds";
    static constexpr const char* kAppIdKey = "adApplicationId";
    static constexpr const char* kBannerUnitKey = "adBannerUnitId";
    static constexpr const char* kRewardedUnitKey = "adRewardedVideoUnitId";

    Transient<std::shared_ptr<AdBannerView>> bannerView;
    Transient<RewardedVideoAd*> rewardBasedVideo;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBannerAd();
    void HideBannerAd();
    void ShowRewardVideoAd();

    // The controller on the active "GoogleAds" object, or null: callers skip the ad step.
    static AdBannerController* Find();
    // Makes the "GoogleAds" object unless one exists already (scene builders).
    static void CreateIfMissing();

    static AdRequest NewRequest();

private:
    void RequestBanner();
    static void RegisterVideoHandlers(RewardedVideoAd& video);
};

}  // namespace tt
