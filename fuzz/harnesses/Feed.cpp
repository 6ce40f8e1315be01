#include "harnesses/Support.h"

#include "ads/promo/PromoFeed.h"
#include "platform/core/engine/Log.h"
#include "platform/services/xml/XmlDocument.h"

namespace fuzzing {

// A promotion feed as a download hands it over: parsed, its count read and a rotation of picks
// run over its games, the way the interstitial and the icon read it.
void feed(Bytes input) {
    platform::Log log;
    try {
        const auto document = platform::XmlDocument::parse(textOf(input));
        int countAds = 0;
        ads::readGamesCount(document.selectNodes("games/count"), countAds);
        const auto games = document.selectNodes("games/game");
        double pickGame = 0;
        ads::AppMatchChain matches;
        std::string promoText, thumbURL, link;
        for (int pick = 0; pick < 4; ++pick)
            ads::pickNextGame(games, {pickGame, countAds, matches}, {promoText, thumbURL, link},
                              "com.tavren.constructionsite", log, "the running app");
    } catch (const platform::XmlError&) {
    }
}

}  // namespace fuzzing
