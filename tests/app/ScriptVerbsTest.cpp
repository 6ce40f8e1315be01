/*
 * Runs script lines against a test world and checks what they do to scene objects, to a
 * full-screen ad and to the quit request. runAll() parses the text and runs what is due at time 0,
 * so each script line here starts with 0. A call that fails is logged in the world's errors and
 * does not stop the events after it.
 */
#include "app/ScriptVerbs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"
#include "platform/services/simulated_sdks/AdOverlay.h"
#include "support/TestWorld.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Offers one method for each outcome of a call: Ping counts its calls, Take needs an argument that
// the script line does not give, and Boom throws.
class Probe : public platform::Behaviour {
public:
    void Ping() { ++pings; }
    void Take(int) {}
    void Boom() { throw std::runtime_error("boom"); }
    int pings = 0;
};

// Polls once, at time 0: a line with a later time would be parsed but never run.
void runAll(platform::Engine& engine, const std::string& text) {
    platform::InputScript script;
    addScriptVerbs(script);
    script.parse(text, "t.txt");
    for (const auto& event : script.pollDue(0)) runScriptEvent(engine, event, "t.txt:" + std::to_string(event.line));
}

TEST(ScriptVerbs, CallReachesAPublicMethodAndLogsWhatIsMissing) {
    testing_support::TestWorld world;
    // Scripts find the type by its registered name, "ScriptProbe", and not by its C++ name; the
    // methods are likewise registered one by one.
    world.types()
        .add<Probe>("ScriptProbe")
        .method("Ping", &Probe::Ping)
        .method("Take", &Probe::Take)
        .method("Boom", &Probe::Boom);
    platform::SceneObject& canvas = world.createObject("Canvas");
    platform::SceneObject& menu = world.createObject("Main Menu", &canvas.transform());
    // Ownership passes to the object, and the reference returned is used later to read the count.
    // The cast holds because the component added is a Probe.
    auto& probe = static_cast<Probe&>(menu.addComponent(std::make_unique<Probe>(), world.types().find("ScriptProbe")));
    // Exists but is inactive, and must give the same error as an object that is not there.
    world.createObject("Hidden", &canvas.transform()).setActive(false);

    // Quotes keep a path with a space together as one argument. Ping stands first and last, so a
    // count of 2 shows that the six failures in between, the exception included, did not stop the
    // script.
    runAll(world.engine(),
           "0 call \"Canvas/Main Menu\" ScriptProbe Ping\n"
           "0 call Canvas/Gone ScriptProbe Ping\n"
           "0 call Canvas/Hidden ScriptProbe Ping\n"
           "0 call \"Canvas/Main Menu\" MainMenuUI Ping\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Pong\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Take\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Boom\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Ping\n");

    EXPECT_EQ(probe.pings, 2);
    EXPECT_FALSE(world.quitRequested());
    EXPECT_THAT(world.errors(),
                ElementsAre(HasSubstr("error: t.txt:2: call: no active object 'Canvas/Gone'"),
                            HasSubstr("error: t.txt:3: call: no active object 'Canvas/Hidden'"),
                            HasSubstr("error: t.txt:4: call: 'Canvas/Main Menu' has no component 'MainMenuUI'"),
                            HasSubstr("error: t.txt:5: call: ScriptProbe has no public method 'Pong'"),
                            HasSubstr("error: t.txt:6: call: ScriptProbe.Take takes an integer argument"),
                            HasSubstr("ScriptProbe.Boom on \"Canvas/Main Menu\": boom")));
}

TEST(ScriptVerbs, PointerPressesAFullScreenAdsCloseControlAndNothingBeneath) {
    testing_support::TestWorld world;
    world.device().setScreenSize(640, 360);
    platform::AdScreen& ads = world.system<platform::Ads>().useSimulator({}, world.dir().file("analytics.jsonl"));
    int closed = 0;
    // The callback counts into a local by reference, so that a second close would be noticed.
    // Without an open ad the checks below would mean nothing, hence ASSERT.
    ASSERT_TRUE(ads.open({platform::AdScreen::FullScreenKind::Interstitial, "unit", 0, 0}, 0, [&](bool) { ++closed; }));
    // Asked for the same 640 by 360 size that was set on the device; with another size the press
    // below could miss the control.
    const platform::Rect close = platform::AdOverlay::closeControl({640, 360});

    // The centre of the screen, away from the close control.
    runAll(world.engine(), "0 pointer down 320 180\n");
    world.step();
    EXPECT_TRUE(ads.fullScreen()) << "only the close control closes it";
    EXPECT_FALSE(world.system<platform::Input>().pointerHeld()) << "the game beneath gets nothing";
    // Lets go first, so that the next press counts as a new one.
    runAll(world.engine(), "0 pointer up 320 180\n");

    const std::string at = std::to_string(close.center().x) + " " + std::to_string(close.center().y);
    // Press and release run in one batch with no frame between them, and the ad must be closed
    // straight after.
    runAll(world.engine(), "0 pointer down " + at + "\n0 pointer up " + at + "\n");
    EXPECT_FALSE(ads.fullScreen());
    EXPECT_EQ(closed, 1);
}

TEST(ScriptVerbs, QuitEndsTheRun) {
    testing_support::TestWorld world;
    runAll(world.engine(), "0 quit\n");
    // The request is visible at once, without a step of the world.
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
}  // namespace app
