#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Button;
class Text;
template <class R>
class RecordBuilder;
}  // namespace platform

namespace game {

// One thing a first-time player does. The step is done once any of its conditions holds: a
// control that is a button is clicked, `axis` is pushed (by its on-screen control, a key or a
// stick), `appears` is shown (the drop button once a load hangs on the hook), or `changes`
// reads otherwise than when the step began (a counter).
struct GuideStep {
    // What to press next: an on-screen control, or a world object a drag starts from.
    platform::Handle<platform::SceneObject> control;
    // Shown while the step is the current one: a glow on the load, the drop zone, the marker.
    platform::Handle<platform::SceneObject> highlight;
    std::string axis;
    platform::Handle<platform::SceneObject> appears;
    platform::Handle<platform::Text> changes;

    static void describe(platform::RecordBuilder<GuideStep>& record);
};

// A pointing hand that walks a first-time player through a machine or a drag, step by step,
// from when its object is first shown until each step is done once. `helpButton` (and
// showAgain) starts it over. The hand never takes a press: its graphics let the pointer
// through to the control under it.
class GuidingHand : public platform::Behaviour {
public:
    std::vector<GuideStep> steps;
    // A UI element whose pivot is put on the control: the hand's fingertip.
    platform::Handle<platform::SceneObject> hand;
    platform::Handle<platform::Button> helpButton;

    static void describe(platform::TypeBuilder<GuidingHand>& type);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void showAgain();
    // The step being shown; none once every step is done.
    std::optional<std::size_t> currentStep() const;

private:
    void begin(std::size_t step);
    bool isDone(const GuideStep& step) const;
    void pointAt(const platform::SceneObject& control);
    std::optional<glm::vec2> screenPointOf(const platform::SceneObject& control) const;
    glm::vec2 screenSize() const;
    void showHighlight(std::size_t step, bool shown);
    void hideAll();

    std::size_t current_ = 0;
    std::string textAtBegin_;
    bool clicked_ = false;
};

}  // namespace game
