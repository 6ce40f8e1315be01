#include "ads/promo/PromoFeed.h"

#include <algorithm>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Errors.h"
#include "platform/services/net/Url.h"

namespace ads {

std::string defaultFeedUrl(std::string_view path) {
    return platform::feedUrl(platform::Engine::current().settings(), path);
}

const std::string& feedUrlFor(platform::PlatformKind platform, const std::string& android, const std::string& ios,
                              const std::string& web) {
    switch (platform) {
        case platform::PlatformKind::Android: return android;
        case platform::PlatformKind::IPhonePlayer: return ios;
        case platform::PlatformKind::Other: break;
    }
    return web;
}

std::optional<platform::XmlDocument> feedOf(const platform::HttpRequest& request, platform::Log& log,
                                            std::string_view errorPrefix) {
    if (request.error().empty()) return platform::XmlDocument::parse(request.text());
    log.error(std::string(errorPrefix) + request.error());
    return std::nullopt;
}

platform::CanvasGroup& ownCanvasGroup(const platform::Behaviour& behaviour) {
    if (auto* group = behaviour.sceneObject().getComponent<platform::CanvasGroup>()) return *group;
    throw platform::MissingReference("'" + behaviour.sceneObject().path() + "' needs a CanvasGroup to show the promotion");
}

void readGamesCount(const platform::XmlNodeList& nodes, int& countAds) {
    for (const platform::XmlNode& node : nodes) countAds = node.int16Attribute("id");
}

PickedGame readPickedGame(const platform::XmlNodeList& nodes, double pick, PromoGameFields fields,
                          const std::string& packageIdentifier) {
    PickedGame picked = PickedGame::None;
    for (const platform::XmlNode& node : nodes) {
        if (node.int16Attribute("id") != pick) continue;
        fields.promoText = node.child("promoText").innerText();
        fields.thumbURL = node.child("thumbURL").innerText();
        fields.link = node.child("Link").innerText();
        if (fields.link.find(packageIdentifier) != std::string::npos) return PickedGame::RunningApp;
        picked = PickedGame::Other;
    }
    return picked;
}

std::shared_ptr<const platform::Texture> pictureOf(const platform::HttpRequest& request, platform::Log* report) {
    const auto fail = [report](const std::string& cause) {
        if (report) report->error("promotion picture: " + cause);
        return nullptr;
    };
    if (!request.isDone()) return nullptr;
    if (!request.error().empty()) return fail(request.error());
    try {
        return request.texture();
    } catch (const platform::ImageError& error) {
        return fail(error.what());
    }
}

double nextPick(double pickGame, int countAds) { return pickGame < countAds ? pickGame + 1 : 1; }

bool AppMatchChain::continueAfterMatch(int countAds, platform::Log& log) {
    if (++matches_ < std::max(countAds, 1)) return true;
    log.info("promotion feed: every game in the rotation is this app, no further feed run");
    reset();
    return false;
}

}  // namespace ads
