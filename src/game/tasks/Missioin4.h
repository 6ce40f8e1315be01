#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Button;
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// The concrete pour: each press of the pour button fills the next part (the base, then four
// pillars) over 5 s while the concrete flows, then locks the button and sends the truck on to
// the next pillar. The scene unlocks the button (OnButton) once the truck stands there.
class Missioin4 : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> Truck;
    platform::Handle<platform::Button> ConcreteOn;
    platform::Handle<platform::ParticleSystem> Concrete;
    platform::Handle<platform::SceneObject> Base;
    platform::Handle<platform::SceneObject> pillar1;
    platform::Handle<platform::SceneObject> pillar2;
    platform::Handle<platform::SceneObject> pillar3;
    platform::Handle<platform::SceneObject> pillar4;

    static void describe(platform::TypeBuilder<Missioin4>& type);

    void onFirstFrame() override;

    void OnButton();
    void OffButton();
    void ConcreteStart();
    void ConcreteEnd();
    void Complete();

private:
    struct PourStep;
    static const PourStep steps[5];

    void filled(int step);

    int Count = 1;
    bool pouring = false;
};

}  // namespace game
