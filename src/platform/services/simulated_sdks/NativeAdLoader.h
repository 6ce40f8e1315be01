#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/simulated_sdks/AdEvent.h"
#include "platform/services/simulated_sdks/AdTypes.h"

namespace platform {

class CustomTemplateAd;
class MobileAds;
class NativeAppInstallAd;
class NativeContentAd;

// The SDK's native ad kinds, as scene data names them: "CustomTemplate" (0), "AppInstall"
// (1), "Content" (2).
enum class NativeAdType { CustomTemplate, AppInstall, Content };
std::span<const std::pair<NativeAdType, std::string_view>> enumEntries(NativeAdType);

// The kinds of native ad a loader asks for.
struct NativeAdKinds {
    bool appInstall = false;
    bool content = false;
    std::vector<std::string> customTemplateIds;
};

// Loads native ads for one ad unit. Each load delivers one ad of a kind asked for, or a
// failure with the SDK's message, on a later frame. Made through MobileAds.
class NativeAdLoader : public std::enable_shared_from_this<NativeAdLoader> {
public:
    NativeAdLoader(MobileAds& sdk, std::string adUnit, NativeAdKinds kinds);
    NativeAdLoader(const NativeAdLoader&) = delete;
    NativeAdLoader& operator=(const NativeAdLoader&) = delete;

    const std::string& adUnitId() const { return adUnit_; }
    const NativeAdKinds& kinds() const { return kinds_; }

    void load(const AdRequest& request);

    AdEvent<const std::shared_ptr<NativeAppInstallAd>&> onAppInstallAdLoaded;
    AdEvent<const std::shared_ptr<NativeContentAd>&> onContentAdLoaded;
    AdEvent<const std::shared_ptr<CustomTemplateAd>&> onCustomTemplateAdLoaded;
    AdEvent<const std::string&> onFailedToLoad;

private:
    MobileAds& sdk_;
    std::string adUnit_;
    NativeAdKinds kinds_;
};

// "appInstall,content,template:<id>", for call lists.
std::string nativeKindsText(const NativeAdKinds& kinds);

}  // namespace platform
