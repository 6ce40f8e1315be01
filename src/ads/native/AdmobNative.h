#pragma once

#include <string>

#include "ads/native/NativeAdPanel.h"
#include "ads/native/NativeAdRequester.h"
#include "platform/services/simulated_sdks/NativeAdLoader.h"

namespace ads {

// A native-ad panel that asks the SDK for its own ad, of the kind `NativeType` names, on its
// first frame and whenever Request() is called, and fills the panel of that kind when it
// arrives. A failed load hides the behaviour's whole object.
class AdmobNative : public NativeAdPanel {
public:
    AdmobNative();

    // The SDK's public sample unit for native ads unless the scene data names another.
    std::string AdUnitID = "ca-app-pub-3940256099942544/2247696110";
    platform::NativeAdType NativeType = platform::NativeAdType::AppInstall;

    void Request();

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(platform::TypeBuilder<AdmobNative>& type);

private:
    void failed(NativeAdRequester::Arrivals& arrivals);

    NativeAdRequester requester;
};

}  // namespace ads
