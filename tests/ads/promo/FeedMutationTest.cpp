// Damaged feeds, server ad settings, pictures and settings files: each is taken or refused
// with a clear line, never a crash (the sanitizer build turns any memory fault into a
// failure). Seeded, so every run is the same.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ads/promo/CrossPromo.h"
#include "ads/promo/PromoFeedHost.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/settings/Settings.h"
#include "support/GameProcess.h"
#include "support/Mutation.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace {

using testing_support::mutated;
using testing_support::nestedArrays;
using testing_support::seedOf;

// Both paths are keys into the host's file map, so they must equal the requested path exactly; one
// left unwritten is answered with a 404.
const std::string FeedPath = "/tavrenstudioads/ts_android_interstitial.xml";
const std::string ServerAdsPath = "/tavrenstudioads/ts_ios_ads_settings.xml";
const std::string XmlAlphabet = "<>/=\"' &;#xgamecountbundleIdadsEnabled";

// What one round runs: the promotion panel and the server ad settings reader on `host`.
void runRound(promo_testing::FeedHost& host, int round, int frames) {
    // A fresh world for each round keeps the errors counted below from adding up over the rounds,
    // while the host is carried over.
    testing_support::TestWorld world;
    std::vector<std::string> opened;
    promo_testing::useFeedHost(world, host, &opened);
    world.writeScene("Promo", R"({ "objects": [ { "name": "Promo", "components": [ { "type": "Canvas" } ],
        "children": [ { "name": "Panel", "components": [ { "type": "CanvasGroup" }, { "type": "CrossPromo" } ],
          "children": [ { "name": "_t8t_title", "components": [ { "type": "Text" } ] },
                        { "name": "_promo512", "components": [ { "type": "RawImage" } ] } ] } ] },
        { "name": "ServerAds", "components": [ { "type": "TavrenServerAds" } ] } ] })");
    // A failed load leaves only this function, not the caller's loop. It must be checked first,
    // because the panel found below is dereferenced without a test.
    ASSERT_TRUE(world.scenes().loadNow("Promo")) << world.logText();
    // The picture's address stands in the feed, so the two downloads can only land one after the
    // other; the four frames the tests pass leave room for both before the panel is shown.
    world.step(frames);
    world.findComponent<ads::CrossPromo>()->showTavrenAds();
    world.step();
    // One for the feed or its picture, one for the server ad settings.
    EXPECT_LE(world.errors().size(), 2u) << "round " << round << "\n" << world.logText();
}

// A game whose title nests elements deeper than a recursive walk of its text survives.
std::string deepTitleFeed(const promo_testing::FeedHost& host) {
    // Opening and closing tags balance, so the undamaged text is well-formed: 300,000 bytes of
    // "<b>" and 400,000 of "</b>" around one word.
    std::string opening, closing;
    for (int level = 0; level < 100'000; ++level) {
        opening += "<b>";
        closing += "</b>";
    }
    return "<games><count id=\"1\"/><game id=\"1\"><promoText>" + opening + "Deep" + closing +
           "</promoText><thumbURL>" + host.pictureUrl("Deep") + "</thumbURL><Link>x</Link></game></games>";
}

TEST(FeedMutation, DamagedFeedsShowAGameOrNothingAndTheFrameGoesOn) {
    promo_testing::FeedHost host;
    // The second seed repeats game id 1 forty times under a count of 3, so duplicate ids and a
    // count that matches no game are tried as well as a plain feed.
    const std::string seeds[] = {
        host.feed({"1", "2", "3"}, {{"1", "First"}, {"2", "Second"}, {"3", "Third"}}),
        host.feed({"3"}, std::vector<promo_testing::FeedGame>(40, {"1", "Same"})),
        deepTitleFeed(host),
    };
    // One engine runs through all the rounds, so to repeat a late round the earlier ones must run
    // too.
    std::mt19937 random(20261223);
    for (int round = 0; round < 60; ++round) {
        host.write(FeedPath, mutated(seedOf(seeds, round), random, XmlAlphabet));
        runRound(host, round, 4);
    }
}

