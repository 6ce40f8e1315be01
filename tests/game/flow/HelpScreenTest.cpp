// The help screen of the shipped main menu: a page per machine or task, each control with its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/flow/MainMenuUI.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/visual/Material.h"
#include "platform/services/animation/AnimationClips.h"
#include "platform/services/input/VirtualButton.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Pages and Tabs run in parallel: the tab at an index opens the page at the same index, so an
// entry added to one needs its partner in the other.
const char* const Pages[] = {"TruckHelp", "CraneHelp", "ExcavatorHelp", "DragHelp"};
const char* const Tabs[] = {"btnHelpTruck", "btnHelpCrane", "btnHelpExcavator", "btnHelpDrag"};

// Starts each test on the shipped main menu with its own preferences. Clips and materials are
// loaded before the scene, so they are in world.assets() when the menu is built.
class HelpScreen : public testing::Test {
protected:
    HelpScreen() {
        world.usePrefs();
        platform::loadAnimationClips(world.assets(), CS_TEST_ASSETS_DIR "/animations.json");
        platform::Material::loadLibrary(CS_TEST_ASSETS_DIR "/materials.json", world.assets());
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
        EXPECT_TRUE(world.scenes().loadNow("MainMenu")) << world.logText();
        world.step();
    }
    // A failed ASSERT_TRUE leaves tap() alone and the calling test runs on, so the path is added
    // to the message to tell which tap it was.
    void tap(const std::string& path) { ASSERT_TRUE(world.tap(path)) << path; }
    // Joins the names of the visible pages with spaces, in the order of Pages. Comparing the
    // result with a single name therefore also proves the others hidden: two open pages would give
    // "TruckHelp CraneHelp".
    std::string shownPages() {
        std::string shown;
        for (const char* page : Pages)
            if (world.find(std::string("Canvas/Help/") + page)) shown += std::string(shown.empty() ? "" : " ") + page;
        return shown;
    }

    TestWorld world;
};

TEST_F(HelpScreen, EachTabShowsItsOwnPageAndEveryControlOnItHasAPictureAndKeys) {
    tap("Canvas/MainMenu/btn_help");
    EXPECT_EQ(shownPages(), "TruckHelp") << "the first page opens";
    // Runs backwards because TruckHelp, index 0, is already open. The first tap then has to change
    // the page, and the tap on the truck tab comes last, when another page is showing.
    for (int i = 3; i >= 0; --i) {
        SCOPED_TRACE(Pages[i]);
        tap(std::string("Canvas/Help/HelpTabs/") + Tabs[i]);
        ASSERT_EQ(shownPages(), Pages[i]);
        platform::Transform& page = world.find(std::string("Canvas/Help/") + Pages[i])->transform();
        // The count takes in the TabMark child that the loop below skips, so with a mark on the
        // page 4 children mean three controls.
        ASSERT_GE(page.childCount(), 4);
        for (platform::Transform* row : page.children()) {
            platform::Transform& control = *row;
            if (control.sceneObject().name() == "TabMark") continue;
            SCOPED_TRACE(control.sceneObject().name());
            EXPECT_TRUE(control.find("Picture/Label"));
            for (const char* line : {"Does", "Keys"}) {
                platform::Transform* text = control.find(line);
                ASSERT_TRUE(text);
                EXPECT_FALSE(text->sceneObject().getComponent<platform::Text>()->text.empty());
            }
        }
    }
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// There are four pages, so 5 is out of range whether pages are counted from 0 or from 1. The call
// must throw before it hides the page that is open.
TEST_F(HelpScreen, APageTheSceneDoesNotHaveIsRefusedAndChangesNothing) {
    tap("Canvas/MainMenu/btn_help");
    EXPECT_THROW(world.find("MenuUI")->getComponent<game::MainMenuUI>()->btn_help_Page(5), std::out_of_range);
    EXPECT_EQ(shownPages(), "TruckHelp");
}

// Labels may break their lines differently in the menu and in the levels. With newlines turned
// into spaces, "Turn\nRight" and "Turn Right" compare equal.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The labels of every on-screen control in the shipped levels.
std::set<std::string> levelControls() {
    TestWorld levels;
    // Not an ASSERT, because the function returns a value and a fatal check needs a void one. The
    // caller stops on an empty set instead.
    EXPECT_TRUE(testing_support::loadShippedLevels(levels)) << levels.logText();
    std::set<std::string> controls;
    // Looks at the direct children of a button or virtual button for a Text, so a label nested
    // deeper is not collected. Returning true carries the walk on.
    levels.forEachObject([&](platform::SceneObject& object) {
        if (object.getComponent<platform::VirtualButton>() || object.getComponent<platform::Button>())
            for (const platform::Transform* label : object.transform().children())
                if (const auto* text = label->sceneObject().getComponent<platform::Text>()) controls.insert(oneLine(text->text));
        return true;
    });
    return controls;
}

// A picture on a machine's page is the on-screen control a player presses in the levels.
TEST(HelpPictures, EveryMachinePictureIsAnOnScreenControlOfTheLevels) {
    const std::set<std::string> controls = levelControls();
    // With no controls at all, each picture would fail and hide the real cause.
    ASSERT_FALSE(controls.empty());
    TestWorld menu;
    testing_support::loadShippedAssets(menu);
    menu.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
    ASSERT_TRUE(menu.scenes().loadNow("MainMenu")) << menu.logText();
    // The pages wait hidden, where a path search does not look.
    std::set<std::string> pages{"TruckHelp", "CraneHelp", "ExcavatorHelp"};
    menu.forEachObject([&](platform::SceneObject& page) {
        // erase() returns 1 the first time a wanted name turns up and 0 for any other object. It
        // thus picks out the page and ticks it off in one go, and what is left in the set at the
        // end is what the scene lacks.
        if (!pages.erase(page.name())) return true;
        for (platform::Transform* row : page.transform().children()) {
            const platform::Transform* label = row->find("Picture/Label");
            // Children without a picture, such as the tab mark, have nothing to compare.
            if (!label) continue;
            const std::string name = oneLine(label->sceneObject().getComponent<platform::Text>()->text);
            EXPECT_TRUE(controls.contains(name)) << page.name() << ": \"" << name << "\" is no on-screen control";
        }
        return true;
    });
    EXPECT_TRUE(pages.empty()) << "pages not found: " << testing::PrintToString(pages);
}

// The speed keys are for testing the game, not for playing it.
TEST(HelpText, NoShippedSceneTellsThePlayerTheDebugSpeedKeys) {
    for (const char* scene : {"MainMenu", "GamePlay"}) {
        std::ifstream file(std::string(CS_TEST_ASSETS_DIR "/scenes/") + scene + ".json");
        std::stringstream text;
        text << file.rdbuf();
        // A file that cannot be opened reads as empty text, in which the search below would find
        // nothing and pass.
        ASSERT_FALSE(text.str().empty()) << scene;
        EXPECT_EQ(text.str().find("Digits 7"), std::string::npos) << scene;
    }
}

}  // namespace
