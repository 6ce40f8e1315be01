/*
 * Checks that static members of game and ad classes do not leak from one engine to the next in the
 * same process. A first engine sets them and is destroyed. The test then sets some again by hand,
 * builds a second engine and loads the same scene into it.
 */
#include <gtest/gtest.h>

#include "ads/mediation/TavrenSdk.h"
#include "ads/promo/CrossPromo.h"
#include "game/flow/DontDestroyOnLoad.h"
#include "game/flow/Preferences.h"
#include "game/machines/AttachOnCollision_QR2.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

const std::string KeeperScene = R"({"objects": [
    {"name": "Keeper", "components": [{"type": "DontDestroyOnLoad"}, {"type": "TavrenSdk"}]}]})";

// ASSERT_TRUE needs a void function, and on failure it leaves just this helper, so the caller runs
// on.
void loadKeeper(TestWorld& world) {
    world.writeScene("Keep", KeeperScene);
    ASSERT_TRUE(world.scenes().loadNow("Keep")) << world.logText();
    world.step();
}

// Two engines one after the other in one process, as tests and scene reloads have them.
TEST(ClassState, NoEngineSeesWhatAnEarlierOneLeftInClassWideState) {
    {
        // The inner block exists to destroy this engine before the checks that follow it.
        TestWorld first;
        first.usePrefs();
        loadKeeper(first);
        ASSERT_TRUE(game::DontDestroyOnLoad::created);
        ASSERT_TRUE(ads::TavrenSdk::_instance);
        game::Preferences::Instance();
        game::AttachOnCollision_QR2::Picked = true;
        ads::CrossPromo::pickGame = 3;
    }
    EXPECT_FALSE(game::DontDestroyOnLoad::created) << "an engine that ends takes its class-wide state along";
    EXPECT_FALSE(game::Preferences::_instance);

    // State set with no engine running, as a stray test might: the next engine starts clean.
    game::AttachOnCollision_QR2::Picked = true;
    ads::CrossPromo::pickGame = 3;
    // Left true, this would make the second Keeper look like a duplicate of one already kept.
    game::DontDestroyOnLoad::created = true;
    TestWorld second;
    EXPECT_FALSE(game::AttachOnCollision_QR2::Picked);
    EXPECT_EQ(ads::CrossPromo::pickGame, 0);
    loadKeeper(second);
    EXPECT_NE(second.find("Keeper"), nullptr) << "the second engine's keeper was taken for a duplicate";
    // Comparing with the component found in the second scene rules out a pointer kept from the
    // first.
    EXPECT_EQ(ads::TavrenSdk::_instance.get(), second.find("Keeper")->getComponent<ads::TavrenSdk>());
}

}  // namespace
