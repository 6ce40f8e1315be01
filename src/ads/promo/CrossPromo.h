#pragma once

#include <memory>
#include <string>

#include "ads/promo/PromoFeed.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/services/net/HttpRequest.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/xml/XmlNode.h"

namespace ads {

// The studio's own full-screen promotion of its other games. Each feed run hides the panel,
// fetches the feed, picks the next game of the rotation (never the running app) and prepares
// its picture and title; showTavrenAds shows them once the picture has arrived.
// Sits on a child of its own canvas; its object carries the canvas group that shows the panel.
class CrossPromo : public platform::Behaviour {
    template <class Reader>
    friend bool readFeed(Reader& reader, const platform::HttpRequest& request, std::string_view errorPrefix);

public:
    CrossPromo();

    // All three start as the interstitial feed on the "feeds.host" setting.
    std::string crossPromoXMLUrlIOS;
    std::string crossPromoXMLUrlWeb;
    std::string crossPromoXMLUrlAndroid;
    // Looked up as "_t8t_title" and "_promo512" by each feed run when not set.
    platform::Handle<platform::Text> txtTitle;
    platform::Handle<platform::RawImage> imgPromo512;

    // The id the last feed run picked, shared by every CrossPromo for the whole process.
    static double pickGame;

    void requestTavrenAds();
    // Shows the panel if a picture is ready; otherwise logs "no ads available" (once a feed
    // has been processed) and shows nothing.
    void showTavrenAds();
    void goPromoGame();
    void closePromoGame();

    void onFirstFrame() override;

    static void describe(platform::TypeBuilder<CrossPromo>& type);

private:
    platform::Routine loadPromoFeed();
    void ProcessGamesCount(const platform::XmlNodeList& nodes);
    void ProcessGames(const platform::XmlNodeList& nodes);
    platform::Routine setThumb();
    void bringToFront();

    std::string promoText;
    std::string thumbURL;
    std::string link;
    std::shared_ptr<platform::HttpRequest> thumbRequest;
    platform::Handle<platform::Canvas> thisCanv;
    bool network = false;
    int countAds = 3;
    AppMatchChain appMatches;
};

}  // namespace ads
