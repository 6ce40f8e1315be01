// Level 4 of the shipped "GamePlay": the truck's concrete has to land in the form of the part
// being poured, or the forms count nothing while the parts still grow.
#include <gtest/gtest.h>

#include <string>

#include "game/missions/Level4particle.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/frontend/ui/Button.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

TEST(PourLevel, EachPourLandsInItsOwnFormAndTheLastEndsTheLevel) {
    testing_support::TestWorld world;
    ASSERT_TRUE(testing_support::loadShippedGamePlay(world, 4)) << world.logText();

    auto formTakesConcrete = [&](const std::string& form) {
        return world.find("Levels/Level4/Forms/" + form)->getComponent<platform::BoxCollider>()->enabled();
    };
    auto& pour = *world.find("Levels/Level4/Canvas/ConcreteOn")->getComponent<platform::Button>();
    const char* const forms[] = {"BaseForm", "Pillar1Form", "Pillar2Form", "Pillar3Form", "Pillar4Form"};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(forms[step]);
        ASSERT_TRUE(pour.interactable) << "the truck never reached its place";
        ASSERT_TRUE(formTakesConcrete(forms[step]));
        pour.onClick.invoke(pour);
        // The 5 s fill, then the truck's 3 s drive to the next form.
        world.run(8.5);
        EXPECT_FALSE(formTakesConcrete(forms[step]));
        EXPECT_EQ(game::Level4particle::count, step + 1) << "concrete landed in another form";
    }
    EXPECT_TRUE(world.logged("Level Complete")) << world.logText();
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
