/*
 * Accepts one named item and moves the delivery job on by the count kept in a shared label. A drop
 * is matched by object name; a match hides the item, repaints the meshes, writes the new count to
 * the label and then lets that count choose the highlight, camera and closing steps. The label
 * carries progress from zone to zone, while Counter holds only the value this zone last worked
 * out.
 */
#include "game/tasks/DropZoneFood.h"

#include <stdexcept>

#include "game/flow/ActionFeedback.h"
#include "game/flow/PopUp.h"
#include "game/machines/Notice.h"
#include "game/tasks/CountLabel.h"
#include "game/tasks/Draggable.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/PointerEvent.h"
#include "platform/frontend/ui/Text.h"

namespace game {
namespace {

// The deliveries that fly the camera, and the last one.
constexpr int SecondViewAt = 2;
constexpr int ThirdViewAt = 5;
constexpr int FourthViewAt = 7;
constexpr int LastDelivery = 8;
// The flight to the second view takes 15 s, the flights to the third and fourth 10 s each.
constexpr float LongFlightSeconds = 15;
constexpr float FlightSeconds = 10;
constexpr double CreditsAfterSeconds = 2;

PopUp& popUpOf(const platform::SceneObject& object) { return platform::requireComponent<PopUp>(object, "PopUp"); }

}  // namespace

void DropZoneFood::describe(platform::TypeBuilder<DropZoneFood>& type) {
    type.field("dragObj", &DropZoneFood::dragObj)
        .field("fieldname", &DropZoneFood::fieldname)
        .field("activeObject", &DropZoneFood::activeObject)
        .field("meshes", &DropZoneFood::meshes)
        .field("mats", &DropZoneFood::mats)
        .field("Counter", &DropZoneFood::Counter)
        .field("count", &DropZoneFood::count)
        .field("camerapos2", &DropZoneFood::camerapos2)
        .field("camerapos3", &DropZoneFood::camerapos3)
        .field("camerapos4", &DropZoneFood::camerapos4)
        .field("myCam", &DropZoneFood::myCam)
        .field("Next", &DropZoneFood::Next)
        .field("NextForPop", &DropZoneFood::NextForPop)
        .field("EndMovie", &DropZoneFood::EndMovie)
        .field("Credits", &DropZoneFood::Credits)
        .field("refusedNotice", &DropZoneFood::refusedNotice)
        .method("complete", &DropZoneFood::complete);
}

void DropZoneFood::onDrop(const platform::PointerEvent& event) {
    // A drop with no dragged object, or one without a Draggable, is ignored silently and leaves
    // fieldname as it was.
    const Draggable* item = event.dragged ? event.dragged->getComponent<Draggable>() : nullptr;
    if (!item) return;
    platform::SceneObject& dropped = item->sceneObject();
    // Recorded before the comparison, so fieldname also holds the name of a refused item.
    fieldname = dropped.name();
    if (fieldname == dragObj->name())
        accept(dropped);
    else
        refuse();
}

// The item's own drag end flies it back to the tray.
void DropZoneFood::refuse() {
    if (!refusedNotice.empty()) Notice::post(engine(), refusedNotice, nullptr);
}

void DropZoneFood::accept(platform::SceneObject& item) {
    // Checked before anything changes, so a short list does not leave half a building painted.
    if (mats.size() < meshes.size() || (EndMovie && mats.empty()))
        throw std::runtime_error("mats has " + std::to_string(mats.size()) + " materials for " +
                                 std::to_string(meshes.size()) + " meshes" + (EndMovie ? " and EndMovie" : ""));
    item.setActive(false);
    // The feedback is tied to the first repainted mesh, or to the zone itself when it has no
    // meshes.
    ActionFeedback::accepted(*this, meshes.empty() ? sceneObject() : meshes.front()->sceneObject());
    repaint();
    // The result has to go back into the label before the next delivery, because another zone will
    // count on from that text.
    Counter = nextCount(*count);
    count->text = std::to_string(Counter);
    log().info(count->text);
    advance();
}

void DropZoneFood::repaint() {
    // The size check in accept keeps mats[i] in range; materials beyond the number of meshes are
    // not used here.
    for (size_t i = 0; i < meshes.size(); ++i) meshes[i]->material = mats[i];
    if (EndMovie) platform::requireComponent<platform::MeshRenderer>(*EndMovie, "MeshRenderer").material = mats[0];
}

// Needs the new Counter, so it runs last in accept. Count 1 finds the PopUp on the parent of
// activeObject, 2, 5 and 7 also fly the camera, 3, 4 and 6 only pass the highlight on, and 8 ends
// the job. The cases that break go on to hide this zone at the bottom; the others return before
// that.
void DropZoneFood::advance() {
    switch (Counter) {
        case 1: {
            platform::Transform* parent = activeObject->transform().parent();
            if (!parent)
                throw platform::MissingReference("\"" + activeObject->path() + "\" has no parent with a PopUp");
            passHighlightOn(popUpOf(parent->sceneObject()));
            break;
        }
        case SecondViewAt:
            passHighlightOn(popUpOf(*activeObject));
            flyCamera(*camerapos2, LongFlightSeconds);
            break;
        case ThirdViewAt:
            passHighlightOn(popUpOf(*activeObject));
            flyCamera(*camerapos3, FlightSeconds);
            break;
        case FourthViewAt:
            passHighlightOn(popUpOf(*activeObject));
            flyCamera(*camerapos4, FlightSeconds);
            break;
        case 3:
        case 4:
        case 6:
            passHighlightOn(popUpOf(*activeObject));
            break;
        case LastDelivery:
            popUpOf(*activeObject).Pop = false;
            // The zone is not hidden yet: complete does that two seconds later, together with
            // showing the credits.
            invoke("complete", CreditsAfterSeconds);
            return;
        default:
            return;
    }
    sceneObject().setActive(false);
}

// The old highlight goes off first, then Next is activated before the PopUp on NextForPop is
// enabled. Both handles must be set in every zone that reaches a count from 1 to 7.
void DropZoneFood::passHighlightOn(PopUp& current) {
    current.Pop = false;
    Next->setActive(true);
    popUpOf(*NextForPop).setEnabled(true);
}

// The viewpoint's local rotation is taken as the world rotation to turn to.
void DropZoneFood::flyCamera(const platform::SceneObject& viewpoint, float seconds) {
    platform::Tweens& tweens = system<platform::Tweens>();
    platform::Transform& camera = myCam->transform();
    // Both tweens start together and share one duration, so the camera reaches the position and
    // the rotation at the same time.
    tweens.move(camera, viewpoint.transform().position(), seconds);
    tweens.rotate(camera, viewpoint.transform().localRotation(), seconds);
}

// Registered in describe under the same name that advance passes to invoke, so the two strings
// must stay equal. Credits may be left unset.
void DropZoneFood::complete() {
    if (Credits) Credits->setActive(true);
    sceneObject().setActive(false);
}

}  // namespace game
