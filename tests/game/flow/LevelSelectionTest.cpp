/*
 * Tests the level panel of the main menu: which buttons are open, which lock icon the others show,
 * and what choosing a level or going back does. Helpers write the panel as JSON that is added to
 * the menu scene, and the tests reach buttons by level number from 1. Saved progress has to be in
 * the store before the scene loads, because the locks are set at start-up. The choice tests also
 * check order, by recording the menu's state at the moment of the click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/LevelSelection.h"
#include "game/flow/MenuWorld.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/visual/Sprite.h"

using game::LevelSelection;
using menu_testing::MenuWorld;
using platform::Sprite;

namespace {

// The level panel inside the menu scene: `buttons` level buttons, each bound to its number
// and with a lock image, and the please-wait overlay, shown so that start-up must hide it.
std::string levelPanel(int buttons, const std::string& fields = "", int withoutLock = 0) {
    // Builds two lists side by side: references for the component's levels field and the button
    // objects they point to, joined by the ids "b1", "b2" and so on. The result starts with a
    // comma because it continues an object list, and `fields` needs its own leading comma too.
    // Levels start at 1, so the default withoutLock of 0 leaves no button without a lock.
    std::string refs, children;
    for (int level = 1; level <= buttons; ++level) {
        const std::string n = std::to_string(level);
        refs += (level > 1 ? ", " : "") + std::string(R"({ "ref": "b)") + n + "\" }";
        children +=
            (level > 1 ? ", " : "") + std::string(R"({ "id": "b)") + n + R"(", "name": "Level)" + n +
            R"(", "components": [ { "type": "Button", "onClick": [
                        { "ref": "selection", "method": "btnSelectLevel", "argument": )" +
            n + " } ] } ]" +
            (level == withoutLock ? ""
                                  : R"(, "children": [ { "name": "lock", "components": [ { "type": "Image" } ] } ])") +
            " }";
    }
    return R"(, { "id": "selection", "name": "Selection", "components": [ { "type": "LevelSelection",
            "pleaseWait": { "ref": "wait" }, "mainMenu": { "ref": "main" }, "levelSelection": { "ref": "selection" },
            "lockSprite": { "asset": "lock" }, "levels": [ )" +
           refs + " ]" + fields + R"( } ], "children": [ )" + children + R"( ] },
        { "id": "wait", "name": "Wait" })";
}

LevelSelection& selectionOf(MenuWorld& world) { return *world.object("Selection").getComponent<LevelSelection>(); }
// Turns a level number into a list index, without a range check: level 1 is levels[0].
platform::Button& button(MenuWorld& world, int level) { return *selectionOf(world).levels[level - 1]; }
platform::SceneObject& lockOf(MenuWorld& world, int level) {
    // Goes through the button's transform, which also reaches an inactive lock, as an open level
    // has. The result is used unchecked, so it must not be asked for a level built without a lock.
    return button(world, level).transform().find("lock")->sceneObject();
}
const Sprite* lockSpriteOf(MenuWorld& world, int level) {
    // Null means that no sprite was ever put on the lock's image, which is how an open level is
    // recognised.
    return lockOf(world, level).getComponent<platform::Image>()->sprite.get();
}

// Distinct one-pixel icons "icon1" ... "iconN", for per-button locks.
void addIcons(MenuWorld& world, int count) {
    for (int i = 1; i <= count; ++i) {
        // Every icon is a separate Sprite object. The tests compare pointers, so equal pixels do
        // not matter.
        auto texture = std::make_shared<const platform::Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
        world.assets().add("icon" + std::to_string(i), Sprite::create(texture, {0, 0, 1, 1}));
    }
}
// Lists the icons in level order, so the entry for level n is "icon" followed by n. A count below
// the number of buttons leaves the last levels without an icon of their own.
std::string iconList(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i)
        list += (i > 1 ? ", " : "") + std::string(R"({ "asset": "icon)") + std::to_string(i) + "\" }";
    return R"(, "multipleLocks": true, "multipleLockSprite": [ )" + list + " ]";
}

TEST(LevelSelectionLocks, EveryButtonAboveTheHighestUnlockedLevelIsLocked) {
    struct Case {
        int unlocked;  // 0: fresh progress
        int open;
    };
    // Fresh progress opens level 1 alone, 3 opens three levels, and 9 is more than the panel has,
    // so all 5 are open and nothing past the last button is touched.
    for (const Case& progress : {Case{0, 1}, Case{3, 3}, Case{9, 5}}) {
        SCOPED_TRACE("levelUnlock " + std::to_string(progress.unlocked));
        MenuWorld world;
        // For fresh progress the key is left unwritten, so the default for a missing key is tested
        // and not a stored 0.
        if (progress.unlocked) world.store().setInt("levelUnlock", progress.unlocked);
        // Any speed other than 1 would do: it shows that start-up puts the clock back to normal.
        world.clock().setTimeScale(0.5f);
        world.load(levelPanel(5));

        const Sprite* lock = world.assets().find<Sprite>("lock").get();
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            const bool open = level <= progress.open;
            EXPECT_EQ(button(world, level).interactable, open);
            EXPECT_EQ(lockOf(world, level).activeSelf(), !open) << "a closed lock stays as the scene has it";
            // An open level's image keeps its empty sprite, so the lock icon is given only to
            // levels that are closed.
            EXPECT_EQ(lockSpriteOf(world, level), open ? nullptr : lock);
        }
        EXPECT_FALSE(world.find("Wait")) << "please-wait starts hidden";
        EXPECT_EQ(world.clock().timeScale(), 1.0f);
        EXPECT_TRUE(world.world().errors().empty()) << world.world().logText();
    }
}

TEST(LevelSelectionLocks, PerButtonLocksShowTheirOwnIcon) {
    MenuWorld world;
    addIcons(world, 5);
    world.load(levelPanel(5, iconList(5)));
    for (int level = 2; level <= 5; ++level)
        EXPECT_EQ(lockSpriteOf(world, level),
                  world.assets().find<Sprite>("icon" + std::to_string(level)).get());
    // The list has an icon for level 1 as well, but an open level must not receive it.
    EXPECT_EQ(lockSpriteOf(world, 1), nullptr);
}

TEST(LevelSelectionLocks, FaultyButtonDataLeavesNoLaterLevelOpen) {
    MenuWorld world;
    addIcons(world, 3);
    // Level 2 has no lock object and the icons stop at level 3.
    world.load(levelPanel(5, iconList(3), 2));

    // One bad button must not end the loop that locks the rest, or the levels after it would stay
    // playable. Fresh progress opens only level 1, so 3 to 5 must all be closed.
    for (int level = 3; level <= 5; ++level) EXPECT_FALSE(button(world, level).interactable) << level;
    EXPECT_EQ(lockSpriteOf(world, 3), world.assets().find<Sprite>("icon3").get());
    EXPECT_EQ(lockSpriteOf(world, 5), world.assets().find<Sprite>("lock").get())
        << "the single lock stands in";
    const auto errors = world.world().errors();
    // One error for the missing lock of level 2 and one each for levels 4 and 5, which have no
    // icon. They come in level order, so the last one names level 5.
    ASSERT_EQ(errors.size(), 3u) << world.world().logText();
    EXPECT_NE(errors[0].find("the button of level 2 has no child \"lock\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[2].find("multipleLockSprite has no icon for level 5"), std::string::npos) << errors[2];
}

TEST(LevelSelectionChoice, ALevelButtonClicksThenSavesItsLevelAndLoadsTheLoadingScene) {
    MenuWorld world;
    world.world().writeScene("LoadingScene", R"({ "objects": [] })");
    world.store().setInt("levelUnlock", 3);
    // A different level is stored beforehand, so the state recorded at the click shows whether the
    // new choice had been saved by then.
    world.store().setInt("level", 5);
    world.load(levelPanel(5));
    world.state = [&world] {
        return std::string(world.find("Wait") ? "waiting " : "") + "level " +
               std::to_string(world.store().getInt("level", 0));
    };

    platform::Button& third = button(world, 3);
    // Runs the binding from the scene data, so the level number 3 comes from the button's own
    // argument. The button belongs to the old scene and must not be used after the step below.
    third.onClick.invoke(third);
    EXPECT_EQ(world.clicks, std::vector<std::string>{"level 5"}) << "the click comes first";
    EXPECT_EQ(world.state(), "waiting level 3");
    EXPECT_EQ(world.activeScene().name(), "MainMenu") << "the load is applied at the end of the frame";
    world.world().step();
    EXPECT_EQ(world.activeScene().name(), "LoadingScene");
}

TEST(LevelSelectionChoice, BackClicksThenReturnsToTheMainMenu) {
    MenuWorld world;
    world.load(levelPanel(2));
    // Hidden first, so that finding it afterwards can only be the work of btn_back.
    world.object("Main").setActive(false);
    world.state = [&world] { return std::string(world.find("Main") ? "main" : "panel"); };

    LevelSelection& selection = selectionOf(world);
    selection.btn_back();
    EXPECT_EQ(world.clicks, std::vector<std::string>{"panel"});
    EXPECT_TRUE(world.find("Main"));
    EXPECT_FALSE(selection.sceneObject().activeSelf());
}

TEST(LevelSelectionChoice, ALevelStartsEvenWithoutTheMenuToClick) {
    // A plain world without the menu around it: the click has nobody to play it. The choice must
    // still be saved and loaded, with no error line.
    testing_support::TestWorld world;
    world.usePrefs();
    world.writeScene("Levels", R"({ "objects": [ { "name": "Selection", "components": [ { "type": "LevelSelection",
        "pleaseWait": { "ref": "wait" } } ] }, { "id": "wait", "name": "Wait" } ] })");
    world.writeScene("LoadingScene", R"({ "objects": [] })");
    world.scenes().loadNow("Levels");
    world.step();
    world.find("Selection")->getComponent<LevelSelection>()->btnSelectLevel(2);
    world.step();
    EXPECT_EQ(world.prefs().getInt("level", 0), 2);
    EXPECT_EQ(world.activeScene().name(), "LoadingScene");
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
