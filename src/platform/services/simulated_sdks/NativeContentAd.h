#pragma once

#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/services/simulated_sdks/NativeAd.h"

namespace platform {

// Texts missing from an ad are empty; pictures missing are null.
struct NativeContentAssets {
    std::string headline;
    std::string body;
    std::string advertiser;
    std::string callToAction;
    TexturePtr logo;
    TexturePtr adChoicesLogo;
    std::vector<TexturePtr> images;
};

// A native ad for an advertiser's content.
class NativeContentAd : public NativeAd {
public:
    explicit NativeContentAd(NativeContentAssets assets) : assets_(std::move(assets)) {}

    const NativeContentAssets& assets() const { return assets_; }

private:
    NativeContentAssets assets_;
};

}  // namespace platform
