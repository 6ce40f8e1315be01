// Shadows and multisampling, at start and in the settings panel: the settings, unless the
// player's saved choice says otherwise.
#include <gtest/gtest.h>

#include <optional>

#include "game/flow/PlayerSettings.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

namespace {

TEST(PlayerSettings, ASavedChoiceWinsOverTheSettingOnlyWhenThereIsOne) {
    const struct {
        const char* setting;  // a --set, or none
        std::optional<int> saved;
        bool on;
    } cases[] = {
        {nullptr, std::nullopt, true},          // both on by default
        {"=false", std::nullopt, false},        // the setting alone
        {"=false", 1, true},                    // the saved choice over it
        {nullptr, 0, false},
        {"=true", 0, false},
    };
    for (const auto& c : cases) {
        testing_support::TestWorld world;
        world.usePrefs();
        platform::Settings settings = world.settings();
        if (c.setting) {
            settings.set(std::string("render.shadows") + c.setting);
            settings.set(std::string("render.multisampling") + c.setting);
        }
        if (c.saved) {
            world.prefs().setInt("shadows", *c.saved);
            world.prefs().setInt("multisampling", *c.saved);
        }
        const game::PlayerSettings choices = game::PlayerSettings::read(settings, world.prefs());
        EXPECT_EQ(choices.shadows, c.on) << (c.setting ? c.setting : "-") << " saved " << c.saved.value_or(-1);
        EXPECT_EQ(choices.multisampling, c.on) << (c.setting ? c.setting : "-") << " saved " << c.saved.value_or(-1);
    }
}

// Each key is read for its own choice.
TEST(PlayerSettings, TheTwoKeysAreIndependent) {
    testing_support::TestWorld world;
    world.usePrefs();
    world.prefs().setInt("multisampling", 0);
    const game::PlayerSettings choices = game::PlayerSettings::read(world.settings(), world.prefs());
    EXPECT_TRUE(choices.shadows);
    EXPECT_FALSE(choices.multisampling);
}

}  // namespace
