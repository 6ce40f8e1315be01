#pragma once

#include <string>
#include <string_view>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"
#include "platform/services/xml/XmlNode.h"

namespace platform {
class HttpRequest;
}

namespace ads {

// Reads the studio's ad-settings file once per behaviour and publishes whether ads are on for
// this game. One instance survives scene loads; later ones remove their own object. Nothing
// in the game acts on the answer yet.
class TavrenServerAds : public platform::Behaviour {
    template <class Reader>
    friend bool readFeed(Reader& reader, const platform::HttpRequest& request, std::string_view errorPrefix);

public:
    TavrenServerAds();

    bool adsEnabling = false;

    // The game id the walk through the file expects next; it counts up to the file's count
    // and stays there, for the whole process.
    static double pickGame;
    static platform::Handle<TavrenServerAds> _instance;
    static TavrenServerAds* Instance();

    void onCreate() override;
    void onFirstFrame() override;

    static void describe(platform::TypeBuilder<TavrenServerAds>& type);

private:
    platform::Routine fetchSettings();
    void ProcessGamesCount(const platform::XmlNodeList& nodes);
    void ProcessGames(const platform::XmlNodeList& nodes);

    std::string promoText;
    std::string adsValue;
    std::string crossPromoXMLUrlIOS;
    std::string crossPromoXMLUrlWeb;
    std::string crossPromoXMLUrlAndroid;
    int countAds = 3;
};

}  // namespace ads
