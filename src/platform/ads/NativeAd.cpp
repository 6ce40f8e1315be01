/*
 * Keeps a list of which scene object shows which part of a native ad and turns a click on an
 * object into a record of that part. Views must be registered before the click, as it is matched
 * against the list at that moment.
 */
#include "platform/ads/NativeAd.h"

#include "platform/core/SceneObject.h"

namespace platform {

std::string_view nativeAssetViewName(NativeAssetView view) {
    switch (view) {
        case NativeAssetView::Headline:
            return "headline";
        case NativeAssetView::Body:
            return "body";
        case NativeAssetView::CallToAction:
            return "callToAction";
        case NativeAssetView::Icon:
            return "icon";
        case NativeAssetView::AdChoicesLogo:
            return "adChoicesLogo";
        case NativeAssetView::Price:
            return "price";
        case NativeAssetView::Store:
            return "store";
        case NativeAssetView::StarRating:
            return "starRating";
        case NativeAssetView::Advertiser:
            return "advertiser";
        case NativeAssetView::Logo:
            return "logo";
        case NativeAssetView::Image:
            break;
    }
    return "image";
}

void NativeAd::registerView(NativeAssetView view, SceneObject& object) { registrations_.push_back({view, object}); }

void NativeAd::registerImageViews(const std::vector<Handle<SceneObject>>& objects) {
    // Empty handles are skipped, so a list with gaps registers just its filled entries.
    for (const auto& object : objects)
        if (object) registrations_.push_back({NativeAssetView::Image, object});
}

void NativeAd::click(const SceneObject& object) {
    // The first registration wins: an object registered as icon, then as image, records only the
    // icon. An unregistered object records nothing.
    for (const auto& registration : registrations_)
        if (registration.object.get() == &object) {
            clicks_.push_back(registration.view);
            return;
        }
}

}  // namespace platform
