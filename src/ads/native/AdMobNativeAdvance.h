#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/RawImage.h"

namespace platform {
class CustomTemplateAd;
class NativeAdLoader;
}  // namespace platform

namespace ads {

// One custom native template ad of the studio's own unit, asked for once on the first frame,
// whose "Image2" picture goes onto a raw image when the template is one of the two known.
// AdClicked, bound to a UI click, reports a click on "MainImage" and an impression.
class AdMobNativeAdvance : public platform::Behaviour {
public:
    static constexpr std::int32_t NATIVE_AD_TEMPLATE_1 = 10063170;
    static constexpr std::int32_t NATIVE_AD_TEMPLATE_2 = 10085730;
    static constexpr const char* TemplateId = "10085730";
    // The SDK's public sample application.
    static constexpr const char* ApplicationId = "ca-app-pub-3940256099942544~3347511713";

    AdMobNativeAdvance();

    // The studio's unit for custom native ads, setting ads.googlePlay.customNativeId.
    const std::string AdUnitId;
    platform::Handle<platform::RawImage> imgMain;

    void AdClicked();

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(platform::TypeBuilder<AdMobNativeAdvance>& type);

private:
    void RequestAd();

    bool adLoaded = false;
    std::shared_ptr<platform::CustomTemplateAd> customNativeTemplateAd;
    platform::TexturePtr mainImageTexture;
    std::shared_ptr<platform::NativeAdLoader> adLoader;
};

}  // namespace ads
