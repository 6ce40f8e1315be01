/*
 * Turns button presses on a test screen into calls on the mediation singleton, the scene loader
 * and the log. Most handlers are one call deep and find the singleton afresh through sdk(). The
 * coin total takes a longer path: onFrame looks for the rewarded video, subscribes to it once, and
 * afterwards the video's own event adds to the total that onFrame prints.
 */
#include "ads/mediation/Sample.h"

#include <string>

#include "ads/mediation/TavrenSdk.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"

namespace ads {

namespace {

// A screen without the mediation singleton is a broken scene: the call ends with an error line.
TavrenSdk& sdk() { return platform::Handle<TavrenSdk>(TavrenSdk::Instance()).require(); }

}  // namespace

void Sample::ButtonClick() {
    // Sequence ids are indexes from 0, so this is the second configured rotation; btnReward uses
    // the third.
    sdk().ShowSequence(1);
    // The label takes the count before the increment and the analytics event the one after: the
    // first click gives 0 here and 1 there.
    text->text = " Button Clicked " + std::to_string(count);
    ++count;
    pnDone->setActive(true);
    sdk().LogScreen("Level : " + std::to_string(count));
}

void Sample::resetDone() { pnDone->setActive(false); }

void Sample::btnReward() {
    log().info("rewarded video");
    sdk().ShowSequence(2);
}

void Sample::btnShowNative() { sdk().ShowBanner(); }

void Sample::btnHideNative() { sdk().HideBanner(); }

void Sample::btnOpenStore() { log().info("Level Up"); }

void Sample::btnReloadScene() { scenes().loadScene(0); }

void Sample::btnLoadNextScene() { scenes().loadScene(1); }

void Sample::onFirstFrame() {
    sdk().LogScreen("Main Menu");
    sdk().SetGenderAge(platform::Gender::Male, 28);
}

void Sample::onFrame() {
    if (system<platform::Input>().keyDown(platform::KeyCode::Escape)) {
        log().info("Reloading Level");
        scenes().loadScene(sceneObject().scene().buildIndex());
    }
    hearRewards();
    txtRewarded->text = std::to_string(money);
}

// The video ad comes with the mediation's first request, which may follow this screen's start.
void Sample::hearRewards() {
    TavrenSdk* mediation = TavrenSdk::Instance();
    platform::RewardedVideoAd* video = mediation && mediation->adMob ? mediation->adMob->rewardBasedVideo : nullptr;
    // Remembering the video already subscribed to keeps this per-frame call from adding a listener
    // every frame, which would count one reward many times.
    if (!video || video == rewardsFrom_) return;
    rewardsFrom_ = video;
    // The listener can outlive this screen, so it holds a handle and tests it before touching the
    // total.
    video->onRewarded.add([self = platform::Handle<Sample>(this)](const platform::Reward& reward) {
        if (self) self->money += static_cast<int>(reward.amount);
    });
}

void Sample::describe(platform::TypeBuilder<Sample>& type) {
    type.field("text", &Sample::text)
        .field("txtRewarded", &Sample::txtRewarded)
        .field("pnDone", &Sample::pnDone)
        .method("ButtonClick", &Sample::ButtonClick)
        .method("resetDone", &Sample::resetDone)
        .method("btnReward", &Sample::btnReward)
        .method("btnShowNative", &Sample::btnShowNative)
        .method("btnHideNative", &Sample::btnHideNative)
        .method("btnOpenStore", &Sample::btnOpenStore)
        .method("btnReloadScene", &Sample::btnReloadScene)
        .method("btnLoadNextScene", &Sample::btnLoadNextScene);
}

}  // namespace ads
