// Every owner declares its keys in its install: the command line is checked against all of them,
// and each key reaches the code that reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ads/mediation/TavrenSdk.h"
#include "app/CommandLine.h"
#include "app/FramePacing.h"
#include "game/flow/PlayerSettings.h"
#include "platform/frontend/install/Install.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/services/net/Url.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/core/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace app {
namespace {

using testing::HasSubstr;

// Pairs the parse result with the error text, so a failed expectation can print why a command line
// was refused.
struct Outcome {
    ParsedCommandLine parsed;
    std::string err;
};

// Runs the real parser against the given declarations. The streams are local to each call, so err
// holds the messages of this parse alone; what goes to out is dropped.
Outcome parse(const platform::Settings& declared, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ParsedCommandLine parsed = parseCommandLine(args, declared, out, err);
    return {std::move(parsed), err.str()};
}

TEST(SettingsOwners, AnUnknownKeyListsTheKeysOfEveryOwner) {
    const Outcome outcome = parse(testing_support::gameSettings(), {"--set", "crane.speed=3"});
    EXPECT_EQ(outcome.parsed.exitCode, UsageExitCode);
    EXPECT_THAT(outcome.err, HasSubstr("--set 'crane.speed=3': unknown key 'crane.speed'"));
    // A sample of keys under several prefixes. Each is looked for as a substring, so neither the
    // order nor the layout of the listing matters.
    for (const char* key : {"app.platform", "log.file", "render.idleFps", "input.bindings", "net.maxBodyBytes",
                            "feeds.host", "ads.backend", "analytics.file", "ads.fillRate", "ads.androidStore",
                            "ads.googlePlay.bannerId", "ads.googlePlay.customNativeId", "render.shadows"})
        EXPECT_THAT(outcome.err, HasSubstr(key));
}

// What a new machine's code would do in its install.
TEST(SettingsOwners, ANewOwnersKeysAreTakenFromTheFileAndFlagsOnceItDeclaresThem) {
    testing_support::TestWorld world;
    world.dir().write("settings.json", R"({ "crane.speed": 3, "app.platform": "ios" })");
    const std::vector<std::string> fromFile = {"--settings", world.dir().file("settings.json")};
    // This parse has to come before the declare below: the same file is refused here and accepted
    // afterwards, so the declaration alone makes the difference.
    EXPECT_THAT(parse(world.settings(), fromFile).err, HasSubstr("unknown key 'crane.speed'"));

    // Default 1.0, accepted range 0 to 10. The file's 3 differs from the default, so reading 3
    // back proves that the file was used.
    world.settings().declare({{"crane.speed", 1.0, {}, platform::SettingRange{.min = 0, .max = 10}}});
    const Outcome file = parse(world.settings(), fromFile);
    // An assertion, because the lines below dereference options, which is empty after a refused
    // parse.
    ASSERT_TRUE(file.parsed.options) << file.err;
    EXPECT_DOUBLE_EQ(file.parsed.options->settings.getDouble("crane.speed"), 3.0);
    EXPECT_EQ(file.parsed.options->settings.getString("app.platform"), "ios");

    // The same file with a flag added: the file says 3, the flag says 4.5, and the flag wins.
    std::vector<std::string> overridden = fromFile;
    overridden.insert(overridden.end(), {"--set", "crane.speed=4.5"});
    const Outcome flag = parse(world.settings(), overridden);
    ASSERT_TRUE(flag.parsed.options) << flag.err;
    EXPECT_DOUBLE_EQ(flag.parsed.options->settings.getDouble("crane.speed"), 4.5);

    // No settings file here, so the flag is the only source of the error. 11 lies just above the
    // declared maximum of 10.
    EXPECT_THAT(parse(world.settings(), {"--set", "crane.speed=11"}).err,
                HasSubstr("--set 'crane.speed=11': crane.speed must be at least 0 and at most 10, got 11"));
}

TEST(SettingsOwners, EachOwnersKeyReachesItsReader) {
    testing_support::TestWorld world;
    world.usePrefs();
    const Outcome outcome = parse(world.settings(), {"--set", R"(input.bindings={"Lift": {"positive": ["Space"]}})",
                                                      "--set", "ads.backend=scripted", "--set", "feeds.host=test://feeds/",
                                                      "--set", "render.shadows=false", "--set", "render.idleFps=7",
                                                      "--set", "ads.googlePlay.bannerId=banner-7"});
    ASSERT_TRUE(outcome.parsed.options) << outcome.err;
    // The parsed values go into the world before configure and before the readers below, which
    // take them from the world and not from outcome.
    world.setSettings(outcome.parsed.options->settings);
    platform::configure(world.engine(), CS_TEST_ASSETS_DIR, "construction-site");

    auto& input = world.system<platform::Input>();
    // The press is followed by a step before the axis is read. Space is bound to Lift only by the
    // input.bindings value above.
    input.pressKey(platform::KeyCode::Space);
    world.step();
    EXPECT_EQ(input.axis("Lift"), 1);
    EXPECT_EQ(world.system<platform::Ads>().screen(), nullptr) << "the scripted back ends, not the simulator";
    // The host ends in a slash and the path begins with one; the joined address keeps a single
    // slash.
    EXPECT_EQ(platform::feedUrl(world.settings(), "/promo.xml"), "test://feeds/promo.xml");
    EXPECT_FALSE(game::PlayerSettings::read(world.settings(), world.prefs()).shadows);
    EXPECT_EQ(FramePacing::fromSettings(60, world.settings()).idleFps, 7);
    EXPECT_EQ(world.createObject("Sdk").addComponent<ads::TavrenSdk>().gpAdmobBannerID, "banner-7");
}

}  // namespace
}  // namespace app
