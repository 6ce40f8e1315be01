// The level list (assets/scenes/levels/levels.json) drives the shipped menu and "GamePlay": the
// shipped scenes are loaded here with a list of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/flow/LevelManager.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/MissionUI.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Three levels, not in the order of their files, so the order can only come from the list.
const char* const ThreeLevels = R"({"name": "Level3", "briefing": "Make blocks."},
    {"name": "Level1", "briefing": "Drive to the office."}, {"name": "Level6", "briefing": "Lay the floor."})";

// Runs the shipped scenes from a copy in the test's own directory, so that a test can swap the
// level list. The order is writeLevels(), then any preferences, then the load, since the scenes
// are built from the list as they load.
class LevelList : public testing::Test {
protected:
    LevelList() {
        world.usePrefs();
        testing_support::loadShippedAssets(world);
        std::filesystem::copy(CS_TEST_ASSETS_DIR "/scenes", world.dir().file("scenes"),
                              std::filesystem::copy_options::recursive);
        world.scenes().useBuild(world.dir().file("scenes"));
    }
    // Takes the bare entries, separated by commas, and adds the surrounding object and array
    // itself.
    void writeLevels(const std::string& entries) const {
        world.dir().write("scenes/levels/levels.json", R"({"entries": [)" + entries + "]}");
    }
    // Loads the menu anew on each call, so progress saved beforehand shows in the buttons; use the
    // reference from the latest call. The panel starts hidden, so it is reached through the
    // transform of Canvas, whose find also sees inactive children.
    game::LevelSelection& openLevelSelection() {
        EXPECT_TRUE(world.scenes().loadNow("MainMenu")) << world.logText();
        platform::SceneObject& panel = world.find("Canvas")->transform().find("LevelSelection")->sceneObject();
        panel.setActive(true);
        world.step();
        return *panel.getComponent<game::LevelSelection>();
    }
    template <class T>
    T& component() {
        T* found = world.findComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Takes handles to objects and to components alike: the nameOf overloads give an object's own
    // name, or that of the object a component sits on.
    template <class List>
    static std::vector<std::string> names(const List& handles) {
        std::vector<std::string> result;
        for (const auto& handle : handles) result.push_back(nameOf(*handle));
        return result;
    }
    static std::string nameOf(const platform::SceneObject& object) { return object.name(); }
    static std::string nameOf(const platform::Component& component) { return component.sceneObject().name(); }

    testing_support::TestWorld world;
};

TEST_F(LevelList, TheMenuHasOneButtonPerLevelInTheListsOrder) {
    writeLevels(ThreeLevels);
    auto& selection = openLevelSelection();
    // The buttons are named by position, not by entry: the list reads Level3, Level1, Level6, yet
    // the buttons are Level1 to Level3.
    ASSERT_THAT(names(selection.levels), ElementsAre("Level1", "Level2", "Level3"));
    // Checks the place among the siblings too: the generated buttons stand between the title and
    // the back button.
    EXPECT_THAT(names(selection.levelSelection->transform().children()),
                ElementsAre("Title", "Level1", "Level2", "Level3", "btn_back", "LockedMessage", "PleaseWait"));
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(selection.levels[level - 1]->transform().find("Label")->sceneObject().getComponent<platform::Text>()->text,
                  std::to_string(level));
    EXPECT_TRUE(selection.levels[0]->interactable);
    EXPECT_FALSE(selection.levels[2]->interactable) << "a fresh install has level 1 open only";

    // Opens all three levels, then loads the menu again so the buttons take it up. The press saves
    // 3, the position in the list, although the third entry is called Level6.
    world.prefs().setInt("levelUnlock", 3);
    openLevelSelection().levels[2]->press();
    EXPECT_EQ(world.prefs().getInt("level", 0), 3) << "the third button starts the third level";
}

TEST_F(LevelList, GamePlayHasOneRootPerLevelAndPlaysTheSavedOne) {
    writeLevels(ThreeLevels);
    // The saved number counts entries from 1, so 2 picks index 1, the entry named Level1, and with
    // it the briefing checked at the end.
    world.prefs().setInt("level", 2);
    ASSERT_TRUE(world.scenes().loadNow("GamePlay")) << world.logText();
    world.step();
    const auto& manager = component<game::LevelManager>();
    EXPECT_THAT(names(manager.Levels), ElementsAre("Level3", "Level1", "Level6"));
    EXPECT_THAT(names(manager.playerSpawns), ElementsAre("Spawn1", "Spawn2", "Spawn3"));
    EXPECT_FALSE(manager.Levels[0]->activeSelf());
    EXPECT_TRUE(manager.Levels[1]->activeSelf()) << "the second entry is level 2";
    EXPECT_EQ(component<game::MissionUI>().txtMission->text, "Drive to the office.");
}

TEST_F(LevelList, ABadEntryFailsGamePlayNamingTheFileAndTheEntry) {
    // An entry without the name its path needs, a name with no level file behind it, and an entry
    // that is no object. Each bad entry comes second, after a good one, so the number in the
    // message has something to prove. The second message is cut off before the path, which depends
    // on the test's directory.
    const struct {
        const char* entries;
        const char* error;
    } cases[] = {
        {R"({"name": "Level3", "briefing": "Make blocks."}, {"briefing": "Which level?"})",
         "GamePlay.json: forEach \"levels/levels\", entry 2: \"levels/{name}\" names \"name\", which the entry has not"},
        {R"({"name": "Level3", "briefing": "Make blocks."}, {"name": "Unmade", "briefing": "Not made yet."})",
         "GamePlay.json: cannot read the library "},
        {R"({"name": "Level3", "briefing": "Make blocks."}, "Level9")",
         "GamePlay.json): entry 2: an entry is an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        writeLevels(c.entries);
        EXPECT_FALSE(world.scenes().loadNow("GamePlay"));
        // Errors pile up over the cases in one world, so the newest belongs to this case; the
        // check also keeps back() off an empty list.
        ASSERT_FALSE(world.errors().empty());
        EXPECT_THAT(world.errors().back(), HasSubstr(c.error));
    }
}

}  // namespace
