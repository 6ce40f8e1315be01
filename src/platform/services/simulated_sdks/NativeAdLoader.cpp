/*
 * Passes a loader's requests on to the SDK that made it, and spells out the ad kinds it asks for;
 * outcomes come back later through the loader's events.
 */
#include "platform/services/simulated_sdks/NativeAdLoader.h"

#include <array>

#include "platform/services/simulated_sdks/MobileAds.h"

namespace platform {

std::span<const std::pair<NativeAdType, std::string_view>> enumEntries(NativeAdType) {
    using enum NativeAdType;
    static constexpr std::array<std::pair<NativeAdType, std::string_view>, 3> entries{{
        {CustomTemplate, "CustomTemplate"},
        {AppInstall, "AppInstall"},
        {Content, "Content"},
    }};
    return entries;
}

NativeAdLoader::NativeAdLoader(MobileAds& sdk, std::string adUnit, NativeAdKinds kinds)
    : sdk_(sdk), adUnit_(std::move(adUnit)), kinds_(std::move(kinds)) {}

// The request's contents are not used; the back end gets the loader itself and reads the kinds
// from it.
void NativeAdLoader::load(const AdRequest&) {
    sdk_.record("load nativeLoader " + adUnit_);
    sdk_.nativeLoadRequested(*this);
}

std::string nativeKindsText(const NativeAdKinds& kinds) {
    std::string text;
    // The comma is added only once there is text, so content plus template 7 gives
    // "content,template:7".
    auto add = [&](const std::string& word) { text += (text.empty() ? "" : ",") + word; };
    if (kinds.appInstall) add("appInstall");
    if (kinds.content) add("content");
    for (const auto& id : kinds.customTemplateIds) add("template:" + id);
    return text;
}

}  // namespace platform
