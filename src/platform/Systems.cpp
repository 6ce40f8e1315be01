#include "platform/Systems.h"

#include <memory>

#include "platform/ads/Ads.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"

namespace platform {

// The order here is the order of each frame hook: input before UI events, physics before
// tweens, rendering last.
void installSystems(Engine& engine) {
    engine.addSystem(std::make_unique<Input>(engine));
    engine.addSystem(std::make_unique<Ui>(engine));
    engine.addSystem(std::make_unique<Physics>(engine));
    engine.addSystem(std::make_unique<Tweens>(engine));
    engine.addSystem(std::make_unique<Audio>(engine));
    engine.addSystem(std::make_unique<Ads>(engine));
    engine.addSystem(std::make_unique<Http>());
}

}  // namespace platform
