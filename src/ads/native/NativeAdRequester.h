#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/NativeAdLoader.h"

namespace platform {
class NativeAppInstallAd;
class NativeContentAd;
}  // namespace platform

namespace ads {

// What the self-requesting panels share: native ads asked of the SDK one kind at a time, the
// last ad of each kind, and the flags that the SDK's callbacks raise for the owner's next
// frame. The callbacks only store and flag; they reach nothing once the requester is gone.
class NativeAdRequester {
public:
    struct Arrivals {
        std::shared_ptr<platform::NativeAppInstallAd> appInstallAd;
        std::shared_ptr<platform::NativeContentAd> contentAd;
        bool appInstallAdLoaded = false;
        bool contentAdLoaded = false;
    };

    // `onFailed` runs after the failure has been logged, with the arrivals to clear.
    explicit NativeAdRequester(std::function<void(Arrivals&)> onFailed);

    // Asks `adUnit` for one ad of `kind`; CustomTemplate asks for nothing.
    void request(platform::NativeAdType kind, const std::string& adUnit);

    Arrivals& arrivals() { return state_->arrivals; }

private:
    struct State {
        Arrivals arrivals;
        std::function<void(Arrivals&)> onFailed;
        // A loader lives until it has reported; those that have go at the next request.
        std::vector<std::shared_ptr<platform::NativeAdLoader>> loaders;
        std::vector<const platform::NativeAdLoader*> reported;
    };

    std::shared_ptr<State> state_;
};

}  // namespace ads
