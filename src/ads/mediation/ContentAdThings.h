#pragma once

#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"

namespace ads {

// The assets of the last native content ad, copied out for the native-ad panels. The
// pictures are the ad SDK's own, shared.
struct ContentAdThings {
    platform::TexturePtr AdChoicesLogo;
    std::string AdvertiserText;
    std::string BodyText;
    std::string CallToActionText;
    std::string HeadlineText;
    std::vector<platform::TexturePtr> ImageTextures;
    platform::TexturePtr LogoTexture;
};

}  // namespace ads
