#pragma once

#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/Text.h"

namespace platform {
class NativeAppInstallAd;
class NativeContentAd;
}  // namespace platform

namespace ads {

// The two UI panels a native ad fills, an app-install panel and a content panel, with their
// filling and view registration. Every reference is required: a panel that lacks one ends
// the call that fills it with an error line naming the field. Picture objects need an Image.
class NativeAdPanel : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> AppInstallParentObject;
    platform::Handle<platform::RawImage> AppInstallAdchoicesLogo;
    std::vector<platform::Handle<platform::SceneObject>> appInstallImages;
    platform::Handle<platform::RawImage> AppInstallIcon;
    platform::Handle<platform::Text> AppInstallHeadLineText;
    platform::Handle<platform::Text> AppInstallBodyText;
    platform::Handle<platform::Text> AppInstallPrice;
    platform::Handle<platform::Text> AppInstallCallToAction;
    platform::Handle<platform::Text> AppInstallStore;
    platform::Handle<platform::SceneObject> ContentParentObject;
    platform::Handle<platform::RawImage> ContentAdAdchoicesLogo;
    std::vector<platform::Handle<platform::SceneObject>> contentAdImages;
    platform::Handle<platform::Text> ContentAdHeadingText;
    platform::Handle<platform::Text> ContentAdAdvertiserText;
    platform::Handle<platform::Text> ContentAdBodyText;
    platform::Handle<platform::Text> ContentAdCalltoActionText;

    // Headlines, bodies and the advertiser longer than these end in "...".
    static constexpr std::size_t HeadlineLimit = 25;
    static constexpr std::size_t BodyLimit = 90;
    static constexpr std::size_t AdvertiserLimit = 15;

protected:
    struct AppInstallPictures {
        platform::TexturePtr icon;
        platform::TexturePtr adChoicesLogo;
        const std::vector<platform::TexturePtr>& images;
    };
    struct ContentShown {
        platform::TexturePtr adChoicesLogo;
        const std::vector<platform::TexturePtr>& images;
        std::string headline;
        std::string body;
        std::string advertiser;
        std::string callToAction;
    };

    // Content panel first, as the panels have always been hidden.
    void hidePanels();
    // Fills the app-install panel with the pictures given and the ad's own texts, registers its
    // views with `ad` and shows it.
    void showAppInstall(platform::NativeAppInstallAd& ad, const AppInstallPictures& pictures);
    void showContent(platform::NativeContentAd& ad, const ContentShown& shown);
    // "Before" or "After" and the real time since start-up.
    void logTime(const char* word);

    template <class T>
    static void describePanel(platform::TypeBuilder<T>& type);
};

}  // namespace ads
