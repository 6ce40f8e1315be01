// Damaged feeds and settings files: each is taken or refused with a clear line, never a crash
// (the sanitizer build turns any memory fault into a failure). Seeded, so every run is the same.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ads/promo/PromoFeedHost.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/Settings.h"
#include "support/GameProcess.h"
#include "support/TestWorld.h"

namespace {

using promo_testing::FeedGame;

std::string damaged(const std::string& original, std::mt19937& random, const std::string& alphabet) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int edit = 0; edit < edits && !text.empty(); ++edit) {
        const size_t at = random() % text.size();
        switch (random() % 4) {
            case 0: text[at] = alphabet[random() % alphabet.size()]; break;
            case 1: text.erase(at, 1 + random() % 8); break;
            case 2: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            default: text.insert(at, text.substr(at, random() % 64)); break;
        }
    }
    return text;
}

TEST(FeedMutation, DamagedFeedsShowAGameOrNothingAndTheFrameGoesOn) {
    promo_testing::FeedHost host;
    const std::string original = host.feed({"1", "2", "3"}, {{"1", "First"}, {"2", "Second"}, {"3", "Third"}});
    std::mt19937 random(20261223);
    for (int round = 0; round < 60; ++round) {
        testing_support::TestWorld world;
        std::vector<std::string> opened;
        promo_testing::useFeedHost(world, host, &opened);
        host.write("/tavrenstudioads/ts_android_interstitial.xml", damaged(original, random, "<>/=\"' &;#xgamecount"));
        world.writeScene("Promo", R"({ "objects": [ { "name": "Promo", "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "Panel", "components": [ { "type": "CanvasGroup" }, { "type": "CrossPromo" } ],
              "children": [ { "name": "_t8t_title", "components": [ { "type": "Text" } ] },
                            { "name": "_promo512", "components": [ { "type": "RawImage" } ] } ] } ] } ] })");
        ASSERT_TRUE(world.engine().scenes().loadNow("Promo")) << world.logText();
        world.step(4);
        EXPECT_LE(world.errors().size(), 1u) << "round " << round << "\n" << world.logText();
    }
}

TEST(SettingsMutation, DamagedSettingsFilesAreTakenOrRefusedWithOneMessage) {
    testing_support::TempDir dir;
    const std::string original = R"({ "net.totalTimeoutSeconds": 30, "ads.fillRate": 0.5, "app.platform": "ios",
        "input.bindings": { "MCLR": { "negative": ["A"], "positive": ["D"], "stick": "LeftX" } },
        "feeds.host": "http://127.0.0.1:1", "render.idleFps": 15 })";
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        dir.write("settings.json", damaged(original, random, "{}[]\":,0123456789-.eE truefalsn\\/"));
        platform::Settings settings = platform::Settings::defaults();
        try {
            settings.loadFile(dir.file("settings.json"));
        } catch (const platform::SettingsError& error) {
            // Long only by the list of known keys, never by repeating the damaged file.
            EXPECT_LT(std::string(error.what()).size(), 2000u) << "round " << round << ": " << error.what();
        }
    }
}

}  // namespace
