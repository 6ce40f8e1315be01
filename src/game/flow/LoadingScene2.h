#pragma once

#include <memory>
#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Image.h"

namespace platform {
class AsyncSceneLoad;
}

namespace game {

// The loading screen with a progress bar: loads `level` in the background, lets the bar creep
// toward the load's progress, fills it once loading is done and only then, after a pause and
// an optional fade to black, lets the new scene go live.
class LoadingScene2 : public platform::Behaviour {
public:
    platform::Handle<platform::Image> load;
    platform::Handle<platform::Image> blackscreen;
    std::shared_ptr<platform::AsyncSceneLoad> async;
    std::string level;
    float wait_after_loading = 1;

    void onFirstFrame() override;

    void _Loading();
    void LoadingCompleted();
    void OnClick(std::string sceneName);

    static void describe(platform::TypeBuilder<LoadingScene2>& type);

private:
    std::shared_ptr<platform::AsyncSceneLoad> underWay() const;
};

}  // namespace game
