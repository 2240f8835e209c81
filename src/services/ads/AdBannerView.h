#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdRequest.h"

namespace tt {

enum class AdSize { Banner, SmartBanner };  // SmartBanner: full width, height chosen for the device
enum class AdPosition { Top, Bottom };

// A banner slot of the advertising service. Load, show, hide and destroy it; its events
// arrive through AdService::DispatchEvents(). A loaded banner becomes visible by itself
// unless it was hidden. With the stand-in service a load always fails, so nothing is drawn.
class AdBannerView : public std::enable_shared_from_this<AdBannerView> {
public:
    AdBannerView(std::string adUnitId, AdSize size, AdPosition position);

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    bool IsHidden() const { return hidden_; }
    bool IsVisible() const { return loaded_ && !hidden_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    int LoadCount() const { return loadCount_; }
    const std::optional<AdRequest>& lastRequest() const { return lastRequest_; }

private:
    void DeliverLoadResult();

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::optional<AdRequest> lastRequest_;
    int loadCount_ = 0;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace tt