TEST(FeedMutation, DamagedServerAdSettingsDecideOrStopWithOneLine) {
    promo_testing::FeedHost host;
    // The promotion feed stays intact here, so the damage is confined to the server ad settings.
    host.write(FeedPath, host.feed({"1"}, {{"1", "First"}}));
    // Only game 2 carries the running app's bundle id. Its neighbours have other ids, one with ads
    // on and one with ads off, so the undamaged answer depends on matching the id and not on
    // position.
    const std::string seed = R"(<?xml version="1.0"?><games><count id="3"/>
        <game id="1"><bundleId>com.other.one</bundleId><adsEnabled>true</adsEnabled></game>
        <game id="2"><bundleId>)" + promo_testing::RunningApp + R"(</bundleId><adsEnabled>false</adsEnabled></game>
        <game id="3"><bundleId>com.other.three</bundleId><adsEnabled>false</adsEnabled></game></games>)";
    std::mt19937 random(1223);
    for (int round = 0; round < 40; ++round) {
        host.write(ServerAdsPath, mutated(seed, random, XmlAlphabet));
        runRound(host, round, 4);
    }
}

std::string jpeg() {
    std::vector<std::uint8_t> rgba;
    // The red value climbs from 0 to 255 over the 256 pixels, so the cast never wraps; four bytes
    // a pixel give 1,024 in all.
    for (int at = 0; at < 16 * 16; ++at) rgba.insert(rgba.end(), {static_cast<std::uint8_t>(at), 90, 200, 255});
    const auto bytes = testing_support::encodeJpeg(16, 16, rgba);
    return {bytes.begin(), bytes.end()};
}

TEST(FeedMutation, DamagedPicturesShowWithoutAPictureAndOneLine) {
    promo_testing::FeedHost host;
    host.write(FeedPath, host.feed({"1"}, {{"1", "Picture"}}));
    std::string huge = "\x89PNG\r\n\x1a\n";
    // The length 21 is given because the text starts with a zero byte; without it the string would
    // be empty. The header claims a side of 0x4a38, or 19,000 pixels, in a file of 29 bytes.
    huge += std::string("\0\0\0\x0dIHDR\0\0\x4a\x38\0\0\x4a\x38\x08\x06\0\0\0", 21);
    const std::string seeds[] = {
        testing_support::readText(CS_TEST_ASSETS_DIR "/feeds/tavrenstudioads/img/quarryhauler_icon.png"),
        huge,
        "P5\n4096 4096\n65535\n",
        jpeg(),
    };
    // This seed comes from disk, and an empty one would leave its rounds with no real PNG to
    // damage.
    ASSERT_FALSE(seeds[0].empty());
    std::string bytes(256, '\0');
    // Pictures are binary, so the alphabet is every byte value, zero included.
    for (int value = 0; value < 256; ++value) bytes[static_cast<size_t>(value)] = static_cast<char>(value);
    std::mt19937 random(12);
    for (int round = 0; round < 80; ++round) {
        // The host looks up written files before it falls back to its real picture for "/img/", so
        // these bytes are what the panel gets.
        host.write("/img/Picture.png", mutated(seedOf(seeds, round), random, bytes));
        runRound(host, round, 4);
    }
}

TEST(SettingsMutation, DamagedSettingsFilesAreTakenOrRefusedWithOneMessage) {
    testing_support::TempDir dir;
    // Each round copies this, so values taken from one damaged file don't reach the next.
    const platform::Settings declared = testing_support::gameSettings();
    // Besides ordinary values, the seeds hold nesting 250 and 5,000 deep, a number too large for a
    // double (1e400) and one close to zero (-1e-320).
    const std::string seeds[] = {
        R"({ "net.totalTimeoutSeconds": 30, "ads.fillRate": 0.5, "app.platform": "ios",
            "input.bindings": { "MCLR": { "negative": ["A"], "positive": ["D"], "stick": "LeftX" } },
            "feeds.host": "http://127.0.0.1:1", "render.idleFps": 15 })",
        R"({ "input.bindings": { "MCLR": )" + nestedArrays(250) + " } }",
        R"({ "input.bindings": { "MCLR": )" + nestedArrays(5000) + " } }",
        R"({ "net.connectTimeoutSeconds": 1e400, "render.idleFps": -1e-320 })",
    };
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        dir.write("settings.json", mutated(seedOf(seeds, round), random, "{}[]\":,0123456789-.eE truefalsn\\/"));
        platform::Settings settings = declared;
        try {
            // Loading without an exception passes too; an exception of another type is not caught
            // here and fails the test.
            settings.loadFile(dir.file("settings.json"));
        } catch (const platform::SettingsError& error) {
            // Long only by the list of known keys, never by repeating the damaged file.
            EXPECT_LT(std::string(error.what()).size(), 2000u) << "round " << round << ": " << error.what();
        }
    }
}

}  // namespace
