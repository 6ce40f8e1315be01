/*
 * Ties an ad's assets to the scene objects that show them: registrations are kept in call order,
 * and a click is looked up among them and noted as the asset it hit.
 */
#include "platform/services/simulated_sdks/NativeAd.h"

#include <array>

#include "platform/core/engine/SceneObject.h"

namespace platform {

std::span<const std::pair<NativeAssetView, std::string_view>> enumEntries(NativeAssetView) {
    using enum NativeAssetView;
    static constexpr std::array<std::pair<NativeAssetView, std::string_view>, 11> entries{{
        {Headline, "headline"},
        {Body, "body"},
        {CallToAction, "callToAction"},
        {Icon, "icon"},
        {AdChoicesLogo, "adChoicesLogo"},
        {Price, "price"},
        {Store, "store"},
        {StarRating, "starRating"},
        {Advertiser, "advertiser"},
        {Logo, "logo"},
        {Image, "image"},
    }};
    return entries;
}

// Nothing is replaced: registering a view twice leaves both entries in the list.
void NativeAd::registerView(NativeAssetView view, SceneObject& object) { registrations_.push_back({view, object}); }

void NativeAd::registerImageViews(const std::vector<Handle<SceneObject>>& objects) {
    for (const auto& object : objects)
        if (object) registrations_.push_back({NativeAssetView::Image, object});
}

// Objects are compared by address and the first match wins, so one registered as Icon and then as
// Image counts as an Icon click.
void NativeAd::click(const SceneObject& object) {
    for (const auto& registration : registrations_)
        if (registration.object.get() == &object) {
            clicks_.push_back(registration.view);
            return;
        }
}

}  // namespace platform
