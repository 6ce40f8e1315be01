#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class MeshRenderer;
class Text;
struct Material;
}  // namespace platform

namespace game {

class PopUp;

// A drop zone of the delivery job. The one item it accepts, dropped on it, is hidden, the
// building parts it completes are repainted and the job's shared count goes up; the highlight
// moves on to the next zone, the camera flies at fixed counts and the eighth delivery ends the
// job with the credits. Each zone serves one delivery and hides itself after it. Any other item
// dropped on it is refused: it flies back and the notice says what the zone needs.
class DropZoneFood : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> dragObj;
    std::string fieldname;
    // Carries the current highlight's PopUp; for the first delivery its parent does.
    platform::Handle<platform::SceneObject> activeObject;
    std::vector<platform::Handle<platform::MeshRenderer>> meshes;
    // Element i goes to element i of meshes; element 0 to EndMovie too.
    std::vector<std::shared_ptr<platform::Material>> mats;
    int Counter = 0;
    // Shared by every zone of the job: the job's only record of progress.
    platform::Handle<platform::Text> count;
    platform::Handle<platform::SceneObject> camerapos2;
    platform::Handle<platform::SceneObject> camerapos3;
    platform::Handle<platform::SceneObject> camerapos4;
    platform::Handle<platform::SceneObject> myCam;
    platform::Handle<platform::SceneObject> Next;
    platform::Handle<platform::SceneObject> NextForPop;
    platform::Handle<platform::SceneObject> EndMovie;
    platform::Handle<platform::SceneObject> Credits;
    // Shown on the scene's notice when another item is dropped here; empty: nothing is shown.
    std::string refusedNotice;

    static void describe(platform::TypeBuilder<DropZoneFood>& type);

    void onDrop(const platform::PointerEvent& event) override;
    void complete();

private:
    void accept(platform::SceneObject& item);
    void refuse();
    void repaint();
    void advance();
    void passHighlightOn(PopUp& current);
    void flyCamera(const platform::SceneObject& viewpoint, float seconds);
};

}  // namespace game
