// Every screen a player sees, at the smallest, the reference and the widest supported size, with
// a banner at the top and notch margins: no two things drawn overlap unless one is the other's
// child or background, every control lies in the safe area clear of the banner, and every text
// is readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/GuidingHand.h"
#include "game/flow/MainMenuUI.h"
#include "game/flow/MissionUI.h"
#include "game/machines/Notice.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/ui/Ui.h"
#include "platform/frontend/ui/UiPainter.h"
#include "platform/services/device/Device.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/MobileAds.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using namespace platform;
using testing_support::TestWorld;

// Compared with the size the painter reports at each screen size, so a font that is large enough
// on the reference screen can still fail on the smallest. 14 passes and 13 is a fault.
constexpr int MinimumTextPixels = 14;
// Sub-pixel touches of neighbours that share an edge are not overlaps.
constexpr float Slack = 0.5f;

struct ScreenSize {
    int width, height;
    Device::Insets safe;
};

// A landscape phone's notch and home bar at the widest size.
const ScreenSize Sizes[] = {{800, 450, {}}, {1280, 720, {}}, {2340, 1080, {120, 0, 120, 60}}};

std::string describe(const ScreenSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The rectangles must reach more than Slack into each other on both axes. If a spans 0 to 100 and
// b starts at 99.5, 99.5 + 0.5 < 100 is false and they only touch; if b starts at 99, they
// overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x + Slack < b.x + b.width && b.x + Slack < a.x + a.width && a.y + Slack < b.y + b.height &&
           b.y + Slack < a.y + a.height;
}

// Slack is lenient here too: the inner rectangle may stick out by half a pixel on each side. Two
// equal rectangles contain each other.
bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

// The climb starts at the object itself, so an object is within itself, and two graphics on one
// object are not held against each other.
bool isWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (&at->sceneObject() == &ancestor) return true;
    return false;
}

std::string text(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << " " << r.width << "x" << r.height << "]";
    return out.str();
}

// One graphic as the painter reported it. The object is not owned, so an entry is good only while
// its scene object lives; the checks use the list at once and do not keep it over a step.
struct Drawn {
    const SceneObject* object;
    Rect rect;
    int fontPixels;
    bool isText;
};

// A test loads a scene, brings up a state and calls checkScreen, as often as it has states to
// show. The load also puts up the banner, and checkLayout records a failure without one.
class ScreenLayout : public testing::Test {
protected:
    ScreenLayout() {
        world.usePrefs();
        testing_support::loadShippedAssets(world);
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
        AdSimulatorConfig config;
        // Each request is filled after a fixed short delay, so the banner does not depend on
        // chance.
        config.fillRate = 1;
        config.loadDelaySeconds = 0.1;
        world.system<Ads>().useSimulator(config, world.dir().file("analytics.jsonl"));
    }

    void load(const char* scene) {
        ASSERT_TRUE(world.scenes().loadNow(scene)) << world.logText();
        world.step(2);
        showBanner();
    }

    void loadLevel(int level) {
        // Saved before the load, because the scene picks its level from this key when it starts.
        world.prefs().setInt("level", level);
        load("GamePlay");
    }

    // A top banner is the worst case: it stands where the corner buttons are.
    void showBanner() {
        banner = world.system<Ads>().mobileAds().createBanner("unit-layout", AdSize::SmartBanner, AdPosition::Top);
        banner->load({});
        // Half a second outlasts the simulator's delay of 0.1 s, so the ad has arrived before it
        // is shown.
        world.run(0.5);
        banner->show();
        world.step();
    }

    void press(const std::string& path) {
        SceneObject* object = world.find(path);
        ASSERT_NE(object, nullptr) << path;
        // Presses the button itself instead of tapping its place on the screen, so a control that
        // is covered does not keep the test from reaching the next state.
        object->getComponent<Button>()->press();
        world.step(2);
    }

