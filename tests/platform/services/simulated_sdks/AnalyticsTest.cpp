/*
 * Checks where analytics calls end up: as JSON records, one to a line, in a file, or as plain
 * strings in the scripted recorder. The file tests write through the real file system, read the
 * lines back and parse them, and also use paths that fail on opening or on writing. The last test
 * configures the whole ads service from settings and follows a switch of backend, with the data
 * directory redirected to a temp directory first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/FileAnalytics.h"
#include "platform/services/simulated_sdks/ScriptedAnalytics.h"
#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// A file that cannot be opened gives an empty list, the same as an empty file, so callers check
// the number of lines.
std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Points the user's data directory at a temp directory for the test's lifetime.
class DataHome {
public:
    // The environment belongs to the whole process, so the old value is kept and put back by the
    // destructor, even when a test leaves early on a failed assertion.
    explicit DataHome(const std::string& path) {
        if (const char* old = std::getenv("XDG_DATA_HOME")) saved_ = old;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~DataHome() {
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    // Empty when the variable was not set at all, which differs from set to an empty string. The
    // destructor then removes the variable.
    std::optional<std::string> saved_;
};

TEST(FileAnalytics, AppendsOneWellFormedJsonObjectALine) {
    testing_support::TestWorld world;
    // The directories new/dir do not exist yet, so the writer has to create them.
    const std::string path = world.dir().file("new/dir/analytics.jsonl");
    {
        FileAnalytics earlier(path, world.log());
        earlier.logEvent("Start");
    }
    FileAnalytics analytics(path, world.log());
    // Quotes, a backslash, a newline, a tab and non-ASCII letters. An unescaped newline would
    // split the record in two and spoil the line count below.
    const std::string awkward = "say \"hi\"\\\n\tgrüße";
    analytics.logEvent(awkward, {{"level", "3"}, {"note", awkward}});
    analytics.setUserGender(Gender::Male);
    analytics.setUserBirthYear(1990);

    const auto written = lines(path);
    // One record from the earlier writer and three from this one. Overwriting would leave three.
    ASSERT_EQ(written.size(), 4u) << "appended to what an earlier run wrote";
    std::vector<json> records;
    for (const auto& line : written) records.push_back(json::parse(line));
    EXPECT_EQ(records[0], json::parse(R"({"type":"event","name":"Start","parameters":{}})"));
    EXPECT_EQ(records[1]["name"], awkward);
    EXPECT_EQ(records[1]["parameters"], (json{{"level", "3"}, {"note", awkward}}));
    EXPECT_EQ(records[2], json::parse(R"({"type":"userProperty","name":"gender","value":"male"})"));
    EXPECT_EQ(records[3], json::parse(R"({"type":"userProperty","name":"birthYear","value":1990})"));
    EXPECT_TRUE(world.errors().empty());
}

TEST(FileAnalytics, AFileThatCannotBeWrittenCostsOnlyTheRecords) {
    testing_support::TestWorld world;
    // The path is an existing directory, so it cannot be opened as a file. Two records still give
    // just one error.
    FileAnalytics analytics(world.dir().path().string(), world.log());
    analytics.logEvent("Start");
    analytics.setUserBirthYear(1990);
    EXPECT_THAT(world.errors(),
                ElementsAre(HasSubstr("analytics: cannot write '" + world.dir().path().string() + "'")));
}

TEST(FileAnalytics, AFullDiskIsOneErrorLineNotOneARecord) {
    testing_support::TestWorld world;
    // On Linux this device accepts being opened but fails each write with "no space left", so the
    // error arises while writing.
    FileAnalytics analytics("/dev/full", world.log());
    analytics.logEvent("Start");
    analytics.logEvent("Menu");
    analytics.setUserBirthYear(1990);
    EXPECT_THAT(world.errors(),
                ElementsAre(HasSubstr("analytics: cannot write '/dev/full' (No space left on device)")));
}

TEST(AdsConfigure, FollowsTheBackendSettingAndPutsAnalyticsInTheDataDirectory) {
    testing_support::TestWorld world;
    // Has to come before configure(), which works out the analytics path from the variable.
    const DataHome home(world.dir().path().string());
    Ads& ads = world.system<Ads>();
    Settings settings = world.settings();

    ads.configure(settings, "construction-site");
    ASSERT_NE(ads.screen(), nullptr) << "the desktop default is the simulator";
    ads.analytics().logEvent("Start");
    EXPECT_EQ(lines(world.dir().file("construction-site/analytics.jsonl")).size(), 1u);

    settings.set("ads.backend=scripted");
    ads.configure(settings, "construction-site");
    EXPECT_EQ(ads.screen(), nullptr);
    ads.analytics().logEvent("Menu");
    // The cast to a reference throws if another backend is active. "Start" is missing from the
    // calls because it went to the file.
    EXPECT_THAT(dynamic_cast<ScriptedAnalytics&>(ads.analytics()).calls(), ElementsAre("event Menu"));

    settings.set("ads.backend=simulator");
    // The misspelt word is reported by configure(), not by set().
    settings.set("ads.unsupported=vdeo");
    EXPECT_THROW(ads.configure(settings, "construction-site"), SettingsError);
}

}  // namespace
}  // namespace platform
