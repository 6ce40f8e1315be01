#pragma once

#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/services/simulated_sdks/NativeAd.h"

namespace platform {

// Texts missing from an ad are empty; pictures missing are null.
struct NativeAppInstallAssets {
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string store;
    std::string price;
    double starRating = 0;
    TexturePtr icon;
    TexturePtr adChoicesLogo;
    std::vector<TexturePtr> images;
};

// A native ad for an app in a store.
class NativeAppInstallAd : public NativeAd {
public:
    explicit NativeAppInstallAd(NativeAppInstallAssets assets) : assets_(std::move(assets)) {}

    const NativeAppInstallAssets& assets() const { return assets_; }

private:
    NativeAppInstallAssets assets_;
};

}  // namespace platform
