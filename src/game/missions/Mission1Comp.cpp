#include "game/missions/Mission1Comp.h"

#include "game/flow/GameManager.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/frontend/fracture/StructureChunk.h"
#include "platform/frontend/ui/Slider.h"

namespace game {

int Mission1Comp::a = 0;

void Mission1Comp::describe(platform::TypeBuilder<Mission1Comp>& type) {
    // The chunk type sits below the game and cannot name this class: the copy of its count
    // comes through its hook, installed with this type.
    type.classState([] {
            a = 0;
            platform::StructureChunk::counted = [](int count) { a = count; };
        })
        .method("Complete", &Mission1Comp::Complete)
        .method("complete2", &Mission1Comp::complete2);
}

void Mission1Comp::onFirstFrame() { a = 0; }

void Mission1Comp::onEnable() {
    subscription_ = platform::StructureChunk::GameComplete.subscribe([self = platform::Handle<Mission1Comp>(this)] {
        if (Mission1Comp* goal = self.get()) goal->engine().callBehaviour(*goal, "Complete", [goal] { goal->Complete(); });
    });
}

void Mission1Comp::onDisable() { platform::StructureChunk::GameComplete.unsubscribe(subscription_); }

void Mission1Comp::onPhysicsStep() {
    platform::requireComponent<platform::Slider>(sceneObject(), "Slider").setValue(static_cast<float>(a));
}

void Mission1Comp::Complete() { invoke("complete2", 2); }

void Mission1Comp::complete2() { GameManager::instance->LevelComplete(); }

}  // namespace game
