/*
 * Drives the PromoIcon2 component through a feed served on loopback and checks what the player
 * would see: whether the icon is visible, has a picture and opens the right link. The fixture
 * writes or removes the feed, builds a new world on the host and loads a one-icon scene; each test
 * then steps frames and reads the icon, the log and the host's request list. Frame counts matter,
 * because the feed and then the picture arrive in later frames. The host and the list of opened
 * links outlive each world, so they add up over several starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PromoFeedHost.h"
#include "ads/promo/CrossPromo.h"
#include "ads/promo/PromoIcon2.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/RawImage.h"
#include "support/TestWorld.h"

namespace {

using ads::PromoIcon2;
using promo_testing::FeedGame;

// The icon feed on every platform but iOS.
const std::string FeedPath = "/pelmar_icon1.xml";

class PromoIcon2Test : public ::testing::Test {
protected:
    void start(const std::vector<std::string>& counts, const std::vector<FeedGame>& games) {
        start(host.feed(counts, games));
    }
    // A new process with the feed `body` served (none: a 404) and the icon's screen loaded.
    void start(const std::string& body) {
        // A feed left by an earlier start must be removed, or the host would go on serving it in
        // place of the 404.
        if (body.empty()) host.remove(FeedPath);
        else host.write(FeedPath, body);
        // The old world is destroyed before the new one is built, so the two never exist side by
        // side.
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        promo_testing::useFeedHost(*world, host, &opened);
        world->writeScene("Menu", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "Icon", "components": [ { "type": "RawImage" }, { "type": "CanvasGroup" },
                { "type": "PromoIcon2", "promoImage": { "path": "Canvas/Icon" } } ] } ] } ] })");
        ASSERT_TRUE(world->scenes().loadNow("Menu")) << world->logText();
    }

    PromoIcon2& icon() { return *world->findComponent<PromoIcon2>(); }
    platform::SceneObject& iconObject() { return *world->find("Canvas/Icon"); }
    float alpha() { return iconObject().getComponent<platform::CanvasGroup>()->alpha(); }
    bool hasPicture() { return iconObject().getComponent<platform::RawImage>()->texture != nullptr; }

    // The world keeps a pointer to `opened` and the address of `host`. Members are destroyed in
    // reverse order, so `world` stays last and goes first.
    promo_testing::FeedHost host;
    std::vector<std::string> opened;
    std::unique_ptr<testing_support::TestWorld> world;
};

const std::vector<FeedGame> ThreeGames = {{"1", "A"}, {"2", "B"}, {"3", "C"}};

TEST_F(PromoIcon2Test, HiddenUntilThePictureArrivesAndEachTapMovesOn) {
    start({"3"}, ThreeGames);
    std::vector<std::string> pictures;
    for (int tap = 0; tap < 4; ++tap) {
        // The first round shows the game the scene starts with; the other three tap, which opens
        // the link of the game on show and moves on. Four shows and three taps follow.
        if (tap == 0) world->step();
        else icon().goPromoGame();
        EXPECT_EQ(alpha(), 0) << "tap " << tap;
        world->step();
        EXPECT_EQ(alpha(), 0) << "tap " << tap << ": the picture is not in yet";
        // The picture's address is known only once the feed is in, so the icon has to stay hidden
        // through both downloads.
        world->step(2);
        EXPECT_EQ(alpha(), 1) << "tap " << tap;
        EXPECT_TRUE(hasPicture());
    }
    // Four shows over three games run A, B, C, A, so A is logged twice and the turn ends at 1.
    EXPECT_EQ(world->count("starting thumb setting : " + host.pictureUrl("A")), 2);
    EXPECT_EQ(world->count("starting thumb setting : " + host.pictureUrl("B")), 1);
    EXPECT_EQ(world->count("starting thumb setting : " + host.pictureUrl("C")), 1);
    EXPECT_EQ(opened, (std::vector<std::string>{host.storeLink({"1", "A"}), host.storeLink({"2", "B"}),
                                                host.storeLink({"3", "C"})}));
    EXPECT_EQ(PromoIcon2::pickGame, 1);
    EXPECT_EQ(ads::CrossPromo::pickGame, 0) << "the icon keeps its own turn";
}

TEST_F(PromoIcon2Test, TheRunningAppIsNeverShownAndAnAllSelfFeedStops) {
    start({"3"}, {{"1", "Self", true}, {"2", "B"}, {"3", "Self", true}});
    world->step(5);
    // The first game is the running app, so it is passed over once and B takes its place.
    EXPECT_EQ(world->count("tavren icon name matched"), 1);
    EXPECT_EQ(host.requests("/img/B.png"), 1);
    EXPECT_EQ(alpha(), 1);

    host.write(FeedPath, host.feed({"1"}, {{"1", "Self", true}}));
    icon().goPromoGame();
    world->step(10);
    EXPECT_EQ(world->count("tavren icon name matched"), 2);
    EXPECT_EQ(world->count("every game in the rotation is this app"), 1);
    // One request for each try: the skipped game, then B, then the app again after the tap. Ten
    // frames without a fourth show that the retries have stopped.
    EXPECT_EQ(host.requests(FeedPath), 3);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(PromoIcon2Test, FailuresLeaveTheIconHidden) {
    const auto feedWithPicture = [this](const std::string& picture) {
        return "<games><game id=\"1\"><promoText>A</promoText><thumbURL>" + host.url(picture) +
               "</thumbURL><Link>x</Link></game></games>";
    };
    // "/none.png" lies outside "/img/", so the host has no picture to fall back on. The last case
    // uses the feed's own address as the picture: the download succeeds but the bytes are XML.
    const struct {
        const char* name;
        std::string body;
        std::string logged;
    } cases[] = {
        {"feed 404", "", "] error: Tavren icon ERROR: "},
        {"malformed feed", "<games><count id=\"3\">", "] error: PromoIcon2.routine"},
        {"game id not a number", "<games><game id=\"one\"/></games>", "] error: PromoIcon2.routine"},
        {"game without a Link", "<games><game id=\"1\"><promoText/><thumbURL/></game></games>",
         "] error: PromoIcon2.routine"},
        {"picture 404", feedWithPicture("/none.png"), "] error: promotion picture: " + host.url("/none.png") + ": "},
        {"picture not an image", feedWithPicture(FeedPath), "] error: promotion picture: " + host.url(FeedPath) + ": "},
    };
    for (const auto& example : cases) {
        start(example.body);
        world->step(5);
        // Each start makes a new world with its own log, so exactly one line is expected even
        // where cases share a message; a second would mean the failure was repeated.
        EXPECT_EQ(world->count(example.logged), 1) << example.name << "\n" << world->logText();
        EXPECT_EQ(alpha(), 0) << example.name;
        EXPECT_FALSE(hasPicture()) << example.name;
    }
}

}  // namespace
