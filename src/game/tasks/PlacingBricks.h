#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/Plane.h"
#include "platform/core/scene/SceneBlueprint.h"

namespace platform {
class Animator;
class Camera;
class Slider;
class Transform;
class TweenAnimation;
struct Material;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// The brick and cement job by touch: the wanted stack (cement and bricks take turns) makes an
// item that the first touch drags on a plane facing the camera; dropped on the current place
// (over it as seen, and within reach) it is taken, anywhere else it slides back to wait in
// front of its stack for the next touch there. Wall mode fills a wall's places; block mode
// (level 3) feeds a block-making machine.
class PlacingBricks : public platform::Behaviour {
public:
    platform::ObjectTemplate cement;
    platform::ObjectTemplate brick;
    // Cement and brick places alternate, cement first.
    std::vector<platform::Handle<platform::Transform>> placingPosition;
    platform::Handle<platform::Transform> mixturePos;
    platform::Handle<platform::Transform> brickInstPos;
    platform::Handle<platform::Transform> cementInstPos;
    int counter = 0;
    platform::Handle<platform::SceneObject> brickStack;
    platform::Handle<platform::SceneObject> cementStack;
    platform::Handle<platform::SceneObject> Arrow1;
    platform::Handle<platform::SceneObject> Arrow2;
    platform::Handle<platform::SceneObject> Arrow3;
    std::shared_ptr<platform::Material> Cementmaterial;
    platform::Handle<platform::Animator> blocks;
    platform::Handle<platform::Slider> slider;
    // The sound of an item taken, in place of the library's "placed"; optional.
    std::shared_ptr<platform::AudioClip> placedClip;

    static void describe(platform::TypeBuilder<PlacingBricks>& type);

    void onFirstFrame() override;
    void onFrame() override;

    void InatilizeCementItems();
    void InatilizeBrickItems();
    void MakeBlocks();
    void complete();

private:
    enum class Verdict { Taken, Refused, Undecided };

    void touchBegan(glm::vec2 pointer, glm::vec2 touch);
    void touchMoved(glm::vec2 touch);
    void touchEnded();
    Verdict judge(const platform::Transform& target, float reach) const;
    void dropOnWall(platform::Transform& target);
    void acceptOnWall(platform::Transform& target);
    void dropOnMachine(platform::Transform& target);
    void acceptInMachine(platform::Transform& target);
    void intoMixer(platform::Handle<platform::SceneObject> item, int filled);
    void mixed(platform::SceneObject& item, int filled);
    void sendBack();
    void soundPlaced(platform::SceneObject& item);

    platform::Handle<platform::SceneObject>& sentBackItem(std::string_view itemName);
    platform::SceneObject& pickUp(const platform::ObjectTemplate& from, const platform::Transform& at, const char* name);
    platform::Transform* currentTarget() const;
    platform::Camera& mainCamera() const;
    platform::TweenAnimation& stackAnimation(const platform::SceneObject& item) const;
    void setStacksTouchable(bool cementTouchable, bool brickTouchable);

    float distance = 0;
    platform::Handle<platform::SceneObject> gObj;
    platform::Plane objPlane;
    glm::vec3 mO{0};
    // An item sent back waits at its spawn point and is the one the next touch of its stack takes.
    platform::Handle<platform::SceneObject> waitingCement;
    platform::Handle<platform::SceneObject> waitingBrick;
};

}  // namespace game
