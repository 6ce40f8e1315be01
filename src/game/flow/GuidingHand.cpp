/*
 * Leads the player through a list of steps by placing a hand over each step's control and showing
 * its highlight. Beginning a step records its starting state; each frame then tests the current
 * step against that state, moves on past finished ones and places the hand for the one that
 * remains. Button clicks do not advance anything themselves, they set a flag that the next frame
 * reads. Disabling hides everything but keeps the position, so enabling resumes at the same step.
 */
#include "game/flow/GuidingHand.h"

#include <string>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Graphic.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"

namespace game {

namespace {

// The hand is drawn over the control it points at; were any of its graphics a raycast target, it
// could take the press meant for that control.
void letPointerThrough(platform::SceneObject& object) {
    for (platform::Graphic* graphic : object.getComponents<platform::Graphic>()) graphic->raycastTarget = false;
    for (platform::Transform* child : object.transform().children()) letPointerThrough(child->sceneObject());
}

// The hand as drawn: its shadow or outline may stand out of its own rectangle.
platform::Rect drawnBounds(const platform::SceneObject& object) {
    // Grows to the union with each active child. A 20 by 20 rectangle at (10, 10) with a 10 by 30
    // child at (5, 12) gives position (5, 10) and size (25, 32).
    platform::Rect bounds = platform::RectTransform::screenRectOf(object);
    for (const platform::Transform* child : object.transform().children()) {
        if (!child->sceneObject().activeSelf()) continue;
        const platform::Rect inner = drawnBounds(child->sceneObject());
        const glm::vec2 low = glm::min(bounds.position(), inner.position());
        const glm::vec2 high = glm::max(bounds.position() + bounds.size(), inner.position() + inner.size());
        bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return bounds;
}

platform::Button* buttonOf(const GuideStep& step) {
    return step.control ? step.control->getComponent<platform::Button>() : nullptr;
}

// Used twice: onCreate reports such a step, and isDone counts it as done so that the guide cannot
// get stuck on it.
bool namesNoWayToBeDone(const GuideStep& step) {
    return !buttonOf(step) && step.axis.empty() && !step.appears && !step.changes;
}

}  // namespace

void GuideStep::describe(platform::RecordBuilder<GuideStep>& record) {
    record.expects("a guide step {\"control\": reference, \"highlight\"?, \"axis\"?, \"appears\"?, \"changes\"?}")
        .member("control", &GuideStep::control)
        .required("must name the control the hand points at")
        .member("highlight", &GuideStep::highlight)
        .member("axis", &GuideStep::axis)
        .member("appears", &GuideStep::appears)
        .member("changes", &GuideStep::changes);
}

void GuidingHand::describe(platform::TypeBuilder<GuidingHand>& type) {
    type.field("steps", &GuidingHand::steps)
        .field("hand", &GuidingHand::hand)
        .field("helpButton", &GuidingHand::helpButton)
        .method("showAgain", &GuidingHand::showAgain);
}

// Checked here rather than at load: a step may be done by any one of four conditions.
void GuidingHand::onCreate() {
    if (!hand) {
        log().error("GuidingHand on " + sceneObject().path() + " has no hand to show: set \"hand\"");
        return setEnabled(false);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const GuideStep& step = steps[i];
        if (platform::Button* button = buttonOf(step))
            button->onClick.addListener([self = platform::Handle<GuidingHand>(*this), i] {
                // The handle covers a button that outlives this guide. The index check ignores
                // clicks made before or after the button's own step; it relies on the steps
                // keeping their order once the listeners are added.
                if (self && self->current_ == i) self->clicked_ = true;
            });
        else if (namesNoWayToBeDone(step))
            log().error("GuidingHand on " + sceneObject().path() + ": step " + std::to_string(i + 1) +
                        " names no way to be done (\"axis\", \"appears\", \"changes\" or a button to click); it is skipped");
    }
    letPointerThrough(*hand);
    if (helpButton)
        helpButton->onClick.addListener([self = platform::Handle<GuidingHand>(*this)] {
            // Without this check the help button would bring the highlight back on a disabled
            // guide.
            if (self && self->isActiveAndEnabled()) self->showAgain();
        });
}

void GuidingHand::onEnable() { begin(current_); }

void GuidingHand::onDisable() { hideAll(); }

void GuidingHand::showAgain() {
    // Begin does not hide the step being left, so that is done first. After the last step the
    // index is past the end and showHighlight ignores it, so a finished guide can restart too.
    showHighlight(current_, false);
    begin(0);
}

std::optional<std::size_t> GuidingHand::currentStep() const {
    if (current_ >= steps.size()) return std::nullopt;
    return current_;
}

void GuidingHand::begin(std::size_t step) {
    current_ = step;
    // Cleared for every step, so one click cannot finish two steps in a row that share a button.
    clicked_ = false;
    if (current_ >= steps.size()) return hideAll();
    const GuideStep& now = steps[current_];
    // The starting text to compare with: a counter showing "0/3" here finishes the step once it
    // reads "1/3". Re-enabling takes it afresh.
    textAtBegin_ = now.changes ? now.changes->text : std::string();
    showHighlight(current_, true);
}

// Any one condition is enough. An axis counts in either direction, and an object that is already
// active finishes its step at once.
bool GuidingHand::isDone(const GuideStep& step) const {
    if (clicked_) return true;
    if (!step.axis.empty() && system<platform::Input>().axis(step.axis) != 0) return true;
    if (step.appears && step.appears->activeInHierarchy()) return true;
    if (step.changes && step.changes->text != textAtBegin_) return true;
    return namesNoWayToBeDone(step);
}

void GuidingHand::onFrame() {
    // A loop, so several steps already fulfilled are passed in one frame without the hand stopping
    // at each. It ends because the index grows every time.
    while (current_ < steps.size() && isDone(steps[current_])) {
        showHighlight(current_, false);
        begin(current_ + 1);
    }
    if (current_ >= steps.size()) return;
    const platform::SceneObject* control = steps[current_].control.get();
    // Paused, or the control not up yet: nothing to point at.
    if (!control || !control->activeInHierarchy() || clock().timeScale() == 0) return hand->setActive(false);
    pointAt(*control);
}

void GuidingHand::pointAt(const platform::SceneObject& control) {
    const std::optional<glm::vec2> point = screenPointOf(control);
    hand->setActive(point.has_value());
    if (!point) return;
    auto* rect = hand->getComponent<platform::RectTransform>();
    if (!rect) return;
    // The hand has to be at the control before its drawn bounds are measured, as the shift below
    // is worked out from that place.
    rect->setScreenPosition(*point);
    // A control at the canvas's edge (the top row's buttons): the hand slides in to stay whole
    // and clear of a notch or a banner, its fingertip still on the control.
    const platform::Rect usable = platform::Canvas::screenRect(device());
    const platform::Rect placed = drawnBounds(*hand);
    // With a usable width of 1920 from 0, a hand drawn 100 wide at x = 1880 is held to 1820 and so
    // moves 60 left. The max with 0 keeps the range valid for a hand larger than the usable area,
    // which is then aligned to its starting corner.
    const glm::vec2 inside = glm::clamp(placed.position(), usable.position(),
                                        usable.position() + glm::max(usable.size() - placed.size(), glm::vec2(0)));
    if (inside != placed.position()) rect->setScreenPosition(*point + inside - placed.position());
}

// An on-screen control's centre, or where a world object is seen on the screen.
std::optional<glm::vec2> GuidingHand::screenPointOf(const platform::SceneObject& control) const {
    if (control.getComponent<platform::RectTransform>()) return platform::RectTransform::screenRectOf(control).center();
    const platform::Camera* camera = platform::Camera::main(engine());
    if (!camera) return std::nullopt;
    const glm::vec4 clip = camera->projectionMatrix(camera->aspect()) * camera->viewMatrix() *
                           glm::vec4(control.transform().position(), 1);
    if (clip.w <= 0) return std::nullopt;  // behind the camera
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels and flips y, since screen y runs down: (0.5, 0.5) on a 1920 by 1080
    // screen becomes (1440, 270).
    return glm::vec2((ndc.x + 1) / 2, (1 - ndc.y) / 2) * screenSize();
}

glm::vec2 GuidingHand::screenSize() const {
    return {static_cast<float>(device().screenWidth()), static_cast<float>(device().screenHeight())};
}

void GuidingHand::showHighlight(std::size_t step, bool shown) {
    if (step >= steps.size()) return;
    if (platform::SceneObject* highlight = steps[step].highlight.get()) highlight->setActive(shown);
}

void GuidingHand::hideAll() {
    for (const GuideStep& step : steps)
        if (step.highlight) step.highlight->setActive(false);
    // Checked because the guide also gets disabled when no hand was set.
    if (hand) hand->setActive(false);
}

}  // namespace game
