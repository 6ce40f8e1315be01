/*
 * Turns particle hits on tagged targets into a count shared by the whole class; the third hit
 * queues scene2, which in turn queues scene3. Level completion takes a separate path:
 * latelevelcomplete goes through the controller that onFirstFrame looks up, so it depends on that
 * frame having run.
 */
#include "game/missions/Level4particle.h"

#include "game/flow/GameManager.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {
namespace {

constexpr int targets = 3;

}  // namespace

int Level4particle::count = 0;

void Level4particle::describe(platform::TypeBuilder<Level4particle>& type) {
    type.classState([] { count = 0; })
        .field("gm", &Level4particle::gm)
        .method("scene2", &Level4particle::scene2)
        .method("scene3", &Level4particle::scene3)
        .method("latelevelcomplete", &Level4particle::latelevelcomplete);
}

void Level4particle::onFirstFrame() {
    count = 0;
    gm = engine().findComponent<GameManager>();
}

void Level4particle::onParticleCollision(platform::SceneObject& other) {
    if (other.tag() != "con") return;
    auto& box = platform::requireComponent<platform::BoxCollider>(other, "BoxCollider");
    // Several particles can land in one target within a frame; its first hit takes its collider.
    if (!box.enabled()) return;
    ++count;
    box.setEnabled(false);
    // Equality queues the chain at one value: hits 1 and 2 pass by, 3 queues it, and a fourth
    // target's 4 does nothing.
    if (count == targets) invoke("scene2", 6);
}

void Level4particle::scene2() { invoke("scene3", 5); }

void Level4particle::scene3() {}

void Level4particle::latelevelcomplete() { gm->LevelComplete(); }

}  // namespace game
