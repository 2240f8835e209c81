/*
 * Records what is asked of a banner and answers a load later, through AdService's queue, with a
 * failure message.
 */
#include "services/ads/AdBannerView.h"

#include "services/ads/AdService.h"

namespace tt {

AdBannerView::AdBannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void AdBannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) return;
    lastRequest_ = request;
    ++loadCount_;
    // A weak pointer keeps a queued answer from holding the banner alive. The banner must be owned
    // by a shared_ptr, or the lock fails and the answer is dropped.
    std::weak_ptr<AdBannerView> self = weak_from_this();
    AdService::Post([self] {
        if (auto banner = self.lock()) banner->DeliverLoadResult();
    });
}

void AdBannerView::DeliverLoadResult() {
    // Destroy may have been called between the load and its answer.
    if (destroyed_) return;
    if (OnAdFailedToLoad) OnAdFailedToLoad(AdService::NoFillMessage());
}

void AdBannerView::Show() { hidden_ = false; }
void AdBannerView::Hide() { hidden_ = true; }

void AdBannerView::Destroy() {
    destroyed_ = true;
    loaded_ = false;
    OnAdLoaded = nullptr;
    OnAdFailedToLoad = nullptr;
    OnAdOpening = nullptr;
    OnAdClosed = nullptr;
    OnAdLeavingApplication = nullptr;
}

}  // namespace tt
