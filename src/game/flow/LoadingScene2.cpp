/*
 * Loads a scene in the background while a bar shows the progress. onFirstFrame starts the load
 * with activation held back, _Loading polls it by tweening the bar and invoking itself again, and
 * LoadingCompleted releases the activation. All of them share `async`, which has to be set before
 * _Loading or LoadingCompleted runs.
 */
#include "game/flow/LoadingScene2.h"

#include "ads/mediation/TavrenSdk.h"
#include "platform/core/engine/Errors.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/UiTweens.h"

namespace game {
namespace {

// Progress stops here while activation is held back: loading itself is finished.
constexpr float LoadedProgress = 0.9f;

}  // namespace

void LoadingScene2::describe(platform::TypeBuilder<LoadingScene2>& type) {
    // The callbacks in _Loading pass "_Loading" and "LoadingCompleted" to invoke as strings, so a
    // rename has to change both places.
    type.field("load", &LoadingScene2::load)
        .field("blackscreen", &LoadingScene2::blackscreen)
        .field("level", &LoadingScene2::level)
        .field("wait_after_loading", &LoadingScene2::wait_after_loading)
        .method("_Loading", &LoadingScene2::_Loading)
        .method("LoadingCompleted", &LoadingScene2::LoadingCompleted)
        .method("OnClick", &LoadingScene2::OnClick);
}

void LoadingScene2::onFirstFrame() {
    // The ad layer comes from the splash scene; a run started here has none to hide.
    if (ads::TavrenSdk* sdk = ads::TavrenSdk::Instance()) sdk->HideBanner();
    clock().setTimeScale(1);
    async = scenes().loadSceneAsync(level);
    async->allowSceneActivation = false;
    if (load)
        _Loading();
    else
        async->allowSceneActivation = true;
}

void LoadingScene2::_Loading() {
    const auto loading = underWay();
    // A failed load never reaches 0.9; polling on would leave the screen waiting forever.
    if (loading->failed()) {
        log().error("Loading \"" + loading->sceneName() + "\" failed; the loading screen stays");
        return;
    }
    const float progress = loading->progress();
    // A tween can outlast this object, so its callback tests a handle instead of using `this`.
    const platform::Handle<LoadingScene2> self(this);
    if (progress >= LoadedProgress) {
        platform::tweenFillAmount(*load, 1, 6).onComplete([self] {
            if (self) self->invoke("LoadingCompleted", self->wait_after_loading);
        });
    } else {
        // A progress of 0.45 moves the bar to 0.45, then polls again after a delay of 0.5; from
        // 0.9 on, the branch above fills it to 1 instead.
        platform::tweenFillAmount(*load, progress, 1).onComplete([self] {
            if (self) self->invoke("_Loading", 0.5);
        });
    }
}

void LoadingScene2::LoadingCompleted() {
    const auto loading = underWay();
    // The fade's callback holds the load itself, so it releases this load even if `async` has been
    // replaced meanwhile.
    if (blackscreen)
        platform::tweenAlpha(*blackscreen, 1, 1).onComplete([loading] { loading->allowSceneActivation = true; });
    else
        loading->allowSceneActivation = true;
}

// Unlike onFirstFrame, this neither holds activation back nor starts the polling.
void LoadingScene2::OnClick(std::string sceneName) {
    clock().setTimeScale(1);
    if (load) load->setFillAmount(0);
    async = scenes().loadSceneAsync(sceneName);
}

std::shared_ptr<platform::AsyncSceneLoad> LoadingScene2::underWay() const {
    if (!async) throw platform::MissingReference("no scene load is under way");
    return async;
}

}  // namespace game
