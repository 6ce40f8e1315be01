#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Routine;
class Text;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// The 22 s cut-scene that starts a mission when the player's machine drives onto its marker:
//
//   s    what happens
//   0    fade to black, play button hidden
//   2    machine, arrow and marker hidden; cut-scene camera and set shown; fade from black
//   5    the camera flies 3 s to its pose
//   8    the boss talks (dialogue box)
//   15   the worker talks
//   19   fade to black
//   22   set and fades gone; mission text, panel, play button and first mission shown
//
// The machine, the play camera and the worker's talking stay as the scene leaves them.
class StartMovie : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> Boss;
    platform::Handle<platform::SceneObject> Worker;
    platform::Handle<platform::SceneObject> Movie;
    platform::Handle<platform::SceneObject> FadeIn;
    platform::Handle<platform::SceneObject> FadeOut;
    platform::Handle<platform::SceneObject> Fade;
    platform::Handle<platform::SceneObject> oldCam;
    platform::Handle<platform::SceneObject> Camera;
    platform::Handle<platform::SceneObject> campostion;
    platform::Handle<platform::SceneObject> btn;
    platform::Handle<platform::SceneObject> btn3;
    platform::Handle<platform::SceneObject> Mission1;
    platform::Handle<platform::SceneObject> Arrow;
    platform::Handle<platform::SceneObject> BossD1;
    platform::Handle<platform::Text> pnmission;
    platform::Handle<platform::SceneObject> WorkerD1;
    platform::Handle<platform::SceneObject> car;

    static void describe(platform::TypeBuilder<StartMovie>& type);

    void onTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Next();
    void talk(const platform::Handle<platform::SceneObject>& speaker, bool talking);
};

}  // namespace game
