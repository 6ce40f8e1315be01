/*
 * Checks how TavrenServerAds turns a downloaded XML settings file into its adsEnabling flag. A
 * test puts the file on a local feed host, loads a scene with one reader and steps the world until
 * the fetch is over, then reads the flag from the singleton and the reader's own log lines. The
 * file is walked entry by entry with a counter that is kept in the class, not in the object, so
 * tests that reuse one world must reset it or expect it to carry on. Download errors, malformed
 * files and a second reader are covered too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ads/mediation/TavrenServerAds.h"
#include "ads/promo/PromoFeedHost.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using promo_testing::FeedHost;
using promo_testing::RunningApp;
using testing::ElementsAreArray;
using testing::IsEmpty;

const std::string SettingsPath = "/tavrenstudioads/ts_ios_ads_settings.xml";

// adsEnabled is text, not a bool, so a case can write values such as "FALSE" into the file.
struct Game {
    std::string id;
    std::string bundleId;
    std::string adsEnabled;
};

// Counts come before the games, and the games keep the order given, because the walk depends on
// it. An empty `counts` leaves the element out altogether. Values are inserted without XML
// escaping, so they must not contain markup characters.
std::string settingsFile(const std::vector<std::string>& counts, const std::vector<Game>& games) {
    std::string xml = "<?xml version=\"1.0\"?>\n<games>\n";
    for (const auto& count : counts) xml += "  <count id=\"" + count + "\"/>\n";
    for (const auto& game : games)
        xml += "  <game id=\"" + game.id + "\"><bundleId>" + game.bundleId + "</bundleId><adsEnabled>" +
               game.adsEnabled + "</adsEnabled></game>\n";
    return xml + "</games>\n";
}

class ServerAdsTest : public testing::Test {
protected:
    // The body runs after the members below are built, so host, list and world exist when they are
    // connected.
    ServerAdsTest() { promo_testing::useFeedHost(world, host, &opened); }

    // A scene holding one reader that starts with `adsEnabling`; runs until its fetch is done.
    platform::SceneObject& fetch(bool adsEnabling, const std::string& scene = "Settings") {
        // The scene name is a parameter so that a test can load more than one scene in the same
        // world.
        world.writeScene(scene, R"({ "objects": [ { "name": "ServerAds", "components": [
            { "type": "TavrenServerAds", "adsEnabling": )" + std::string(adsEnabling ? "true" : "false") + " } ] } ] }");
        world.scenes().loadNow(scene);
        world.step(4);
        return *world.find("ServerAds");
    }
    bool adsEnabling() { return ads::TavrenServerAds::Instance()->adsEnabling; }
    // The walk's own lines, in order.
    std::vector<std::string> walk() const {
        // Keeps just the messages that begin with one of the reader's known openings. None of
        // these is the start of another, so a line is added at most once.
        std::vector<std::string> found;
        for (const auto& line : world.lines()) {
            const std::string message = line.substr(line.find("] ") + 2);
            for (const char* start : {"id : ", "finding", "game not", "Bundle", "error: server ad settings: "})
                if (message.starts_with(start)) found.push_back(message);
        }
        return found;
    }

    // Members are destroyed in reverse order: the host and the list of opened links are declared
    // before the world because it was connected to both and must go first.
    FeedHost host;
    std::vector<std::string> opened;
    testing_support::TestWorld world;
};

// `initially` is the flag the reader starts with. Where it differs from `expected`, the file made
// the decision; where both are equal, `walk` shows what happened.
struct FileCase {
    const char* name;
    std::string file;
    bool initially;
    bool expected;
    std::vector<std::string> walk;

    friend void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }
};

const std::string Other1 = "com.tavren.quarryhauler", Other3 = "com.tavren.harborforklift";

class SettingsFiles : public ServerAdsTest, public testing::WithParamInterface<FileCase> {};

// The file has to be on the host before the scene loads, because the reader fetches it when it
// starts.
TEST_P(SettingsFiles, DecideAdsForTheRunningGame) {
    host.write(SettingsPath, GetParam().file);
    fetch(GetParam().initially);
    EXPECT_EQ(adsEnabling(), GetParam().expected);
    EXPECT_THAT(walk(), ElementsAreArray(GetParam().walk));
    EXPECT_THAT(world.errors(), IsEmpty());
}

// The two lines logged for an examined entry that belongs to another game; cases repeat them once
// per miss.
const std::vector<std::string> OneMiss{"finding next game id", "game not found so enablind default ads true"};

// "id : n" logs the counter, not the entry's id. An entry is examined when its id equals the
// counter; a miss turns ads on, a match sets the flag and ends the walk. The counter grows by one
// per entry but not beyond the count. With count 1 the second entry is still compared with 1, so
// id 2 is passed over. In the out-of-order case id 2 meets counter 1 and id 1 meets counter 2, so
// neither is examined and the flag keeps its starting value.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFiles,
    testing::Values(
        FileCase{"RunningGameSwitchedOff",
                 settingsFile({"3"}, {{"1", Other1, "true"}, {"2", RunningApp, "false"}, {"3", Other3, "true"}}),
                 true,
                 false,
                 {"id : 1", OneMiss[0], OneMiss[1], "id : 2", "Bundle Identifier matched"}},
        FileCase{"RunningGameAbsentTurnsAdsOn",
                 settingsFile({"3"}, {{"1", Other1, "false"}, {"2", Other1, "false"}, {"3", Other3, "false"}}),
                 false,
                 true,
                 {"id : 1", OneMiss[0], OneMiss[1], "id : 2", OneMiss[0], OneMiss[1], "id : 3", OneMiss[0], OneMiss[1]}},
        FileCase{"CounterStopsAtTheCount", settingsFile({"1"}, {{"1", Other1, "true"}, {"2", RunningApp, "false"}}),
                 false,
                 true,
                 {"id : 1", OneMiss[0], OneMiss[1], "id : 1"}},
        FileCase{"OutOfOrderEntriesAreNeverExamined",
                 settingsFile({"3"}, {{"2", RunningApp, "false"}, {"1", RunningApp, "false"}}),
                 false,
                 false,
                 {"id : 1", "id : 2"}},
        FileCase{"LongerIdentifierContainingOursMatches",
                 settingsFile({"3"}, {{"1", RunningApp + ".lite", "false"}}),
                 true,
                 false,
                 {"id : 1", "Bundle Identifier matched"}},
        FileCase{"OnlyLowerCaseFalseSwitchesOff", settingsFile({"3"}, {{"1", RunningApp, "FALSE"}}), false, true,
                 {"id : 1", "Bundle Identifier matched"}},
        FileCase{"LastCountWins", settingsFile({"1", "2"}, {{"1", Other1, "true"}, {"2", RunningApp, "false"}}), true,
                 false, {"id : 1", OneMiss[0], OneMiss[1], "id : 2", "Bundle Identifier matched"}},
        FileCase{"NoCountMeansThree",
                 settingsFile({}, {{"1", Other1, "true"}, {"2", Other1, "true"}, {"3", Other1, "true"},
                                   {"4", RunningApp, "false"}}),
                 false,
                 true,
                 {"id : 1", OneMiss[0], OneMiss[1], "id : 2", OneMiss[0], OneMiss[1], "id : 3", OneMiss[0], OneMiss[1],
                  "id : 3"}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// No file is written, so the download fails. The flag keeps its starting value, and there is one
// request with no second try during the steps.
TEST_F(ServerAdsTest, FailedDownloadIsLoggedAndChangesNothing) {
    fetch(true);
    EXPECT_TRUE(adsEnabling());
    ASSERT_EQ(walk().size(), 1u);
    EXPECT_THAT(walk()[0], testing::StartsWith("error: server ad settings: Tavren icon ERROR: " +
                                               host.url(SettingsPath) + ": "));
    EXPECT_EQ(host.requests(SettingsPath), 1);
}

// Each fault ends the walk where it is, with one error line; what was decided before stays.
TEST_F(ServerAdsTest, BadFilesEndTheWalkWithAnError) {
    // The bool is the flag expected afterwards, starting from false. Only the second file gives
    // true: its first entry is a miss that turns ads on before the id 70000 is refused. The other
    // faults are an unclosed document, a missing bundleId and a missing adsEnabled.
    const std::vector<std::pair<std::string, bool>> files{
        {"<games><game id=\"1\">", false},
        {settingsFile({"3"}, {{"1", Other1, "true"}, {"70000", RunningApp, "false"}}), true},
        {"<games><game id=\"1\"><adsEnabled>false</adsEnabled></game></games>", false},
        {"<games><game id=\"1\"><bundleId>" + RunningApp + "</bundleId></game></games>", false},
    };
    for (const auto& [file, expected] : files) {
        // Clears the singleton and counter left by the previous file; otherwise the next reader
        // would be removed as a later copy and fetch nothing.
        world.types().resetClassState();
        host.write(SettingsPath, file);
        // The files share one world and its log, so errors are compared with the number before
        // this file.
        const size_t errorsBefore = world.errors().size();
        fetch(false, "Bad");
        EXPECT_EQ(world.errors().size(), errorsBefore + 1) << file;
        EXPECT_EQ(adsEnabling(), expected) << file;
    }
}

// The scene is loaded twice. The first object survives, shown by its unchanged address, and the
// second reader sends no request.
TEST_F(ServerAdsTest, LaterReaderIsRemovedAndTheCounterCarriesOn) {
    host.write(SettingsPath, settingsFile({"3"}, {{"1", Other1, "true"}, {"2", RunningApp, "false"}}));
    platform::SceneObject& first = fetch(true, "First");
    world.scenes().loadScene("First");
    world.step(4);
    EXPECT_EQ(world.find("ServerAds"), &first);
    EXPECT_EQ(host.requests(SettingsPath), 1);
    // Entry 1 misses and moves the counter from 1 to 2; entry 2 matches and ends the walk there.
    // The later reader has not set it back to 1.
    EXPECT_EQ(ads::TavrenServerAds::pickGame, 2);
}

}  // namespace
