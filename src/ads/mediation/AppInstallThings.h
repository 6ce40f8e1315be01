#pragma once

#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"

namespace ads {

// The assets of the last native app-install ad, copied out for the native-ad panels. The
// pictures are the ad SDK's own, shared.
struct AppInstallThings {
    platform::TexturePtr AdchoicesIcon;
    platform::TexturePtr AppInstallIcon;
    std::vector<platform::TexturePtr> AllTextures;
    std::string AppInstallHeadLineText;
    std::string AppInstallBodyText;
    std::string AppInstallPrice;
    std::string AppInstallCallToAction;
    std::string AppInstallStore;
};

}  // namespace ads