    // Has the game's own painter go through the active canvases and records each graphic in the
    // order it is painted. checkLayout relies on that order to tell what lies in front. The draw
    // list is only the target the painter needs and is dropped.
    std::vector<Drawn> drawn() {
        std::vector<Drawn> found;
        UiPainter painter(world.engine(), [&](const UiPainter::Painted& painted) {
            // What is all but transparent or has no area cannot be seen, so it cannot cover
            // anything either.
            if (painted.alpha <= 0.01f || painted.rect.width <= 0 || painted.rect.height <= 0) return;
            found.push_back({&painted.graphic.sceneObject(), painted.rect, painted.fontPixels,
                             dynamic_cast<const Text*>(&painted.graphic) != nullptr});
        });
        DrawList list;
        painter.paint(world.system<Ui>().activeCanvases(), list);
        return found;
    }

    Rect bannerStrip() {
        // The strip is in screen pixels, as the painted rectangles are. With none visible the test
        // is marked as failed and an empty rectangle lets the caller finish its list.
        for (const auto& strip : world.system<Ads>().screen()->banners())
            if (strip.visible)
                return {static_cast<float>(strip.x), static_cast<float>(strip.y),
                        static_cast<float>(strip.pixels.width), static_cast<float>(strip.pixels.height)};
        ADD_FAILURE() << "no banner up";
        return {};
    }

    // A guiding hand is a pointer: it is meant to be drawn over the control it points at.
    std::set<const SceneObject*> guidingHands() const {
        std::set<const SceneObject*> hands;
        world.forEachObject([&](SceneObject& object) {
            for (const game::GuidingHand* guide : object.getComponents<game::GuidingHand>())
                if (guide->hand) hands.insert(guide->hand.get());
            return true;
        });
        return hands;
    }

    static bool isWithinAny(const SceneObject& object, const std::set<const SceneObject*>& ancestors) {
        return std::any_of(ancestors.begin(), ancestors.end(),
                           [&](const SceneObject* ancestor) { return isWithin(object, *ancestor); });
    }

    static bool isControl(const SceneObject& object) {
        // Only what takes a touch has to stay in the safe area; pictures and texts may reach
        // beyond it.
        return object.getComponent<Button>() || object.getComponent<VirtualButton>() || object.getComponent<Slider>();
    }

    // The screen as it stands, checked at every size.
    void checkScreen(const std::string& state) {
        for (const ScreenSize& size : Sizes) {
            SCOPED_TRACE(state + " at " + describe(size));
            world.device().setScreenSize(size.width, size.height);
            world.device().setSafeAreaInsets(size.safe);
            // The frame lets the layout follow the new size and margins before it is measured.
            world.step();
            checkLayout();
        }
        // Back to the reference screen, so the test goes on from the same size whatever was
        // checked last.
        world.device().setScreenSize(1280, 720);
        world.device().setSafeAreaInsets({});
        world.step();
    }

