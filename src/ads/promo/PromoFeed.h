#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Log.h"
#include "platform/services/device/Device.h"
#include "platform/services/image/Texture.h"
#include "platform/services/net/HttpRequest.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/services/xml/XmlDocument.h"
#include "platform/services/xml/XmlNode.h"

namespace ads {

// Rules of the studio's promotion feed shared by the interstitial and the icon:
//   <games><count id="N"/><game id="1"><promoText/><thumbURL/><Link/></game>...</games>
// Every XmlError thrown here abandons the caller's feed run; the engine logs it.

// The default address of a feed file: the "feeds.host" setting followed by `path`.
std::string defaultFeedUrl(std::string_view path);

const std::string& feedUrlFor(platform::PlatformKind platform, const std::string& android, const std::string& ios,
                              const std::string& web);

// The feed a finished download holds; none after a failed download, logged as `errorPrefix`
// followed by the error. Throws XmlError for a body that is not well-formed XML.
std::optional<platform::XmlDocument> feedOf(const platform::HttpRequest& request, platform::Log& log,
                                            std::string_view errorPrefix);

// The canvas group on the behaviour's own object, whose alpha shows or hides the promotion.
// Throws MissingReference when the object has none.
platform::CanvasGroup& ownCanvasGroup(const platform::Behaviour& behaviour);

// Each "games/count" node sets countAds in turn, so a later bad node keeps the earlier value.
void readGamesCount(const platform::XmlNodeList& nodes, int& countAds);

// The next id of the rotation 1 ... countAds.
double nextPick(double pickGame, int countAds);

// The picked game's lines go straight into the behaviour's fields, in this order, so a game
// that lacks a later child keeps what was read before it.
struct PromoGameFields {
    std::string& promoText;
    std::string& thumbURL;
    std::string& link;
};

enum class PickedGame { None, Other, RunningApp };

// Reads every game whose id is `pick` into `fields`, the later winning, and stops at the first
// that is the running app (its store link holds the package identifier). However often the
// feed repeats the id, the caller downloads one picture, for the game that won.
PickedGame readPickedGame(const platform::XmlNodeList& nodes, double pick, PromoGameFields fields,
                          const std::string& packageIdentifier);

// The picture of a finished download; none after a failure, which `report`, when given, gets
// as one error line naming the address and the cause.
std::shared_ptr<const platform::Texture> pictureOf(const platform::HttpRequest& request, platform::Log* report);

// Meeting the running app starts another feed run at once. When every game of the rotation is
// the running app that chain would never end, so it stops after a full rotation of matches.
class AppMatchChain {
public:
    // After a match: true when another run may start; logs once when the chain stops.
    bool continueAfterMatch(int countAds, platform::Log& log);
    // A run that found another game.
    void reset() { matches_ = 0; }

private:
    int matches_ = 0;
};

}  // namespace ads
