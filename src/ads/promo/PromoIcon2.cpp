/*
 * Keeps the icon going round a cycle of feed run, pick, picture and tap. The first frame and each
 * tap start loadPromoFeed, which hides the icon, waits for the feed and passes its nodes through
 * readFeed to ProcessGamesCount and then ProcessGames, so the pick wraps at the count just read. A
 * picked game leads to setThumb, which shows the icon again. After a failed download nothing more
 * is started and the alpha stays 0.
 */
#include "ads/promo/PromoIcon2.h"

#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/services/net/Http.h"
#include "platform/core/scene/FieldCodec.h"

namespace ads {

double PromoIcon2::pickGame = 0;

// Members are initialised in the header's order, so crossPromoXMLUrlWeb must stay declared before
// crossPromoXMLUrlAndroid, which copies it.
PromoIcon2::PromoIcon2()
    : crossPromoXMLUrlIOS(defaultFeedUrl("/tavrenstudioads/ts_ios_icon2.xml")),
      crossPromoXMLUrlWeb(defaultFeedUrl("/pelmar_icon1.xml")),
      crossPromoXMLUrlAndroid(crossPromoXMLUrlWeb) {}

void PromoIcon2::onFirstFrame() { startRoutine(loadPromoFeed()); }

void PromoIcon2::goPromoGame() {
    // Opened before the new run starts, because that run's ProcessGames overwrites link.
    device().openURL(link);
    startRoutine(loadPromoFeed());
}

platform::Routine PromoIcon2::loadPromoFeed() {
    ownCanvasGroup(*this).setAlpha(0);
    const auto request = requestFeed(engine(), crossPromoXMLUrlAndroid, crossPromoXMLUrlIOS, crossPromoXMLUrlWeb);
    co_await platform::untilDone(request);
    readFeed(*this, *request, "Tavren icon ERROR: ");
}

void PromoIcon2::ProcessGamesCount(const platform::XmlNodeList& nodes) { readGamesCount(nodes, countAds); }

void PromoIcon2::ProcessGames(const platform::XmlNodeList& nodes) {
    switch (pickNextGame(nodes, {pickGame, countAds, appMatches}, {promoText, thumbURL, link},
                         device().packageIdentifier(), log(), "tavren icon name matched")) {
        case FeedStep::Picture:
            log().info("starting thumb setting : " + thumbURL);
            startRoutine(setThumb());
            break;
        case FeedStep::AnotherRun: startRoutine(loadPromoFeed()); break;
        case FeedStep::Nothing: break;
    }
}

platform::Routine PromoIcon2::setThumb() {
    const auto request = system<platform::Http>().get(thumbURL);
    co_await platform::untilDone(request);
    const auto picture = pictureOf(*request, &log());
    if (!picture) co_return;
    promoImage->texture = picture;
    ownCanvasGroup(*this).setAlpha(1);
}

void PromoIcon2::describe(platform::TypeBuilder<PromoIcon2>& type) {
    type.classState([] { pickGame = 0; }).field("promoImage", &PromoIcon2::promoImage).method("goPromoGame", &PromoIcon2::goPromoGame);
}

}  // namespace ads
