#include "app/ScriptVerbs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/TypeRegistry.h"
#include "support/TestWorld.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Probe : public platform::Behaviour {
public:
    void Ping() { ++pings; }
    void Take(int) {}
    void Boom() { throw std::runtime_error("boom"); }
    int pings = 0;
};

void runAll(platform::Engine& engine, const std::string& text) {
    platform::InputScript script;
    addScriptVerbs(script);
    script.parse(text, "t.txt");
    for (const auto& event : script.pollDue(0)) runScriptEvent(engine, event, "t.txt:" + std::to_string(event.line));
}

TEST(ScriptVerbs, CallReachesAPublicMethodAndLogsWhatIsMissing) {
    testing_support::TestWorld world;
    platform::Engine& engine = world.engine();
    engine.types()
        .add<Probe>("ScriptProbe")
        .method("Ping", &Probe::Ping)
        .method("Take", &Probe::Take)
        .method("Boom", &Probe::Boom);
    platform::SceneObject& canvas = engine.createObject("Canvas");
    platform::SceneObject& menu = engine.createObject("Main Menu", &canvas.transform());
    auto& probe = static_cast<Probe&>(menu.addComponent(std::make_unique<Probe>(), engine.types().find("ScriptProbe")));
    engine.createObject("Hidden", &canvas.transform()).setActive(false);

    runAll(engine,
           "0 call \"Canvas/Main Menu\" ScriptProbe Ping\n"
           "0 call Canvas/Gone ScriptProbe Ping\n"
           "0 call Canvas/Hidden ScriptProbe Ping\n"
           "0 call \"Canvas/Main Menu\" MainMenuUI Ping\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Pong\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Take\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Boom\n"
           "0 call \"Canvas/Main Menu\" ScriptProbe Ping\n");

    EXPECT_EQ(probe.pings, 2);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_THAT(world.errors(),
                ElementsAre(HasSubstr("error: t.txt:2: call: no active object 'Canvas/Gone'"),
                            HasSubstr("error: t.txt:3: call: no active object 'Canvas/Hidden'"),
                            HasSubstr("error: t.txt:4: call: 'Canvas/Main Menu' has no component 'MainMenuUI'"),
                            HasSubstr("error: t.txt:5: call: ScriptProbe has no public method 'Pong'"),
                            HasSubstr("error: t.txt:6: call: ScriptProbe.Take takes an integer argument"),
                            HasSubstr("ScriptProbe.Boom on \"Canvas/Main Menu\": boom")));
}

TEST(ScriptVerbs, QuitEndsTheRun) {
    testing_support::TestWorld world;
    runAll(world.engine(), "0 quit\n");
    EXPECT_TRUE(world.engine().quitRequested());
}

}  // namespace
}  // namespace app
