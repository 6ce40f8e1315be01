/*
 * Tests the main menu: what start-up counts and resets, when the rating prompt appears, and what
 * each button does. Most tests compare one line of text that sums up the visible panels, banners,
 * opened addresses and a quit request, so an unwanted side effect shows up as well as a missing
 * one. The same text is recorded at the moment of each click, which proves that the click comes
 * before the button's effect. Stored counts have to be set before the menu is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/flow/MainMenuUI.h"
#include "game/flow/MenuWorld.h"
#include "game/flow/Preferences.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/audio/Audio.h"

using game::MainMenuUI;
using menu_testing::MenuWorld;

namespace {

MainMenuUI& menuOf(MenuWorld& world) { return *world.object("Menu").getComponent<MainMenuUI>(); }

// The map sorts by key, so visible panels are listed alphabetically, whatever order they were
// opened in. That is why expected texts read "exit main" and not "main exit".
std::map<std::string, platform::SceneObject*> panelsOf(MainMenuUI& menu) {
    return {{"exit", menu.exit_Panel.get()},
            {"help", menu.helpScreen.get()},
            {"level", menu.panelLevel.get()},
            {"main", menu.MainMenu.get()},
            {"rate", menu.rate_Us_Panel.get()}};
}

// The visible panels, the banners shown, the addresses opened and a quit request.
std::string stateOf(MenuWorld& world) {
    // The banner count is present even when it is 0, while addresses and the quit mark appear only
    // when there are any. A new panel or effect has to be added here to be noticed by the button
    // test.
    std::string text;
    for (const auto& [name, panel] : panelsOf(menuOf(world)))
        if (panel->activeSelf()) text += name + " ";
    text += "banners " + std::to_string(world.bannersShown());
    for (const auto& url : world.opened) text += " open " + url;
    if (world.quitRequested()) text += " quit";
    return text;
}

TEST(MainMenu, FreshInstallCountsTheSecondOpeningAndShowsTheBanner) {
    MenuWorld world;
    // Sound paused and the clock stopped, as a paused game could leave them, so the checks below
    // show that loading the menu undoes both.
    world.system<platform::Audio>().setPaused(true);
    world.clock().setTimeScale(0);
    world.load();

    // A missing count is taken as 1 and then raised, so the first start stores 2. The default of
    // -1 would show if nothing had been written.
    EXPECT_EQ(world.store().getInt("rateUs", -1), 2);
    const auto lines = world.ads.messages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "2"), 1) << world.world().logText();
    EXPECT_FALSE(world.world().logged("in rateus"));
    EXPECT_EQ(stateOf(world), "main banners 1") << "the rating prompt starts hidden";
    EXPECT_FALSE(world.system<platform::Audio>().paused());
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_TRUE(world.world().errors().empty()) << world.world().logText();
}

TEST(MainMenu, EveryEighthOpeningLogsAndShowsTheRatingPrompt) {
    struct Case {
        int stored;
        bool prompt;
    };
    // The count is raised first and tested afterwards: stored 7 becomes 8 and prompts, 8 becomes 9
    // and does not, and 15 becomes 16 and prompts again.
    for (const Case& opening : {Case{7, true}, Case{8, false}, Case{15, true}}) {
        MenuWorld world;
        world.store().setInt("rateUs", opening.stored);
        world.load();
        const std::string count = std::to_string(opening.stored + 1);
        SCOPED_TRACE("opening " + count);
        EXPECT_EQ(world.store().getInt("rateUs", -99), opening.stored + 1);
        const auto lines = world.ads.messages();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), count), 1);
        EXPECT_EQ(world.world().count("] in rateus"), opening.prompt ? 1 : 0);
        EXPECT_EQ(menuOf(world).rate_Us_Panel->activeSelf(), opening.prompt);
    }
}

TEST(MainMenu, EveryButtonClicksBeforeItsEffect) {
    const std::string moreFun = " open " + std::string(MenuWorld::MoreGames);
    const std::string rateUs = " open https://play.google.com/store/apps/details?id=com.tavren.constructionsite";
    struct Case {
        void (MainMenuUI::*press)();
        const char* name;
        // Panels to show before the press, by their keys in panelsOf; the rest are hidden. `after`
        // is the complete expected state, so it also fixes what the button must leave alone.
        std::vector<std::string> shownBefore;
        std::string after;
    };
    // Loading shows one banner, so "banners 1" means that the button added none; btn_Exit alone
    // brings a second. btn_Exit_Yes only asks to quit and leaves the panels as they are.
    const Case cases[] = {
        {&MainMenuUI::btn_Play, "btn_Play", {"main"}, "level banners 1"},
        {&MainMenuUI::btn_help, "btn_help", {"main"}, "help banners 1"},
        {&MainMenuUI::btn_help_Back, "btn_help_Back", {"help"}, "main banners 1"},
        {&MainMenuUI::btn_More_Fun, "btn_More_Fun", {"main"}, "main banners 1" + moreFun},
        {&MainMenuUI::btn_rate_Now, "btn_rate_Now", {"rate"}, "main banners 1" + rateUs},
        {&MainMenuUI::btn_rate_Later, "btn_rate_Later", {"rate"}, "main banners 1"},
        {&MainMenuUI::btn_Exit, "btn_Exit", {"main"}, "exit main banners 2"},
        {&MainMenuUI::btn_Exit_Yes, "btn_Exit_Yes", {"exit", "main"}, "exit main banners 1 quit"},
        {&MainMenuUI::btn_Exit_No, "btn_Exit_No", {"exit", "main"}, "main banners 1"},
    };
    for (const Case& button : cases) {
        SCOPED_TRACE(button.name);
        // A new world for each button, so clicks, banners and opened addresses from one row cannot
        // reach the next.
        MenuWorld world;
        world.load();
        // Sets all five panels, on or off, so the starting point does not depend on what loading
        // left open.
        for (const auto& [name, panel] : panelsOf(menuOf(world)))
            panel->setActive(std::find(button.shownBefore.begin(), button.shownBefore.end(), name) !=
                             button.shownBefore.end());
        // Set after loading, because the summary needs the menu object to exist.
        world.state = [&world] { return stateOf(world); };
        const std::string before = stateOf(world);

        (menuOf(world).*button.press)();
        ASSERT_EQ(world.clicks.size(), 1u);
        // Equal to the state before the press, so nothing had changed yet when the click was
        // recorded.
        EXPECT_EQ(world.clicks[0], before) << "the click comes first";
        EXPECT_EQ(stateOf(world), button.after);
    }
}

TEST(MainMenu, PanelsStillSwitchWithoutTheAdSingleton) {
    // A plain world has no ad object, and this scene also leaves the help and exit panels unset.
    // Start-up still has to count the opening, and the buttons pressed here must work without an
    // error line.
    testing_support::TestWorld world;
    world.usePrefs();
    world.writeScene("MainMenu", R"({ "objects": [
        { "name": "Menu", "components": [ { "type": "MainMenuUI", "MainMenu": { "ref": "main" },
            "panelLevel": { "ref": "level" }, "rate_Us_Panel": { "ref": "rate" } } ] },
        { "id": "main", "name": "Main" }, { "id": "level", "name": "Level", "active": false },
        { "id": "rate", "name": "Rate" } ] })");
    world.scenes().loadNow("MainMenu");
    world.step();
    auto& menu = *world.find("Menu")->getComponent<MainMenuUI>();
    // Pressed first on purpose: with nobody to handle the request it must simply return, and the
    // next button has to switch panels as usual.
    menu.btn_More_Fun();
    menu.btn_Play();
    EXPECT_FALSE(menu.MainMenu->activeSelf());
    EXPECT_TRUE(menu.panelLevel->activeSelf());
    EXPECT_EQ(game::Preferences::Instance()->RateUs(), 2);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
