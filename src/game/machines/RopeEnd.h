#pragma once

#include <optional>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Hangs its object (the hook's carrier) at the lower end of a rope whose local scale Y is its
// length, without taking on that scale: a child of the rope would stretch with it.
//
// What hangs there (the hook and a load it carries, every box collider under this object)
// never sinks into what is below it: the rope is taken back to where the lowest of them rests
// on the surface, so a rope let out further stops lengthening there. The shadow marker lies on
// that surface under the hook, so the player sees where a load will come down.
class RopeEnd : public platform::Behaviour {
public:
    // The rope: a unit length along its local -Y from its origin, before its scale.
    platform::Handle<platform::Transform> rope;
    // Metres between the rope's end and this object.
    float gap = 0;
    // Laid on the surface under the hook; optional.
    platform::Handle<platform::Transform> shadow;

    static void describe(platform::TypeBuilder<RopeEnd>& type);

    void onFrame() override;
    // This frame the rope was let out onto a surface and taken back: the hook is lowered onto it.
    bool resting() const { return resting_; }

    struct Bounds {
        glm::vec3 min;
        glm::vec3 max;
        // The lowest point that may not sink into a surface.
        float bottom;
    };
    // Around every box collider that hangs here (the hook, a load it carries).
    std::optional<Bounds> hangingBounds() const;
    struct Surface {
        float height;
        platform::SceneObject* object;
    };
    // The first solid surface straight below `from` that is not part of what hangs here.
    std::optional<Surface> surfaceBelow(glm::vec3 from) const;

private:
    std::optional<float> heightBelow(glm::vec3 from) const;
    void restOn(float surface, float bottom);

    bool resting_ = false;
};

}  // namespace game
