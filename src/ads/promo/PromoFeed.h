#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Log.h"
#include "platform/services/image/Texture.h"
#include "platform/services/net/HttpRequest.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/services/xml/XmlDocument.h"
#include "platform/services/xml/XmlNode.h"

namespace platform {
class Engine;
}

namespace ads {

// Rules of the studio's promotion feed shared by the interstitial and the icon:
//   <games><count id="N"/><game id="1"><promoText/><thumbURL/><Link/></game>...</games>
// Every XmlError thrown here abandons the caller's feed run; the engine logs it.

// The default address of a feed file: the "feeds.host" setting followed by `path`.
std::string defaultFeedUrl(std::string_view path);

// The download of the feed at the running platform's address, started.
std::shared_ptr<platform::HttpRequest> requestFeed(platform::Engine& engine, const std::string& android,
                                                   const std::string& ios, const std::string& web);

// The feed a finished download holds; none after a failed download, logged as `errorPrefix`
// followed by the error. Throws XmlError for a body that is not well-formed XML.
std::optional<platform::XmlDocument> feedOf(const platform::HttpRequest& request, platform::Log& log,
                                            std::string_view errorPrefix);

// A feed run's end, the same for every reader of the studio's feeds: the "games/count" nodes of
// a finished download go to the reader's ProcessGamesCount, then the "games/game" nodes to its
// ProcessGames. False after a failed download (see feedOf). Readers keep those two private and
// befriend this.
template <class Reader>
bool readFeed(Reader& reader, const platform::HttpRequest& request, std::string_view errorPrefix) {
    const auto feed = feedOf(request, reader.log(), errorPrefix);
    if (!feed) return false;
    reader.ProcessGamesCount(feed->selectNodes("games/count"));
    reader.ProcessGames(feed->selectNodes("games/game"));
    return true;
}

// The canvas group on the behaviour's own object, whose alpha shows or hides the promotion.
// Throws MissingReference when the object has none.
platform::CanvasGroup& ownCanvasGroup(const platform::Behaviour& behaviour);

// Each "games/count" node sets countAds in turn, so a later bad node keeps the earlier value.
void readGamesCount(const platform::XmlNodeList& nodes, int& countAds);

// The picked game's lines go straight into the behaviour's fields, in this order, so a game
// that lacks a later child keeps what was read before it.
struct PromoGameFields {
    std::string& promoText;
    std::string& thumbURL;
    std::string& link;
};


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

// A promotion's rotation, in its own fields: the id last picked (shared by the promotion's
// class), the feed's count and the chain of runs that met the running app.
struct PromoRotation {
    double& pickGame;
    int countAds;
    AppMatchChain& appMatches;
};

// What a feed run's games lead to.
enum class FeedStep { Nothing, Picture, AnotherRun };

// The rotation moves on one id (1 ... countAds, then 1 again) and every game with that id is
// read into `fields`, the later winning, stopping at the first that is the running app (its
// store link holds the package identifier). Another game: its picture is next, one however
// often the feed repeats the id. The running app: `matchLine` is logged and another run
// follows, until a whole rotation has matched.
FeedStep pickNextGame(const platform::XmlNodeList& games, PromoRotation rotation, PromoGameFields fields,
                      const std::string& packageIdentifier, platform::Log& log, std::string_view matchLine);

}  // namespace ads
