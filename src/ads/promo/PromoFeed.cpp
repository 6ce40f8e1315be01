/*
 * Shared steps of the promotion panels: choosing and requesting the feed URL, parsing the answer,
 * reading the rotation's size, picking the next game and decoding its picture. The caller owns the
 * rotation state and the text fields, and pickNextGame answers with the step the caller must take
 * next. AppMatchChain bounds the repeated runs that follow when the pick is the running app
 * itself.
 */
#include "ads/promo/PromoFeed.h"

#include <algorithm>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Errors.h"
#include "platform/services/device/Device.h"
#include "platform/services/net/Http.h"
#include "platform/services/net/Url.h"

namespace ads {

std::string defaultFeedUrl(std::string_view path) {
    return platform::feedUrl(platform::Engine::current().settings(), path);
}

std::shared_ptr<platform::HttpRequest> requestFeed(platform::Engine& engine, const std::string& android,
                                                   const std::string& ios, const std::string& web) {
    // The web URL serves every platform other than the two named below.
    const std::string* url = &web;
    switch (engine.device().platform()) {
        case platform::PlatformKind::Android: url = &android; break;
        case platform::PlatformKind::IPhonePlayer: url = &ios; break;
        case platform::PlatformKind::Other: break;
    }
    return engine.system<platform::Http>().get(*url);
}

std::optional<platform::XmlDocument> feedOf(const platform::HttpRequest& request, platform::Log& log,
                                            std::string_view errorPrefix) {
    // The text is parsed only if the request has no error, so the caller must wait until it is
    // done.
    if (request.error().empty()) return platform::XmlDocument::parse(request.text());
    log.error(std::string(errorPrefix) + request.error());
    return std::nullopt;
}

platform::CanvasGroup& ownCanvasGroup(const platform::Behaviour& behaviour) {
    if (auto* group = behaviour.sceneObject().getComponent<platform::CanvasGroup>()) return *group;
    throw platform::MissingReference("'" + behaviour.sceneObject().path() + "' needs a CanvasGroup to show the promotion");
}

void readGamesCount(const platform::XmlNodeList& nodes, int& countAds) {
    // Each node overwrites the last, so the final id counts; an empty list leaves the caller's
    // value, which is 3 at first in CrossPromo.
    for (const platform::XmlNode& node : nodes) countAds = node.int16Attribute("id");
}

std::shared_ptr<const platform::Texture> pictureOf(const platform::HttpRequest& request, platform::Log* report) {
    const auto fail = [report](const std::string& cause) {
        if (report) report->error("promotion picture: " + cause);
        return nullptr;
    };
    // An unfinished request is no failure, so it gives null without a report.
    if (!request.isDone()) return nullptr;
    if (!request.error().empty()) return fail(request.error());
    // Only an ImageError becomes a null picture; other exceptions pass on to the caller.
    try {
        return request.texture();
    } catch (const platform::ImageError& error) {
        return fail(error.what());
    }
}

bool AppMatchChain::continueAfterMatch(int countAds, platform::Log& log) {
    // With countAds 3, the first two matches in a row allow another run and the third ends the
    // chain. The lower bound of 1 makes a count of zero or less stop at the first match.
    if (++matches_ < std::max(countAds, 1)) return true;
    log.info("promotion feed: every game in the rotation is this app, no further feed run");
    reset();
    return false;
}

FeedStep pickNextGame(const platform::XmlNodeList& games, PromoRotation rotation, PromoGameFields fields,
                      const std::string& packageIdentifier, platform::Log& log, std::string_view matchLine) {
    // Ids run from 1 to countAds and wrap: with 3, the picks go 1, 2, 3, 1. If the feed shrinks
    // below the current id, the next pick is 1 as well.
    rotation.pickGame = rotation.pickGame < rotation.countAds ? rotation.pickGame + 1 : 1;
    bool picked = false;
    for (const platform::XmlNode& node : games) {
        // The loop does not stop at a hit, so among several games with the same id the last one
        // fills the fields.
        if (node.int16Attribute("id") != rotation.pickGame) continue;
        fields.promoText = node.child("promoText").innerText();
        fields.thumbURL = node.child("thumbURL").innerText();
        fields.link = node.child("Link").innerText();
        // The running app is recognised by its package identifier inside the link. The fields
        // already hold that game's data by now, and the next run's pick overwrites them.
        if (fields.link.find(packageIdentifier) != std::string::npos) {
            log.info(std::string(matchLine));
            return rotation.appMatches.continueAfterMatch(rotation.countAds, log) ? FeedStep::AnotherRun
                                                                                   : FeedStep::Nothing;
        }
        picked = true;
    }
    // An id missing from the feed has still used up its turn, so the next run goes on to the one
    // after it.
    if (!picked) return FeedStep::Nothing;
    // Only a game that can be shown ends the chain of matches, so the bound counts matches since
    // the last usable pick.
    rotation.appMatches.reset();
    return FeedStep::Picture;
}

}  // namespace ads
