#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Color.h"
#include "platform/core/engine/Object.h"

namespace platform {
class MeshRenderer;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

class AttachOnCollision_QR2;
class CraneControl_QR2;
class RopeEnd;

// Shows the crane driver where what hangs on the hook will come down: a line from its bottom
// to the surface below and a ring on that surface, both where the hook comes to rest if the
// controls are let go now (the slew and trolley coast). The guide turns `overPlace` when
// lowering there would be taken: a carried load over its own target place, or an empty hook
// over a load it picks up; `elsewhere` otherwise.
class LandingGuide : public platform::Behaviour {
public:
    platform::Handle<RopeEnd> ropeEnd;
    platform::Handle<AttachOnCollision_QR2> hook;
    // Optional: without it the guide stays under the hook.
    platform::Handle<CraneControl_QR2> crane;
    // A unit cylinder stretched from the bottom of what hangs down to the surface.
    platform::Handle<platform::MeshRenderer> line;
    // Drawn as a flat ring around the footprint of what hangs.
    platform::Handle<platform::MeshRenderer> ring;
    platform::Color overPlace{0.2f, 0.9f, 0.3f, 1};
    platform::Color elsewhere{1, 0.55f, 0.1f, 1};

    static void describe(platform::TypeBuilder<LandingGuide>& type);

    void onFirstFrame() override;
    void onFrame() override;

    bool isOverPlace() const { return overPlace_; }

private:
    bool acceptsAt(glm::vec3 point, const platform::SceneObject* surface) const;
    void show(bool lineShown, bool ringShown);
    void paint(const platform::Color& color);

    bool overPlace_ = false;
};

}  // namespace game
