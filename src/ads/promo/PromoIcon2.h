#pragma once

#include <string>

#include "ads/promo/PromoFeed.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/services/xml/XmlNode.h"

namespace ads {

// A tappable icon for one of the studio's games, taken in turn from the icon feed (never the
// running app). It stays hidden (canvas group alpha 0) from each feed run until the game's
// picture has arrived. Its own object carries that canvas group.
class PromoIcon2 : public platform::Behaviour {
    template <class Reader>
    friend bool readFeed(Reader& reader, const platform::HttpRequest& request, std::string_view errorPrefix);

public:
    PromoIcon2();

    platform::Handle<platform::RawImage> promoImage;

    // The id the last feed run picked, shared by every PromoIcon2 (not with CrossPromo) for the
    // whole process.
    static double pickGame;

    // The icon's click handler: opens the game's store page and moves on to the next game.
    void goPromoGame();

    void onFirstFrame() override;

    static void describe(platform::TypeBuilder<PromoIcon2>& type);

private:
    platform::Routine loadPromoFeed();
    void ProcessGamesCount(const platform::XmlNodeList& nodes);
    void ProcessGames(const platform::XmlNodeList& nodes);
    platform::Routine setThumb();

    std::string promoText;
    std::string thumbURL;
    std::string link;
    std::string crossPromoXMLUrlIOS;
    std::string crossPromoXMLUrlWeb;
    std::string crossPromoXMLUrlAndroid;
    int countAds = 3;
    AppMatchChain appMatches;
};

}  // namespace ads
