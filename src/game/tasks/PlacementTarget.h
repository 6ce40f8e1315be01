#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Text;
}

namespace game {

class AttachOnCollision_QR2;

// A target place of a crane job: the carried load of an accepted name that enters its trigger
// glides into place, the hook lets go of it and the job's shared label counts it. At the job's
// total the level completes. PlaceThings and PlaceThings2 differ only in names and total.
class PlacementTarget : public platform::Behaviour {
public:
    // Shared by every target of the job: the label is the job's only record of progress.
    platform::Handle<platform::Text> Counter;
    platform::Handle<platform::SceneObject> OldArrow;
    platform::Handle<platform::SceneObject> NewArrow;
    platform::Handle<AttachOnCollision_QR2> REND;
    // Played with the scene's notice line when a part is set; optional.
    std::shared_ptr<platform::AudioClip> placedClip;

    void onTriggerEnter(platform::Collider& other) override;
    void Dactive();
    void Complete();

protected:
    PlacementTarget(std::span<const std::string_view> accepted, int total) : accepted_(accepted), total_(total) {}

    template <class T>
    static void describeTarget(platform::TypeBuilder<T>& type);

private:
    bool accepts(const platform::SceneObject& load) const;
    void glideIntoPlace(platform::SceneObject& load);
    void letGo(platform::SceneObject& load);

    std::span<const std::string_view> accepted_;
    int total_;
};

}  // namespace game