    // One line per fault, so a broken screen reads as a list.
    void checkLayout() {
        const std::vector<Drawn> all = drawn();
        // An empty list would pass every check below, so a screen that draws nothing has to fail
        // here.
        ASSERT_FALSE(all.empty());
        // This is the canvas's own area and judges the controls. `safeScreen` below comes from the
        // margins alone and judges the banner.
        const Rect safe = Canvas::screenRect(world.device());
        const Rect banner = bannerStrip();
        const std::set<const SceneObject*> pointers = guidingHands();
        std::vector<std::string> faults;
        const Device& device = world.device();
        const Device::Insets& insets = device.safeAreaInsets();
        // The margins come off both sides: with 120 px left and 120 px right, a width of 2340
        // leaves 2100.
        const Rect safeScreen{static_cast<float>(insets.left), static_cast<float>(insets.top),
                              static_cast<float>(device.screenWidth() - insets.left - insets.right),
                              static_cast<float>(device.screenHeight() - insets.top - insets.bottom)};
        if (!contains(safeScreen, banner)) faults.push_back("the banner " + text(banner) + " is outside the safe area");
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Drawn& a = all[i];
            const std::string at = a.object->path() + " " + text(a.rect);
            if (a.isText && a.fontPixels < MinimumTextPixels)
                faults.push_back(at + " has text of " + std::to_string(a.fontPixels) + " px");
            if (overlap(a.rect, banner)) faults.push_back(at + " is under the banner");
            if (isControl(*a.object) && !contains(safe, a.rect))
                faults.push_back(at + " is outside the safe area " + text(safe));
            // Starting after i takes each pair once, with `a` as the one painted earlier.
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const Drawn& b = all[j];
                if (isWithin(*a.object, *b.object) || isWithin(*b.object, *a.object)) continue;
                // `a` is drawn first: it may be the background of what lies inside it.
                if (!overlap(a.rect, b.rect) || contains(a.rect, b.rect) || isWithinAny(*b.object, pointers)) continue;
                // What is left is `b` lying across an edge of `a`, as with 50 to 150 over 0 to
                // 100, or a larger `b` covering `a` whole. Only the later one may lie inside the
                // earlier one, not the other way round.
                faults.push_back(b.object->path() + " " + text(b.rect) + " is drawn over " + at);
            }
        }
        std::string list;
        for (const std::string& fault : faults) list += "\n  " + fault;
        // A single check at the end reports the whole list, where an ASSERT in the loop would stop
        // at the first fault.
        EXPECT_TRUE(faults.empty()) << list;
    }

    game::GameManager& gameManager() {
        game::GameManager* manager = game::GameManager::instance.get();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // The native-ad panel with the longest texts the panel lets through.
    void fillNativeAd() {
        SceneObject* panel = world.find("Canvas/LevelCompletePanel/NativeAd/AppInstall");
        ASSERT_NE(panel, nullptr);
        // With the three dots added, the headline has 28 characters and the body 93.
        const std::string headline(25, 'H'), body(90, 'b');
        const std::pair<const char*, std::string> texts[] = {{"Headline", headline + "..."},
                                                             {"Body", body + "..."},
                                                             {"Store", "Store"},
                                                             {"Price", "FREE"},
                                                             {"Action/CallToAction", "INSTALL"}};
        for (const auto& [child, value] : texts) {
            SceneObject* label = world.find("Canvas/LevelCompletePanel/NativeAd/AppInstall/" + std::string(child));
            ASSERT_NE(label, nullptr) << child;
            label->getComponent<Text>()->text = value;
        }
        panel->setActive(true);
        world.step();
    }

    // The longest line a job posts ("Nothing to take here", "Brick 23 of 23 laid", ...) up on
    // the level's notice line, where the level has one, over what the player sees then.
    void checkWithNotice(const std::string& state) {
        game::Notice::post(world.engine(), "Brick 23 of 23 laid", nullptr);
        world.step();
        checkScreen(state + " with a notice up");
    }

    // A later phase of a level, switched to as its mission trigger would: what a player sees
    // when the level completes.
    void switchPhase(int level) {
        // Level 1 is the only one with a later phase to check here; for the others the call does
        // nothing.
        if (level != 1) return;
        SceneObject* root = world.find("Levels/Level1");
        ASSERT_NE(root, nullptr);
        child(*root, "Drive").setActive(false);
        child(*root, "CranePhase").setActive(true);
        child(child(*root, "Canvas"), "MissionPanel").setActive(true);
        world.step();
        checkScreen("crane phase");
        checkWithNotice("crane phase");
    }

    // Looks at direct children, those switched off included, which a path lookup in the world does
    // not yield. A missing name throws, so a renamed object ends the test with its parent's path
    // instead of a null access.
    static SceneObject& child(SceneObject& parent, const std::string& name) {
        for (Transform* at : parent.transform().children())
            if (at->sceneObject().name() == name) return at->sceneObject();
        throw std::runtime_error(parent.path() + " has no child " + name);
    }

    TestWorld world;
    // Keeps the view alive between steps. Declared after `world`, so it is released before the
    // world is destroyed.
    std::shared_ptr<BannerView> banner;
};

class LevelScreens : public ScreenLayout, public testing::WithParamInterface<int> {};

// Takes one level through its states in the order a player meets them, and each step needs the one
// before: the briefing is closed before play, the settings are opened from the pause panel, and
// play is resumed before the level completes.
TEST_P(LevelScreens, BriefingPlayPauseSettingsCompleteAndPleaseWaitKeepApart) {
    loadLevel(GetParam());
    checkScreen("briefing");
    world.findComponent<game::MissionUI>()->btnCloseBriefing();
    world.step();
    checkScreen("play");
    checkWithNotice("play");
    switchPhase(GetParam());
    gameManager().btn_pause();
    world.step();
    checkScreen("pause");
    press("Canvas/PausePanel/btn_Settings");
    checkScreen("settings");
    press("Canvas/SettingsPanel/btn_back");
    gameManager().btn_resume();
    gameManager().LevelComplete();
    // The completion panel has to be up by now, since fillNativeAd looks for its labels by path.
    world.run(2.2);
    fillNativeAd();
    checkScreen("level complete");
    gameManager().btn_MainMenu();
    world.run(0.5);
    checkScreen("please wait");
}

