/*
 * Serves a native ad's assets by name from the list given at construction, and keeps the clicks
 * reported on it.
 */
#include "platform/services/simulated_sdks/CustomTemplateAd.h"

namespace platform {

CustomTemplateAd::CustomTemplateAd(std::string templateId, std::vector<Asset> assets)
    : templateId_(std::move(templateId)), assets_(std::move(assets)) {}

std::vector<std::string> CustomTemplateAd::availableAssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : assets_) names.push_back(asset.name);
    return names;
}

std::string CustomTemplateAd::text(std::string_view name) const {
    const Asset* asset = find(name);
    return asset ? asset->text : std::string();
}

TexturePtr CustomTemplateAd::image(std::string_view name) const {
    const Asset* asset = find(name);
    return asset ? asset->image : nullptr;
}

// The name is recorded without checking that the ad has such an asset, and repeated clicks are all
// kept.
void CustomTemplateAd::performClick(std::string_view assetName) { clicks_.emplace_back(assetName); }

// With duplicate names the first asset wins. The pointer leads into assets_, so it must not
// outlive this ad.
const CustomTemplateAd::Asset* CustomTemplateAd::find(std::string_view name) const {
    for (const auto& asset : assets_)
        if (asset.name == name) return &asset;
    return nullptr;
}

}  // namespace platform
