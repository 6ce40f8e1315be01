/*
 * Edits a scene file under a running world and presses F5 to see whether the edit comes in, then
 * checks how function keys are looked up by name. The reload test goes through the same steps in a
 * development and a release build, each in a fresh world, and differs only in whether the added
 * object is expected.
 */
#include <gtest/gtest.h>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

constexpr const char* Yard = R"({"objects": [
    {"name": "Eye", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
    {"name": "Crate"}]})";
constexpr const char* YardWithShed = R"({"objects": [
    {"name": "Eye", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
    {"name": "Crate"}, {"name": "Shed"}]})";

struct ReloadCase {
    const char* name;
    bool developmentBuild;
    bool reloaded;
};

// The level's file is edited while it runs; F5 brings the edit in and leaves the camera where
// the player had moved it. Only development builds listen.
TEST(SceneReloadKey, ReloadsTheSceneFromItsFileAndKeepsTheCamera) {
    for (const ReloadCase& reload : {ReloadCase{"development build", true, true},
                                     ReloadCase{"release build", false, false}}) {
        testing_support::TestWorld world;
        world.device().setIdentity({"com.example.yard", reload.developmentBuild, PlatformKind::Other});
        world.writeScene("Yard", Yard);
        ASSERT_TRUE(world.scenes().loadNow("Yard"));
        world.step();
        // Moved away from the (0, 2, -10) of the file, so that a camera put back by the reload
        // would show.
        world.find("Eye")->transform().setPosition({5, 3, 1});

        world.writeScene("Yard", YardWithShed);
        // Pressed and let go before the frame is stepped: the press must still be seen in that
        // frame.
        world.system<Input>().pressKey(KeyCode::F5);
        world.system<Input>().releaseKey(KeyCode::F5);
        world.step();

        EXPECT_EQ(world.find("Shed") != nullptr, reload.reloaded) << reload.name;
        EXPECT_EQ(world.find("Eye")->transform().position(), glm::vec3(5, 3, 1)) << reload.name;
    }
}

TEST(KeyNames, FunctionKeysByName) {
    EXPECT_EQ(keyCodeFromName("F1"), KeyCode::F1);
    EXPECT_EQ(keyCodeFromName("F5"), KeyCode::F5);
    EXPECT_EQ(keyCodeFromName("F12"), KeyCode::F12);
    // A lone F is the letter key: 'F' - 'A' = 5 places after KeyCode::A.
    EXPECT_EQ(keyCodeFromName("F"), KeyCode::A + ('F' - 'A'));
    EXPECT_EQ(keyCodeFromName("F13"), std::nullopt);
    EXPECT_EQ(keyCodeFromName("F0"), std::nullopt);
}

}  // namespace
}  // namespace platform
