#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"

namespace platform {

// A native ad laid out by a template of the publisher's: its assets are texts and pictures by
// name. Clicks and impressions are reported by the game and recorded here.
class CustomTemplateAd {
public:
    // An asset is a text or a picture; `image` is null for a text.
    struct Asset {
        std::string name;
        std::string text;
        TexturePtr image;
    };

    CustomTemplateAd(std::string templateId, std::vector<Asset> assets);

    const std::string& templateId() const { return templateId_; }
    // In the order the ad lists them.
    std::vector<std::string> availableAssetNames() const;
    // Empty for a missing asset or a picture.
    std::string text(std::string_view name) const;
    // Null for a missing asset or a text.
    TexturePtr image(std::string_view name) const;

    void performClick(std::string_view assetName);
    void recordImpression() { ++impressions_; }

    const std::vector<std::string>& clicks() const { return clicks_; }
    int impressions() const { return impressions_; }

private:
    const Asset* find(std::string_view name) const;

    std::string templateId_;
    std::vector<Asset> assets_;
    std::vector<std::string> clicks_;
    int impressions_ = 0;
};

}  // namespace platform
