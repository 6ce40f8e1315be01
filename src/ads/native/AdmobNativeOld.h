#pragma once

#include <string>
#include <vector>

#include "ads/native/NativeAdRequester.h"
#include "platform/services/simulated_sdks/NativeAdLoader.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/WorldText.h"
#include "platform/frontend/ui/Text.h"

namespace ads {

// A self-requesting native-ad panel built of 3D objects: the pictures go onto the objects' own
// materials and the texts onto 3D labels, cut short without "...". Fewer assets than the UI
// panel; a failed load leaves it as it is.
class AdmobNativeOld : public platform::Behaviour {
public:
    AdmobNativeOld();

    std::string AdUnitID = "ca-app-pub-3940256099942544/2247696110";
    platform::NativeAdType NativeType = platform::NativeAdType::AppInstall;
    platform::Handle<platform::SceneObject> AppInstallParentObject;
    platform::Handle<platform::MeshRenderer> AppInstallAdchoicesLogo;
    std::vector<platform::Handle<platform::MeshRenderer>> AppInstallMainImage;
    platform::Handle<platform::MeshRenderer> AppInstallIcon;
    platform::Handle<platform::WorldText> AppInstallHeadLineText;
    // Kept for the scene data; the panel shows neither.
    platform::Handle<platform::Text> AppInstallBodyText;
    platform::Handle<platform::Text> AppInstallPrice;
    platform::Handle<platform::WorldText> AppInstallCallToAction;
    platform::Handle<platform::WorldText> AppInstallStore;
    platform::Handle<platform::SceneObject> ContentParentObject;
    platform::Handle<platform::MeshRenderer> ContentAdAdchoicesLogo;
    platform::Handle<platform::MeshRenderer> ContentAdIcon;
    platform::Handle<platform::WorldText> ContentAdHeadingText;
    platform::Handle<platform::WorldText> ContentAdAdvertiserText;
    platform::Handle<platform::WorldText> ContentAdCalltoActionText;
    platform::Handle<platform::WorldText> ContentAdBodyText;

    static constexpr std::size_t HeadlineCut = 25;
    static constexpr std::size_t ContentHeadlineCut = 30;
    static constexpr std::size_t ContentBodyCut = 25;
    static constexpr std::size_t AdvertiserCut = 25;

    void Request();

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(platform::TypeBuilder<AdmobNativeOld>& type);

private:
    void showAppInstall(platform::NativeAppInstallAd& ad);
    void showContent(platform::NativeContentAd& ad);

    NativeAdRequester requester;
};

}  // namespace ads
