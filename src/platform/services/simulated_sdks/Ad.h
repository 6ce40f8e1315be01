#pragma once

#include <memory>
#include <string>

#include "platform/services/simulated_sdks/AdEvent.h"
#include "platform/services/simulated_sdks/AdTypes.h"

namespace platform {

class MobileAds;

// What a banner, an interstitial and the rewarded video share: the ad unit, whether a load
// has completed, and the events the SDK raises. Events arrive on a later frame, on the main
// thread. Made and owned through MobileAds; an ad keeps a reference to the SDK that made it.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(MobileAds& sdk, AdFormat format, std::string adUnit);
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnit() const { return adUnit_; }
    // True from the loaded event until the ad is shown: a full-screen ad shows once.
    bool isLoaded() const { return loaded_; }

    void load(const AdRequest& request);

    AdEvent<> onLoaded;
    AdEvent<const std::string&> onFailedToLoad;
    AdEvent<> onOpening;
    AdEvent<> onClosed;
    AdEvent<> onLeavingApplication;

protected:
    MobileAds& sdk() const { return sdk_; }
    void setAdUnit(std::string adUnit) { adUnit_ = std::move(adUnit); }
    // Records the call; hands a loaded ad to the back end, which puts it on screen.
    void show();

private:
    friend class MobileAds;

    MobileAds& sdk_;
    AdFormat format_;
    std::string adUnit_;
    bool loaded_ = false;
};

}  // namespace platform
