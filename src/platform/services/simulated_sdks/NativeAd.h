#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine/Object.h"

namespace platform {

class SceneObject;

enum class NativeAssetView {
    Headline,
    Body,
    CallToAction,
    Icon,
    AdChoicesLogo,
    Price,
    Store,
    StarRating,
    Advertiser,
    Logo,
    Image
};

std::span<const std::pair<NativeAssetView, std::string_view>> enumEntries(NativeAssetView);

// What native ads of every kind share: the scene objects the game registers as the views of
// the ad's assets, through which the SDK counts impressions and takes clicks. Registrations
// are always accepted.
class NativeAd {
public:
    struct Registration {
        NativeAssetView view;
        Handle<SceneObject> object;
    };

    virtual ~NativeAd() = default;

    void registerView(NativeAssetView view, SceneObject& object);
    // Every object becomes an image view; empty handles are skipped.
    void registerImageViews(const std::vector<Handle<SceneObject>>& objects);
    // The player clicked `object`; clicks on objects that are no view of this ad are ignored.
    void click(const SceneObject& object);

    const std::vector<Registration>& registrations() const { return registrations_; }
    const std::vector<NativeAssetView>& clicks() const { return clicks_; }

private:
    std::vector<Registration> registrations_;
    std::vector<NativeAssetView> clicks_;
};

}  // namespace platform
