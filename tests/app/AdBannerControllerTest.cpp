/*
 * Checks the ad object's life and its traffic with the ad service: creation, one banner that is
 * requested once and then shown or hidden, the rewarded video, and the log line for each event. In
 * these runs a load ends in a no-fill failure, which arrives as a queued event and not inside the
 * call that asked for it. That is why tests step frames or dispatch events before they look for
 * the failure line.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AdBannerController.h"
#include "app/ShellFixture.h"
#include "services/ads/AdBannerView.h"

namespace tt::test {
namespace {

class AdBannerControllerTest : public ShellFixture {
protected:
    // The object is created while a scene is being built, as it would be in the app. Settings that
    // matter to the service must be in place before this call, since the service starts here.
    AdBannerController* MakeAds() {
        SceneManager::Register("adtest", [] { AdBannerController::CreateIfMissing(); });
        Load("adtest");
        return AdBannerController::Find();
    }
};

TEST_F(AdBannerControllerTest, StartsTheServiceButRequestsNothingYet) {
    AdBannerController* ads = MakeAds();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->gameObject()->dontDestroyOnLoad);
    EXPECT_TRUE(AdService::IsInitialized());
    EXPECT_EQ(AdService::ApplicationId(), "tallytown-app");
    // There is no banner until the first ShowBannerAd, while the rewarded video is the shared
    // instance and is there from the start.
    EXPECT_EQ(ads->bannerView.value, nullptr);
    EXPECT_EQ(ads->rewardBasedVideo.value, &RewardedVideoAd::Instance());
}

// Follows one banner through failure, hiding and showing again. The load count and the number of
// failure lines both stay at 1, which shows that later calls reuse the banner instead of
// requesting another.
TEST_F(AdBannerControllerTest, OneBannerIsRequestedThenOnlyShownAndHidden) {
    AdBannerController* ads = MakeAds();
    ads->HideBannerAd();  // nothing to hide yet
    EXPECT_EQ(ads->bannerView.value, nullptr);

    ads->ShowBannerAd();
    auto banner = ads->bannerView.value;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->adUnitId(), "tallytown-banner");
    EXPECT_EQ(banner->size(), AdSize::SmartBanner);
    EXPECT_EQ(banner->position(), AdPosition::Bottom);
    // Gives the queued failure time to reach its handler.
    Frames(2);
    EXPECT_EQ(CountLines("HandleFailedToReceiveAd event received with message: " + AdService::NoFillMessage()), 1);
    EXPECT_FALSE(banner->IsVisible()) << "the stand-in never covers the game";

    ads->HideBannerAd();
    EXPECT_TRUE(banner->IsHidden());
    ads->ShowBannerAd();
    // A second show in a row must be harmless and must not load again.
    ads->ShowBannerAd();
    Frames(2);
    EXPECT_EQ(ads->bannerView.value, banner) << "a failed banner stays the current one";
    EXPECT_FALSE(banner->IsHidden());
    EXPECT_EQ(banner->LoadCount(), 1);
    EXPECT_EQ(CountLines("HandleFailedToReceiveAd event received with message: " + AdService::NoFillMessage()), 1);
}

TEST_F(AdBannerControllerTest, RequestsAreForChildrenAndDeclareNoGender) {
    // Built without an ad object, as the request does not depend on one.
    AdRequest r = AdBannerController::NewRequest();
    EXPECT_EQ(r.testDevices(), std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(r.keywords(), std::vector<std::string>{"game"});
    EXPECT_EQ(r.childDirected(), true);
    EXPECT_FALSE(r.gender().has_value());
}

TEST_F(AdBannerControllerTest, RewardedVideoLoadsWithItsOwnUnitAndIsOnlyLogged) {
    AdBannerController* ads = MakeAds();
    // The load is recorded at once and can be checked right away; the failure line needs the
    // frames further down.
    ads->ShowRewardVideoAd();
    RewardedVideoAd& video = RewardedVideoAd::Instance();
    EXPECT_EQ(video.LoadCount(), 1);
    EXPECT_EQ(video.lastAdUnitId(), "tallytown-rewarded-video");
    ASSERT_TRUE(video.lastRequest().has_value());
    EXPECT_EQ(video.lastRequest()->childDirected(), true);
    Frames(2);
    EXPECT_TRUE(Log::Contains("HandleRewardBasedVideoFailedToLoad event received with message: " +
                              AdService::NoFillMessage()));
}

// Calls the event callbacks directly, because a load that fails never fires most of them. The
// banner must be shown first, as its callbacks belong to a view that does not exist before.
TEST_F(AdBannerControllerTest, EveryEventHandlerWritesItsLine) {
    AdBannerController* ads = MakeAds();
    ads->ShowBannerAd();
    AdBannerView& b = *ads->bannerView.value;
    RewardedVideoAd& v = RewardedVideoAd::Instance();
    // The two reward cases fix how amounts are written: 5 without decimals, 2.5 with the one it
    // needs.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { b.OnAdLoaded(); }, "HandleAdLoaded event received"},
        {[&] { b.OnAdOpening(); }, "HandleAdOpened event received"},
        {[&] { b.OnAdClosed(); }, "HandleAdClosed event received"},
        {[&] { b.OnAdLeavingApplication(); }, "HandleAdLeftApplication event received"},
        {[&] { v.OnAdLoaded(); }, "HandleRewardBasedVideoLoaded event received"},
        {[&] { v.OnAdOpening(); }, "HandleRewardBasedVideoOpened event received"},
        {[&] { v.OnAdStarted(); }, "HandleRewardBasedVideoStarted event received"},
        {[&] { v.OnAdRewarded({"coins", 5}); }, "HandleRewardBasedVideoRewarded event received for 5 coins"},
        {[&] { v.OnAdRewarded({"gems", 2.5}); }, "HandleRewardBasedVideoRewarded event received for 2.5 gems"},
        {[&] { v.OnAdClosed(); }, "HandleRewardBasedVideoClosed event received"},
        {[&] { v.OnAdLeavingApplication(); }, "HandleRewardBasedVideoLeftApplication event received"},
    };
    for (const auto& [fire, line] : cases) {
        fire();
        // Comparing the last captured line in full also catches a handler that logs something more
        // afterwards. No frames run in this loop, so the queued load failure does not get in
        // between.
        EXPECT_EQ(Log::Captured().back(), line);
    }
}

TEST_F(AdBannerControllerTest, IdentifiersComeFromTheSettingsFile) {
    auto dir = std::filesystem::temp_directory_path() / ("tt_ads_ids_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.ini") << "adApplicationId=app-77\nadBannerUnitId=banner-77\n";
    // Opened before MakeAds, since the application id is handed over when the service starts.
    Settings::Open(dir.string());
    AdBannerController* ads = MakeAds();
    ads->ShowBannerAd();
    EXPECT_EQ(AdService::ApplicationId(), "app-77");
    EXPECT_EQ(ads->bannerView.value->adUnitId(), "banner-77");
    Settings::Reset();
    std::filesystem::remove_all(dir);
}

TEST_F(AdBannerControllerTest, ThereIsOnlyEverOneAdObject) {
    MakeAds();
    // A scene that brings its own "GoogleAds" copy: the copy gives way to the survivor.
    SceneManager::Register("adtest_own", [] { World::Current().Create("GoogleAds")->AddComponent<AdBannerController>(); });
    // Repeated rounds would let copies pile up if a scene's own object were kept; the frame lets
    // the surplus one go.
    for (int i = 0; i < 3; ++i) {
        Load("menuscreen");
        Load("adtest_own");
        Frames(1);
    }
    Load("menuscreen");
    EXPECT_EQ(world().FindObjectsOfType<AdBannerController>(true).size(), 1u);
    EXPECT_NE(AdBannerController::Find(), nullptr);
}

TEST_F(AdBannerControllerTest, ADestroyedControllerDropsItsBannerQuietly) {
    AdBannerController* ads = MakeAds();
    ads->ShowBannerAd();
    auto banner = ads->bannerView.value;
    // The controller goes while its banner's failure is still queued. The event is then delivered
    // by hand, and the missing log line shows that it no longer reaches the controller's handler.
    world().Destroy(ads->gameObject());
    world().FlushDestroys();
    AdService::DispatchEvents();  // the failure of the load made just before
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_FALSE(Log::Contains("HandleFailedToReceiveAd event received with message: " + AdService::NoFillMessage()));
}

}  // namespace
}  // namespace tt::test
