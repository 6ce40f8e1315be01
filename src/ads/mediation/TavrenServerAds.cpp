#include "ads/mediation/TavrenServerAds.h"

#include "ads/mediation/Singleton.h"
#include "ads/promo/PromoFeed.h"
#include "platform/core/engine/Decimal.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/services/net/Http.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/xml/XmlDocument.h"

namespace ads {

namespace {

constexpr const char* SettingsFilePath = "/tavrenstudioads/ts_ios_ads_settings.xml";

}  // namespace

double TavrenServerAds::pickGame = 0;
platform::Handle<TavrenServerAds> TavrenServerAds::_instance;

// Every platform reads the same file.
TavrenServerAds::TavrenServerAds()
    : crossPromoXMLUrlIOS(defaultFeedUrl(SettingsFilePath)),
      crossPromoXMLUrlWeb(crossPromoXMLUrlIOS),
      crossPromoXMLUrlAndroid(crossPromoXMLUrlIOS) {}

TavrenServerAds* TavrenServerAds::Instance() { return adoptInstance(_instance); }

void TavrenServerAds::onCreate() {
    registerOrRemove(_instance, *this, [] {});
}

void TavrenServerAds::onFirstFrame() { startRoutine(fetchSettings()); }

// Any XmlError ends the run where it happens; the engine logs it and earlier values stay.
platform::Routine TavrenServerAds::fetchSettings() {
    const auto request = requestFeed(engine(), crossPromoXMLUrlAndroid, crossPromoXMLUrlIOS, crossPromoXMLUrlWeb);
    co_await platform::untilDone(request);
    // The line the studio's tools look for, labelled so it is not taken for the icon's.
    readFeed(*this, *request, "server ad settings: Tavren icon ERROR: ");
}

void TavrenServerAds::ProcessGamesCount(const platform::XmlNodeList& nodes) { readGamesCount(nodes, countAds); }

// The counter stops at the count rather than wrapping, so an entry is examined only when its
// id equals the counter at that moment.
void TavrenServerAds::ProcessGames(const platform::XmlNodeList& nodes) {
    for (const platform::XmlNode& node : nodes) {
        if (pickGame < countAds) pickGame += 1;
        log().info("id : " + platform::decimal(pickGame));
        if (node.int16Attribute("id") != pickGame) continue;
        promoText = node.child("bundleId").innerText();
        if (promoText.find(device().packageIdentifier()) != std::string::npos) {
            log().info("Bundle Identifier matched");
            adsValue = node.child("adsEnabled").innerText();
            adsEnabling = adsValue != "false";
            return;
        }
        log().info("finding next game id");
        log().info("game not found so enablind default ads true");
        adsEnabling = true;
    }
}

void TavrenServerAds::describe(platform::TypeBuilder<TavrenServerAds>& type) {
    type.classState([] {
            _instance.reset();
            pickGame = 0;
        })
        .field("adsEnabling", &TavrenServerAds::adsEnabling);
}

}  // namespace ads
