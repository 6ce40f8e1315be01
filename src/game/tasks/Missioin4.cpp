/*
 * Raises five parts to full height one at a time and completes the level after the fifth. A click
 * starts a scale tween, and its end calls filled, which stops the concrete, signals the truck and
 * moves Count on. Count is the 1-based number of the next part, and pouring is true while a tween
 * runs.
 */
#include "game/tasks/Missioin4.h"

#include <iterator>
#include <string>

#include "game/flow/GameManager.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/Transform.h"
#include "platform/frontend/particles/ParticleSystem.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/Button.h"

namespace game {

namespace {

constexpr float FillSeconds = 5;
constexpr double CompleteDelay = 2;

}  // namespace

// The part is a pointer to member, so one static table serves every instance: each resolves it
// against its own scene handles.
struct Missioin4::PourStep {
    platform::Handle<platform::SceneObject> Missioin4::*part;
    float height;            // the part's local scale Y when full
    const char* truckMoves;  // the truck's parameter that sends it on; none after the last
};

const Missioin4::PourStep Missioin4::steps[5] = {
    {&Missioin4::Base, 2.91f, "part1"},         {&Missioin4::pillar1, 1.9195f, "part2"},
    {&Missioin4::pillar2, 1.9195f, "part3"},    {&Missioin4::pillar3, 1.9195f, "part4"},
    {&Missioin4::pillar4, 1.9195f, nullptr},
};

void Missioin4::describe(platform::TypeBuilder<Missioin4>& type) {
    type.field("Truck", &Missioin4::Truck)
        .field("ConcreteOn", &Missioin4::ConcreteOn)
        .field("Concrete", &Missioin4::Concrete)
        .field("Base", &Missioin4::Base)
        .field("pillar1", &Missioin4::pillar1)
        .field("pillar2", &Missioin4::pillar2)
        .field("pillar3", &Missioin4::pillar3)
        .field("pillar4", &Missioin4::pillar4)
        .method("OnButton", &Missioin4::OnButton)
        .method("OffButton", &Missioin4::OffButton)
        .method("ConcreteStart", &Missioin4::ConcreteStart)
        .method("ConcreteEnd", &Missioin4::ConcreteEnd)
        .method("Complete", &Missioin4::Complete);
}

void Missioin4::onFirstFrame() {
    // The button may call this after the object is gone, so the listener tests a handle before
    // using it.
    ConcreteOn->onClick.addListener([self = platform::Handle<Missioin4>(this)] {
        if (self) self->ConcreteStart();
    });
    Count = 1;
}

void Missioin4::OnButton() { ConcreteOn->interactable = true; }

void Missioin4::OffButton() { ConcreteOn->interactable = false; }

// One fill at a time, and none once everything is full: a second start would fill the same
// part twice and skip a pillar, and concrete would flow onto nothing.
void Missioin4::ConcreteStart() {
    // After the fifth fill Count is 6, which is above the table size of 5, so later presses do
    // nothing.
    if (pouring || Count > static_cast<int>(std::size(steps))) return;
    // The callback gets this copy, so it reports the part its own tween filled. Step 1 reads
    // steps[0]: Base, scaled to 2.91.
    const int step = Count;
    OffButton();
    Concrete->setEmission(true);
    platform::Transform& part = (this->*steps[step - 1].part)->transform();
    pouring = true;
    system<platform::Tweens>()
        .scaleY(part, steps[step - 1].height, FillSeconds)
        .ease(platform::Ease::Linear)
        .onComplete([self = platform::Handle<Missioin4>(this), step] {
            if (self) self->filled(step);
        });
}

void Missioin4::filled(int step) {
    pouring = false;
    // Locks the button again in case OnButton was called during the five seconds of the fill.
    OffButton();
    ConcreteEnd();
    // The last row has a null parameter, so the truck gets no signal after pillar4.
    if (const char* parameter = steps[step - 1].truckMoves)
        platform::requireComponent<platform::Animator>(*Truck, "Animator").setBool(parameter, true);
    ++Count;
    // Tests step and not Count, which is already one higher: after the last fill step is 5 and
    // Count is 6.
    if (step == static_cast<int>(std::size(steps))) invoke("Complete", CompleteDelay);
}

void Missioin4::ConcreteEnd() { Concrete->setEmission(false); }

void Missioin4::Complete() { GameManager::instance->LevelComplete(); }

}  // namespace game
