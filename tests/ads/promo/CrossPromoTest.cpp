/*
 * Tests the cross-promotion panel against a local feed host. A run fetches the feed, picks the
 * game whose turn it is, puts up its title and then downloads its picture; the first frame of a
 * scene starts a run, and later ones come from a request or from closing the panel. The turn is
 * class-wide state, so it survives a scene change and is cleared by restart(). Tests serve a feed,
 * step the frames a run needs and then compare titles, log lines, opened links and the requests
 * the host has counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PromoFeedHost.h"
#include "ads/promo/CrossPromo.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using ads::CrossPromo;
using promo_testing::FeedGame;
using testing::HasSubstr;

// serve() writes the feed here, and the tests count the requests for this path to see how many
// runs were made.
const std::string FeedPath = "/tavrenstudioads/ts_android_interstitial.xml";
// From the first frame, whose run starts after input: the feed is in after the second frame, the
// picture after the third. A run started between frames is a frame ahead.
constexpr int FeedFrames = 2;
constexpr int RunFrames = 3;

// The panel as the promotion template lays it out, beside a game canvas at sorting order 7.
const char* const PromoScene = R"({ "objects": [
    { "name": "Hud", "components": [ { "type": "Canvas", "sortingOrder": 7 } ] },
    { "name": "Promo", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Panel", "components": [ { "type": "CanvasGroup" }, { "type": "CrossPromo" } ], "children": [
            { "name": "_t8t_title", "components": [ { "type": "Text" } ] },
            { "name": "_promo512", "components": [ { "type": "RawImage" } ] } ] } ] } ] })";

// Keeps one host for the whole test while restart() swaps the world, so what has been served stays
// served across restarts.
class CrossPromoTest : public ::testing::Test {
protected:
    // No frame has run yet after this, so a test can still serve its feed before the first step
    // without another restart().
    CrossPromoTest() { restart(); }

    // A new process: class-wide state reset, the scene loaded; its first frame starts a run.
    void restart() {
        // Destroys the old world before the new one is built. The assignment alone would construct
        // the new world while the old one still existed.
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        // Comes before the scene is loaded, so the run started by the first frame already goes to
        // the test's host.
        promo_testing::useFeedHost(*world, host, &opened);
        world->writeScene("Promo", PromoScene);
        ASSERT_TRUE(world->scenes().loadNow("Promo")) << world->logText();
    }
    // `counts` may be empty, for a feed without a count, or hold several.
    void serve(const std::vector<std::string>& counts, const std::vector<FeedGame>& games) {
        host.write(FeedPath, host.feed(counts, games));
    }

    CrossPromo& promo() { return *world->findComponent<CrossPromo>(); }
    platform::SceneObject& object(const char* path) { return *world->find(path); }
    std::string title() { return object("_t8t_title").getComponent<platform::Text>()->text; }
    const platform::Texture* picture() { return object("_promo512").getComponent<platform::RawImage>()->texture.get(); }
    platform::Canvas& canvas(const char* path) { return *object(path).getComponent<platform::Canvas>(); }
    // Both conditions are needed: the canvas must be enabled and the group fully opaque. The
    // objects themselves are reached through find(), so they stay active while the panel is
    // hidden.
    bool shown() {
        return canvas("Promo").enabled() && object("Promo/Panel").getComponent<platform::CanvasGroup>()->alpha() == 1;
    }
    // The titles that `runs` feed runs put up, the first started by the scene's first frame.
    std::vector<std::string> titlesOfRuns(int runs) {
        std::vector<std::string> titles;
        for (int run = 0; run < runs; ++run) {
            // Run 0 is skipped because the scene's first frame starts it by itself.
            if (run > 0) promo().requestTavrenAds();
            world->step(RunFrames);
            titles.push_back(title());
        }
        return titles;
    }

    // The world is declared last and so destroyed first, as it was given the host and the address
    // of `opened`.
    promo_testing::FeedHost host;
    std::vector<std::string> opened;
    std::unique_ptr<testing_support::TestWorld> world;
};

// The ids are what the turn is matched against: turn 1 takes "A", turn 2 "B", turn 3 "C".
const std::vector<FeedGame> ThreeGames = {{"1", "A"}, {"2", "B"}, {"3", "C"}};

TEST_F(CrossPromoTest, RunsTakeTheGamesInTurnAndTheTurnOutlivesTheBehaviour) {
    serve({"3"}, ThreeGames);
    EXPECT_EQ(titlesOfRuns(4), (std::vector<std::string>{"A", "B", "C", "A"}));

    // Loads the scene anew in the same world, so there is a new behaviour but no new process. Four
    // runs ended on A with turn 1, and the fifth run therefore brings B with turn 2.
    world->writeScene("Promo", PromoScene);
    ASSERT_TRUE(world->scenes().loadNow("Promo"));
    world->step(RunFrames);
    EXPECT_EQ(title(), "B");
    EXPECT_EQ(CrossPromo::pickGame, 2);
}

TEST_F(CrossPromoTest, TheLastCountReadBoundsTheRotation) {
    // Zero and negative counts behave like 1, and a feed without any count rotates over three
    // games. With 5 and then 2, the 2 holds, so the third run is back at A.
    const struct {
        const char* name;
        std::vector<std::string> counts;
        std::vector<std::string> titles;
    } cases[] = {
        {"one", {"1"}, {"A", "A", "A"}},
        {"zero", {"0"}, {"A", "A", "A"}},
        {"negative", {"-1"}, {"A", "A", "A"}},
        {"none: three", {}, {"A", "B", "C", "A"}},
        {"the last of two", {"5", "2"}, {"A", "B", "A"}},
    };
    for (const auto& example : cases) {
        serve(example.counts, ThreeGames);
        restart();
        EXPECT_EQ(titlesOfRuns(static_cast<int>(example.titles.size())), example.titles) << example.name;
    }

    serve({"2"}, ThreeGames);
    restart();
    world->step(RunFrames);
    serve({}, ThreeGames);
    // The first A is left from the run before the feed changed, since titlesOfRuns() requests
    // nothing for its first entry. The next two runs read the feed without a count and still wrap
    // after B.
    EXPECT_EQ(titlesOfRuns(3), (std::vector<std::string>{"A", "B", "A"})) << "a feed without a count keeps 2";
}

TEST_F(CrossPromoTest, TheRunningAppIsSkippedForTheNextGame) {
    // The third field marks the entry as the running app itself.
    serve({"3"}, {{"1", "A"}, {"2", "Self", true}, {"3", "C"}});
    restart();
    world->step(RunFrames);
    promo().requestTavrenAds();
    world->step(FeedFrames);
    EXPECT_EQ(world->count("name matched intersitial"), 1);
    // The match is found before any picture is fetched, and the next run starts without a request
    // from the test.
    EXPECT_EQ(host.requests("/img/Self.png"), 0);
    world->step(RunFrames);
    EXPECT_EQ(title(), "C");
    promo().showTavrenAds();
    EXPECT_TRUE(shown());
    // One request for A, one for the run that met the app itself, and one for the run that went on
    // to C.
    EXPECT_EQ(host.requests(FeedPath), 3);
}

TEST_F(CrossPromoTest, ThePanelShowsOnlyOnceThePictureHasArrived) {
    serve({"3"}, ThreeGames);
    restart();
    // One frame starts the run, but the feed is not in until the second.
    world->step();
    promo().showTavrenAds();
    EXPECT_FALSE(world->logged("no ads available")) << "nothing before the first feed";

    world->step(FeedFrames - 1);
    EXPECT_EQ(title(), "A") << "the title comes before the picture";
    // Between feed and picture a show is refused with a log line, unlike the silent refusal before
    // the feed.
    promo().showTavrenAds();
    EXPECT_EQ(world->count("no ads available"), 1);
    EXPECT_FALSE(shown());

    // The third frame brings the picture, and with it the panel may show.
    world->step();
    promo().showTavrenAds();
    EXPECT_TRUE(shown());
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->width(), 128);
    EXPECT_THAT(world->errors(), testing::IsEmpty());
}

TEST_F(CrossPromoTest, ClosingHidesAtOnceAndPreparesTheNextGame) {
    serve({"3"}, ThreeGames);
    restart();
    world->step(RunFrames);
    promo().showTavrenAds();
    const platform::Texture* first = picture();

    // Closing also starts the next run, and since this happens between frames, its feed is in
    // after FeedFrames.
    promo().closePromoGame();
    EXPECT_FALSE(shown());
    promo().showTavrenAds();
    EXPECT_TRUE(shown()) << "before the next feed arrives the closed game shows again";
    world->step(FeedFrames);
    EXPECT_EQ(title(), "B");
    EXPECT_EQ(picture(), first) << "the picture changes only at the next show";
    world->step();
    // The picture of B has arrived by now, but it replaces the old one only through this show.
    promo().showTavrenAds();
    EXPECT_NE(picture(), first);

    // Opens the store link of the game on show, hides the panel and prepares the next game, as
    // closing does.
    promo().goPromoGame();
    EXPECT_EQ(opened, std::vector<std::string>{host.storeLink({"2", "B"})});
    EXPECT_FALSE(shown());
    world->step(RunFrames);
    EXPECT_EQ(title(), "C");
}

TEST_F(CrossPromoTest, EveryRunBringsThePanelAboveEveryCanvas) {
    serve({"3"}, ThreeGames);
    restart();
    world->step(RunFrames);
    EXPECT_GT(canvas("Promo").sortingOrder, 7);
    canvas("Hud").sortingOrder = 40;
    // A disabled canvas still counts when the highest order is sought.
    canvas("Hud").setEnabled(false);
    promo().requestTavrenAds();
    // No step comes before this check: the request itself raises the canvas.
    EXPECT_GT(canvas("Promo").sortingOrder, 40);
}

TEST_F(CrossPromoTest, OfGamesSharingThePickedIdTheLaterWinsWithOnePictureDownload) {
    std::vector<FeedGame> games = {{"1", "Early"}, {"2", "B"}};
    // With 502 entries sharing id 1, a download started on every match would show up in the
    // requests for Early and Copy.
    for (int copy = 0; copy < 500; ++copy) games.push_back({"1", "Copy"});
    games.push_back({"1", "Late"});
    serve({"3"}, games);
    restart();
    world->step(RunFrames);
    EXPECT_EQ(title(), "Late");
    EXPECT_EQ(host.requests("/img/Early.png") + host.requests("/img/Copy.png"), 0);
    EXPECT_EQ(host.requests("/img/Late.png"), 1);
    promo().showTavrenAds();
    ASSERT_TRUE(shown());
    EXPECT_NE(picture(), nullptr);
}

TEST_F(CrossPromoTest, EveryPictureFailureIsOneErrorLineWithTheAddressAndTheCause) {
    std::string huge = "\x89PNG\r\n\x1a\n";
    // The length is given because the data contains zero bytes, at which a plain literal would
    // end.
    huge += std::string("\0\0\0\x0dIHDR\0\0\x4a\x38\0\0\x4a\x38\x08\x06\0\0\0", 21);
    host.write("/img/Huge.png", huge);
    host.write("/img/Corrupt.png", "<html>not here</html>");
    // The name ends in .png but the content is a PGM header, so the refusal rests on the content.
    host.write("/img/Deep.png", "P5\n4096 4096\n65535\n");
    const struct {
        std::string picture;
        // A part of the expected message; "imed out" leaves open whether the first letter is a
        // capital.
        const char* cause;
    } cases[] = {
        {host.url("/slow/A.png"), "imed out"},
        {host.url("/none.png"), "404"},
        {"ftp://127.0.0.1/A.png", "only http and https"},
        {host.url("/img/Corrupt.png"), "not a picture"},
        {host.url("/img/Huge.png"), "too large: 19000 x 19000 pixels"},
        {host.url("/img/Deep.png"), "only PNG and JPEG"},
    };
    for (const auto& example : cases) {
        host.write(FeedPath, "<games><game id=\"1\"><promoText>A</promoText><thumbURL>" + example.picture +
                                 "</thumbURL><Link>x</Link></game></games>");
        restart();
        // Each restart brings a new world with its own Http, so the options are set again, before
        // the first frame starts the run.
        world->system<platform::Http>().setOptions({5, 0.2, 1 << 20, 4096});
        world->step(RunFrames);
        ASSERT_EQ(world->errors().size(), 1u) << example.picture << "\n" << world->logText();
        EXPECT_THAT(world->errors()[0], HasSubstr("error: promotion picture: " + example.picture + ": "));
        EXPECT_THAT(world->errors()[0], HasSubstr(example.cause));
        // A failed picture still completes the run: the panel shows with an empty picture, and
        // showing adds no second error.
        promo().showTavrenAds();
        EXPECT_TRUE(shown()) << example.picture << ": the panel shows without a picture";
        EXPECT_EQ(picture(), nullptr);
        EXPECT_EQ(world->errors().size(), 1u) << "reported once";
    }
}

TEST_F(CrossPromoTest, AFeedWithoutThePickedGameLeavesNothingToShow) {
    // The first turn looks for id 1 and the feed offers just 7. The feed counts as processed, so a
    // show logs that there is nothing, without an error.
    serve({"3"}, {{"7", "Stray"}});
    restart();
    world->step(RunFrames);
    promo().showTavrenAds();
    EXPECT_EQ(world->count("no ads available"), 1);
    EXPECT_EQ(host.requests("/img/Stray.png"), 0);
    EXPECT_THAT(world->errors(), testing::IsEmpty());
}

TEST_F(CrossPromoTest, ABadFeedAbandonsTheRunAndLeavesThePromotionNotReady) {
    const struct {
        const char* name;
        const char* body;  // nullptr: not served, a 404
        const char* logged;
        // The turn after the failure: 0 when the run stops before picking a game, as with a 404 or
        // a bad count, and 1 when it fails on the games themselves.
        double pick;
    } cases[] = {
        {"404", nullptr, "] error: Tavren Interstitial ERROR: ", 0},
        {"malformed", "<games><game id=\"1\">", "] error: CrossPromo.routine", 0},
        {"count id not a number", "<games><count id=\"three\"/></games>", "] error: CrossPromo.routine", 0},
        {"game id out of range", "<games><game id=\"40000\"/></games>", "] error: CrossPromo.routine", 1},
        {"game without an id", "<games><game/></games>", "] error: CrossPromo.routine", 1},
        {"game without a Link", "<games><game id=\"1\"><promoText>A</promoText><thumbURL>u</thumbURL></game></games>",
         "] error: CrossPromo.routine", 1},
    };
    for (const auto& example : cases) {
        if (example.body) host.write(FeedPath, example.body);
        else host.remove(FeedPath);
        restart();
        world->step(RunFrames);
        EXPECT_EQ(world->count(example.logged), 1) << example.name << "\n" << world->logText();
        EXPECT_EQ(CrossPromo::pickGame, example.pick) << example.name;
        promo().showTavrenAds();
        // An abandoned run refuses the show silently; the log line would mean that a feed had been
        // processed to its end.
        EXPECT_EQ(world->count("no ads available"), 0) << example.name << ": not ready";
        EXPECT_EQ(title(), "") << example.name;
    }
}

TEST_F(CrossPromoTest, AFeedOfOnlyTheRunningAppStopsAfterAFullRotation) {
    serve({"3"}, {{"1", "Self", true}, {"2", "Self", true}, {"3", "Self", true}});
    restart();
    // Twenty frames leave room for far more than three runs, so the request count shows that the
    // chain stops by itself after one rotation.
    world->step(20);
    EXPECT_EQ(host.requests(FeedPath), 3);
    EXPECT_EQ(world->count("name matched intersitial"), 3);
    EXPECT_EQ(world->count("every game in the rotation is this app"), 1);
    promo().showTavrenAds();
    EXPECT_EQ(world->count("no ads available"), 1) << "the runs still processed a feed";

    promo().requestTavrenAds();
    world->step(20);
    EXPECT_EQ(host.requests(FeedPath), 6) << "a request starts a new chain";
}

}  // namespace
