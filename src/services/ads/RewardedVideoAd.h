#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/ads/AdRequest.h"

namespace tt {

struct AdReward {
    std::string type;
    double amount = 0;
};

// The advertising service's one rewarded-video object. Loading never succeeds with the
// stand-in service; the failure arrives through AdService::DispatchEvents().
class RewardedVideoAd {
public:
    static RewardedVideoAd& Instance();

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdStarted;
    std::function<void(const AdReward& reward)> OnAdRewarded;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return false; }
    int LoadCount() const { return loadCount_; }
    const std::string& lastAdUnitId() const { return lastAdUnitId_; }
    const std::optional<AdRequest>& lastRequest() const { return lastRequest_; }

    // Forgets handlers and loads (tests).
    void Reset();

private:
    RewardedVideoAd() = default;
    std::optional<AdRequest> lastRequest_;
    std::string lastAdUnitId_;
    int loadCount_ = 0;
    int generation_ = 0;
};

}  // namespace tt
