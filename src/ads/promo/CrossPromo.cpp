/*
 * Runs the cross-promotion panel as a cycle of feed runs. loadPromoFeed finds the canvas, hides
 * the panel and fetches the feed; ProcessGames then picks a game and starts setThumb for title and
 * picture, or another feed run when the pick is the running app. showTavrenAds reveals the panel
 * once the picture request is done, and closing it starts the next run, so the following game is
 * prepared while the panel is hidden. The picked id is static, so all instances advance one
 * rotation.
 */
#include "ads/promo/CrossPromo.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/services/image/Texture.h"
#include "platform/services/net/Http.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/CanvasGroup.h"

namespace ads {

// Starting at 0 makes the first run pick id 1.
double CrossPromo::pickGame = 0;

namespace {

constexpr std::string_view FeedPath = "/tavrenstudioads/ts_android_interstitial.xml";

}  // namespace

// The second and third URL copy the first, which works because members are initialised in
// declaration order; crossPromoXMLUrlIOS must stay declared before the other two.
CrossPromo::CrossPromo()
    : crossPromoXMLUrlIOS(defaultFeedUrl(FeedPath)),
      crossPromoXMLUrlWeb(crossPromoXMLUrlIOS),
      crossPromoXMLUrlAndroid(crossPromoXMLUrlIOS) {}

void CrossPromo::onFirstFrame() { startRoutine(loadPromoFeed()); }

void CrossPromo::requestTavrenAds() { startRoutine(loadPromoFeed()); }

void CrossPromo::showTavrenAds() {
    // Until a feed has been read this returns without a log line.
    if (!network) return;
    if (!thumbRequest || !thumbRequest->isDone()) {
        log().info("no ads available");
        return;
    }
    platform::RawImage& picture = imgPromo512.require();
    thisCanv->setEnabled(true);
    // A failed download still shows the panel, only without a picture; setThumb reported it.
    picture.texture = pictureOf(*thumbRequest, nullptr);
    ownCanvasGroup(*this).setAlpha(1);
}

void CrossPromo::goPromoGame() {
    device().openURL(link);
    // Closing also starts a feed run, so following the link moves the rotation on just as a plain
    // close does.
    closePromoGame();
}

void CrossPromo::closePromoGame() {
    ownCanvasGroup(*this).setAlpha(0);
    thisCanv->setEnabled(false);
    startRoutine(loadPromoFeed());
}

platform::Routine CrossPromo::loadPromoFeed() {
    const platform::Transform* parent = sceneObject().transform().parent();
    thisCanv = parent ? parent->sceneObject().getComponent<platform::Canvas>() : nullptr;
    if (!txtTitle)
        if (platform::SceneObject* title = engine().find("_t8t_title")) txtTitle = title->getComponent<platform::Text>();
    if (!imgPromo512)
        if (platform::SceneObject* image = engine().find("_promo512"))
            imgPromo512 = image->getComponent<platform::RawImage>();
    // Needs thisCanv, so it has to follow the lookup above.
    bringToFront();
    thisCanv->setEnabled(false);
    ownCanvasGroup(*this).setAlpha(0);

    const auto request = requestFeed(engine(), crossPromoXMLUrlAndroid, crossPromoXMLUrlIOS, crossPromoXMLUrlWeb);
    co_await platform::untilDone(request);
    // Nothing lowers the flag again, so a later failed run leaves showTavrenAds working with the
    // last picture request.
    if (readFeed(*this, *request, "Tavren Interstitial ERROR: ")) network = true;
}

// Every canvas on an active object counts, disabled ones and the panel's own included, in
// hierarchy order; each run lifts the panel above them all again.
void CrossPromo::bringToFront() {
    platform::Canvas& own = thisCanv.require();
    // The own canvas, when active, always passes the test and rises by one. With it at 2 and
    // another at 5, the result is 6 if it is met first (2, 3, 6) and 7 if it is met last (2, 6,
    // 7).
    engine().forEachObject([&own](platform::SceneObject& object) {
        if (object.activeInHierarchy())
            for (const platform::Canvas* canvas : object.getComponents<platform::Canvas>())
                if (canvas->sortingOrder >= own.sortingOrder) own.sortingOrder = canvas->sortingOrder + 1;
        return true;
    });
}

void CrossPromo::ProcessGamesCount(const platform::XmlNodeList& nodes) { readGamesCount(nodes, countAds); }

void CrossPromo::ProcessGames(const platform::XmlNodeList& nodes) {
    // The pick writes the text, picture URL and link straight into this object's members, which
    // setThumb and goPromoGame read afterwards.
    switch (pickNextGame(nodes, {pickGame, countAds, appMatches}, {promoText, thumbURL, link},
                         device().packageIdentifier(), log(), "name matched intersitial")) {
        case FeedStep::Picture: startRoutine(setThumb()); break;
        case FeedStep::AnotherRun: startRoutine(loadPromoFeed()); break;
        case FeedStep::Nothing: break;
    }
}

platform::Routine CrossPromo::setThumb() {
    // The local copy keeps this routine on its own request if another run replaces thumbRequest
    // during the wait.
    const auto request = thumbRequest = system<platform::Http>().get(thumbURL);
    txtTitle->text = promoText;
    co_await platform::untilDone(request);
    // The result is dropped; the call is there to log a failed download or an unreadable picture
    // once.
    pictureOf(*request, &log());
}

void CrossPromo::describe(platform::TypeBuilder<CrossPromo>& type) {
    type.classState([] { pickGame = 0; })
        .field("crossPromoXMLUrlIOS", &CrossPromo::crossPromoXMLUrlIOS)
        .field("crossPromoXMLUrlWeb", &CrossPromo::crossPromoXMLUrlWeb)
        .field("crossPromoXMLUrlAndroid", &CrossPromo::crossPromoXMLUrlAndroid)
        .field("txtTitle", &CrossPromo::txtTitle)
        .field("imgPromo512", &CrossPromo::imgPromo512)
        .method("requestTavrenAds", &CrossPromo::requestTavrenAds)
        .method("showTavrenAds", &CrossPromo::showTavrenAds)
        .method("goPromoGame", &CrossPromo::goPromoGame)
        .method("closePromoGame", &CrossPromo::closePromoGame);
}

}  // namespace ads
