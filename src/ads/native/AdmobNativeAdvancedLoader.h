#pragma once

#include <memory>

#include "ads/native/NativeAdPanel.h"

namespace ads {

// Fills one of its two panels from a native ad that the ad mediation singleton has already
// loaded and unpacked: every frame it looks at the singleton's ready flags, takes the first
// ad that is there (app-install before content) and clears that flag. A panel fills once in
// the behaviour's life. Disabling it asks the singleton for the next ad, 2 s later.
class AdmobNativeAdvancedLoader : public NativeAdPanel {
public:
    // True once a panel is filled; set in the scene data, nothing is ever filled.
    bool ShowStatus = false;

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

    static void describe(platform::TypeBuilder<AdmobNativeAdvancedLoader>& type);

private:
    std::shared_ptr<platform::NativeAppInstallAd> appInstallAd;
    std::shared_ptr<platform::NativeContentAd> contentAd;
    bool reportedNoSdk = false;
};

}  // namespace ads
