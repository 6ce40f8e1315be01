#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

class GameManager;

// On a particle system: counts the targets tagged "con" its particles hit, each once.
class Level4particle : public platform::Behaviour {
public:
    // Shared by every instance; each one's first frame starts it again.
    static int count;
    platform::Handle<GameManager> gm;

    static void describe(platform::TypeBuilder<Level4particle>& type);

    void onFirstFrame() override;
    void onParticleCollision(platform::SceneObject& other) override;
    void scene2();
    void scene3();
    // Reached only by name from scene data.
    void latelevelcomplete();
};

}  // namespace game