// Needs a run of its own, as the other test ends the level by completing it.
TEST_P(LevelScreens, GameOverKeepsApart) {
    loadLevel(GetParam());
    world.findComponent<game::MissionUI>()->btnCloseBriefing();
    gameManager().GameOver();
    world.run(0.5);
    checkScreen("game over");
}

// Range leaves out its end, so the levels are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Levels, LevelScreens, testing::Range(1, 9));

// The campaign's last screen: every credit line is on screen long enough to be read, and the
// in-play buttons do not stand over the credits.
TEST_F(ScreenLayout, TheCreditsStayLongEnoughToReadAndKeepApart) {
    loadLevel(8);
    world.findComponent<game::MissionUI>()->btnCloseBriefing();
    child(*world.find("Levels/Level8"), "Credits").setActive(true);
    std::map<std::string, double> secondsOnScreen;
    // A text counts in a frame only if it lies wholly on the screen, and each such frame adds one
    // frame time. At 1/60 s a frame, the six seconds asked for below are about 360 frames.
    for (double time = 0; time < 16; time += TestWorld::frameTime) {
        world.step();
        const Rect screen = Canvas::screenRect(world.device());
        for (const Drawn& shown : drawn())
            if (shown.isText && contains(screen, shown.rect))
                secondsOnScreen[shown.object->name()] += TestWorld::frameTime;
        // The time is a sum of fractions and may not hit 10 exactly, so the frame within half a
        // frame of it is taken. The four frames checkScreen runs are not added to the tally.
        if (std::abs(time - 10) < TestWorld::frameTime / 2) checkScreen("credits scrolling");
    }
    // A line that was not seen at all reads as 0 from the map and fails as well.
    for (const char* line : {"Title", "DeveloperName", "ArtistName", "QaName", "CtoName"})
        EXPECT_GE(secondsOnScreen[line], 6) << line;
    world.run(4);
    checkScreen("credits final screen");
}

TEST_F(ScreenLayout, MainMenuScreensKeepApart) {
    load("MainMenu");
    checkScreen("main menu");
    const struct {
        const char* open;
        const char* close;
        const char* state;
    } screens[] = {{"Canvas/MainMenu/btn_Play", "Canvas/LevelSelection/btn_back", "level selection"},
                   {"Canvas/MainMenu/btn_help", "Canvas/Help/btn_help_Back", "help"},
                   {"Canvas/MainMenu/btn_Settings", "Canvas/SettingsPanel/btn_back", "settings"},
                   {"Canvas/MainMenu/btn_Exit", "Canvas/ExitPanel/btn_Exit_No", "exit"}};
    // Each screen is closed again before the next one opens, because the buttons that open them
    // are on the main menu.
    for (const auto& screen : screens) {
        press(screen.open);
        checkScreen(screen.state);
        press(screen.close);
    }
    press("Canvas/MainMenu/btn_help");
    // The tabs are switched while the help stays open, so it is closed only after the last one.
    for (const char* tab : {"btnHelpCrane", "btnHelpExcavator", "btnHelpDrag"}) {
        press(std::string("Canvas/Help/HelpTabs/") + tab);
        checkScreen(std::string("help ") + tab);
    }
    press("Canvas/Help/btn_help_Back");
    // Switched on directly, with no button pressed for it.
    world.findComponent<game::MainMenuUI>()->rate_Us_Panel->setActive(true);
    world.step();
    checkScreen("rate us");
}

TEST_F(ScreenLayout, SplashAndLoadingScreensKeepApart) {
    for (const char* scene : {"Splash", "LoadingScene"}) {
        // Loading and checking take some 40 frames, about 0.6 s, so the splash is measured well
        // before its three seconds are over.
        load(scene);
        checkScreen(scene);
    }
}

}  // namespace
