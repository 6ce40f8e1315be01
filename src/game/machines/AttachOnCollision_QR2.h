#pragma once

#include <span>
#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class RigidBody;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// The crane hook: takes a load with its pick-up tag that touches its trigger, carries it as a
// child and shows its target place; Detach lets it go.
class AttachOnCollision_QR2 : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> btnDrop;
    platform::Handle<platform::SceneObject> parent;
    platform::Handle<platform::SceneObject> ropend;
    platform::Handle<platform::SceneObject> arrow;
    platform::Handle<platform::SceneObject> drop;
    // One load at a time across every hook.
    static bool Picked;
    std::string tagToAttach;
    std::string newtag;
    platform::Handle<platform::SceneObject> Arrow1;
    platform::Handle<platform::SceneObject> OldArrow;
    bool oldtag = true;
    bool add_rigidbody = true;
    bool addnew_rigidboy = false;
    bool newparent = false;
    bool disbale_colliders = false;
    bool change_layer = true;
    // HookFeedback polls this once per frame and takes a set handle as a load being carried, so it
    // reports a release only after this has become empty.
    platform::Handle<platform::SceneObject> picked;
    platform::Handle<platform::SceneObject> lastobject;
    platform::Handle<platform::SceneObject> Base;
    platform::Handle<platform::SceneObject> Rod1;
    platform::Handle<platform::SceneObject> Rod2;
    platform::Handle<platform::SceneObject> Rod3;
    platform::Handle<platform::SceneObject> Rod4;
    platform::Handle<platform::SceneObject> glass1;
    platform::Handle<platform::SceneObject> glass2;
    platform::Handle<platform::SceneObject> glass3;
    platform::Handle<platform::SceneObject> glass4;
    float mass = 100;

    static void describe(platform::TypeBuilder<AttachOnCollision_QR2>& type);

    void onFirstFrame() override;
    void onTriggerEnter(platform::Collider& other) override;
    void Detach();
    void EnableBoxCollider();

    // The target place shown for a load of this name; null for a name without one.
    platform::SceneObject* placeFor(const std::string& loadName) const;

private:
    using Place = platform::Handle<platform::SceneObject> AttachOnCollision_QR2::*;
    // A row holds a pointer to a member, not a handle, so it belongs to no instance and yields an
    // object only when applied to one, as in this->*place.
    struct NamedPlace {
        const char* name;
        Place place;
    };
    // The size is part of the declaration: a definition with more rows does not compile, and one
    // with fewer leaves the remaining names and places null.
    static const NamedPlace buildingPlaces[5];
    static const NamedPlace glassPlaces[4];

    void showPlace(const std::string& loadName, std::span<const NamedPlace> places);
    void takeBody(platform::SceneObject& load);
    void giveBody(platform::RigidBody& body);
    platform::RigidBody& ropeBody() const;

    bool rigidbody = false;
    float ropemass = 0;
};

}  // namespace game
