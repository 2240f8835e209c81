#include "services/ads/RewardedVideoAd.h"

#include "services/ads/AdService.h"

namespace tt {

RewardedVideoAd& RewardedVideoAd::Instance() {
    static RewardedVideoAd video;
    return video;
}

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    lastRequest_ = request;
    lastAdUnitId_ = adUnitId;
    ++loadCount_;
    int generation = generation_;
    AdService::Post([this, generation] {
        // A reset in between drops the answer to a load made before it.
        if (generation == generation_ && OnAdFailedToLoad) OnAdFailedToLoad(AdService::NoFillMessage());
    });
}

void RewardedVideoAd::Reset() {
    int next = generation_ + 1;
    *this = RewardedVideoAd();
    generation_ = next;
}

}  // namespace tt
