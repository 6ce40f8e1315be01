/*
 * Picks up a tagged load on trigger contact, hangs it on this object and lets it go again from the
 * drop button. onTriggerEnter fills `picked`, moves the load's mass onto the rope end and shows
 * the matching target place; Detach undoes this and leaves the tag to a delayed EnableBoxCollider.
 * The static Picked admits one load at a time across all instances, while `picked`, `rigidbody`
 * and `mass` carry what Detach needs from the pick-up.
 */
#include "game/machines/AttachOnCollision_QR2.h"

#include "game/flow/ActionFeedback.h"

#include "game/flow/Preferences.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Button.h"

namespace game {
namespace {

// The glass panes are placed only in this level.
constexpr int glassLevel = 7;
// Long enough for the released load to leave the hook's trigger before it can be taken again.
constexpr double retagDelaySeconds = 0.25;

}  // namespace

bool AttachOnCollision_QR2::Picked = false;

// Member pointers let one static table serve every instance: each hook resolves an entry against
// its own handles. showPlace and placeFor both read these tables, so a new place needs an entry
// here and a matching array size in the header.
const AttachOnCollision_QR2::NamedPlace AttachOnCollision_QR2::buildingPlaces[5] = {
    {"Base", &AttachOnCollision_QR2::Base}, {"Rod1", &AttachOnCollision_QR2::Rod1},
    {"Rod2", &AttachOnCollision_QR2::Rod2}, {"Rod3", &AttachOnCollision_QR2::Rod3},
    {"Rod4", &AttachOnCollision_QR2::Rod4},
};

const AttachOnCollision_QR2::NamedPlace AttachOnCollision_QR2::glassPlaces[4] = {
    {"glass1", &AttachOnCollision_QR2::glass1}, {"glass2", &AttachOnCollision_QR2::glass2},
    {"glass3", &AttachOnCollision_QR2::glass3}, {"glass4", &AttachOnCollision_QR2::glass4},
};

// The method names registered here are strings, and Detach schedules "EnableBoxCollider" by that
// same string, so a rename has to change both.
void AttachOnCollision_QR2::describe(platform::TypeBuilder<AttachOnCollision_QR2>& type) {
    type.classState([] { Picked = false; })
        .field("btnDrop", &AttachOnCollision_QR2::btnDrop)
        .field("parent", &AttachOnCollision_QR2::parent)
        .field("ropend", &AttachOnCollision_QR2::ropend)
        .field("arrow", &AttachOnCollision_QR2::arrow)
        .field("drop", &AttachOnCollision_QR2::drop)
        .field("tagToAttach", &AttachOnCollision_QR2::tagToAttach)
        .field("newtag", &AttachOnCollision_QR2::newtag)
        .field("Arrow1", &AttachOnCollision_QR2::Arrow1)
        .field("OldArrow", &AttachOnCollision_QR2::OldArrow)
        .field("oldtag", &AttachOnCollision_QR2::oldtag)
        .field("add_rigidbody", &AttachOnCollision_QR2::add_rigidbody)
        .field("addnew_rigidboy", &AttachOnCollision_QR2::addnew_rigidboy)
        .field("newparent", &AttachOnCollision_QR2::newparent)
        .field("disbale_colliders", &AttachOnCollision_QR2::disbale_colliders)
        .field("change_layer", &AttachOnCollision_QR2::change_layer)
        .field("picked", &AttachOnCollision_QR2::picked)
        .field("lastobject", &AttachOnCollision_QR2::lastobject)
        .field("Base", &AttachOnCollision_QR2::Base)
        .field("Rod1", &AttachOnCollision_QR2::Rod1)
        .field("Rod2", &AttachOnCollision_QR2::Rod2)
        .field("Rod3", &AttachOnCollision_QR2::Rod3)
        .field("Rod4", &AttachOnCollision_QR2::Rod4)
        .field("glass1", &AttachOnCollision_QR2::glass1)
        .field("glass2", &AttachOnCollision_QR2::glass2)
        .field("glass3", &AttachOnCollision_QR2::glass3)
        .field("glass4", &AttachOnCollision_QR2::glass4)
        .field("mass", &AttachOnCollision_QR2::mass)
        .method("Detach", &AttachOnCollision_QR2::Detach)
        .method("EnableBoxCollider", &AttachOnCollision_QR2::EnableBoxCollider);
}

void AttachOnCollision_QR2::onFirstFrame() {
    Picked = false;
    if (btnDrop) {
        platform::UiEvent& click = platform::requireComponent<platform::Button>(*btnDrop, "Button").onClick;
        // The button ends up with this hook's listener alone; if two hooks share a button, the
        // last to reach its first frame owns it.
        click.removeAllListeners();
        // The listener holds a handle rather than `this`, and tests it on each click, because the
        // button may outlive the hook.
        click.addListener([hook = platform::Handle<AttachOnCollision_QR2>(this)] {
            if (hook) hook->Detach();
        });
    }
    // Read before any load hangs here, since takeBody overwrites the rope end's mass and Detach
    // must put this value back.
    if (ropend) ropemass = ropeBody().mass();
}

platform::RigidBody& AttachOnCollision_QR2::ropeBody() const {
    return platform::requireComponent<platform::RigidBody>(*ropend, "RigidBody");
}

void AttachOnCollision_QR2::onTriggerEnter(platform::Collider& other) {
    platform::SceneObject& load = other.sceneObject();
    // A load touching the trigger while any hook is carrying is ignored, not queued; it has to
    // enter again later.
    if (load.tag() != tagToAttach || Picked) return;
    log().info("Pick");
    picked = load;
    showPlace(load.name(), buildingPlaces);
    if (Preferences::Instance()->Level() == glassLevel) showPlace(load.name(), glassPlaces);
    OldArrow->setActive(false);
    // Arrow1 is flipped, not switched on: if it starts hidden, the first pick shows it and the
    // second hides it again.
    Arrow1->setActive(!Arrow1->activeSelf());
    // With `newparent` set the load keeps its body, and `rigidbody` and `mass` stay as they were
    // before this pick.
    if (!newparent) takeBody(load);
    // The flag makes the boxes triggers or solid; it does not disable them, so they still report
    // contacts either way.
    for (platform::BoxCollider* box : load.getComponents<platform::BoxCollider>()) box->setTrigger(disbale_colliders);
    Picked = true;
    load.transform().setParent(&transform());
    if (btnDrop) btnDrop->setActive(true);
    // The new tag outlasts the carrying: after release it is what keeps the load from being taken
    // again until EnableBoxCollider runs.
    load.setTag(newtag);
    if (arrow) arrow->setActive(false);
    if (drop) drop->setActive(true);
    if (change_layer) load.setLayer(sceneObject().layer());
    ActionFeedback::picked(*this, load);
}

void AttachOnCollision_QR2::showPlace(const std::string& loadName, std::span<const NamedPlace> places) {
    // Stops at the first matching name; a load without an entry shows nothing and is still
    // carried.
    for (const NamedPlace& entry : places) {
        if (loadName != entry.name) continue;
        platform::SceneObject& place = *(this->*entry.place);
        place.setActive(true);
        platform::requireComponent<platform::BoxCollider>(place, "BoxCollider").setEnabled(true);
        return;
    }
}

platform::SceneObject* AttachOnCollision_QR2::placeFor(const std::string& loadName) const {
    // Searches both tables whatever the level, unlike the pick-up, which shows glass places only
    // in the glass level.
    for (const std::span<const NamedPlace> places : {std::span<const NamedPlace>(buildingPlaces), std::span<const NamedPlace>(glassPlaces)})
        for (const NamedPlace& entry : places)
            if (loadName == entry.name) return (this->*entry.place).get();
    return nullptr;
}

// The load's weight moves onto the rope end while it hangs there.
void AttachOnCollision_QR2::takeBody(platform::SceneObject& load) {
    platform::RigidBody* body = load.getComponent<platform::RigidBody>();
    // Remembered for Detach, which gives a body back under `add_rigidbody` only if one was taken
    // here.
    rigidbody = body != nullptr;
    if (!body) return;
    mass = body->mass();
    // The rope end takes the load's mass in place of its own, not on top of it: a rope end of 5
    // with a load of 40 weighs 40 until release.
    if (ropend) ropeBody().setMass(mass);
    destroy(*body);
}

void AttachOnCollision_QR2::giveBody(platform::RigidBody& body) {
    body.setMass(mass);
    body.interpolation = platform::RigidBodyInterpolation::Interpolate;
    ropeBody().setMass(ropemass);
}

void AttachOnCollision_QR2::Detach() {
    // With nothing on the hook a click changes nothing, so repeated clicks are harmless.
    if (!picked) return;
    // The reference is taken first because `picked` is cleared below while the load is still
    // needed for the feedback.
    platform::SceneObject& load = *picked;
    // The load becomes a sibling of `parent`, not its child.
    if (parent) load.transform().setParent(parent->transform().parent());
    if (rigidbody && add_rigidbody) giveBody(load.addComponent<platform::RigidBody>());
    if (addnew_rigidboy) {
        platform::RigidBody* kept = load.getComponent<platform::RigidBody>();
        // Reuses the body the line above may have just added, so both flags together still leave
        // one. A load that came without a body gets whatever `mass` holds: its configured value or
        // that of the last body taken.
        giveBody(kept ? *kept : load.addComponent<platform::RigidBody>());
    }
    if (auto* box = load.getComponent<platform::BoxCollider>()) box->setTrigger(false);
    // EnableBoxCollider runs after `picked` is empty and finds the load through this handle.
    lastobject = load;
    picked.reset();
    if (ropend) ropeBody().setMass(ropemass);
    if (btnDrop) btnDrop->setActive(false);
    // Other loads can be taken at once; only the released one has to wait, because its tag comes
    // back after the delay.
    Picked = false;
    invoke("EnableBoxCollider", retagDelaySeconds);
    if (drop) drop->setActive(false);
    ActionFeedback::released(*this, load);
}

// With `oldtag` off the load is left "Untagged", so a hook looking for another tag will not take
// it a second time.
void AttachOnCollision_QR2::EnableBoxCollider() { lastobject->setTag(oldtag ? tagToAttach : "Untagged"); }

}  // namespace game
