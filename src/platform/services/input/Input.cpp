/*
 * Queues key, pointer, finger and scroll events as they arrive and turns them into the state of
 * one frame in beginFrame, which must run before that frame's queries. Axis values skip the queue:
 * setAxis stores them for each source at once, and axis combines the sources. While input is
 * blocked, new presses and moves are dropped but releases still pass. Events also go to a recorder
 * as they arrive, whenever recording() gives one.
 */
#include "platform/services/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/services/input/VirtualButton.h"
#include "platform/core/settings/Settings.h"

namespace platform {

namespace {

// updateKeyAxes stores its values under this source name; another device using it would overwrite
// them.
constexpr std::string_view KeyboardSource = "keys";

}  // namespace

float Input::axis(std::string_view name) const {
    float strongestUp = 0;
    float strongestDown = 0;
    for (const auto& [source, axes] : sources_) {
        auto found = axes.find(name);
        if (found == axes.end()) continue;
        strongestUp = std::max(strongestUp, found->second);
        strongestDown = std::min(strongestDown, found->second);
    }
    if (strongestUp > -strongestDown) return strongestUp;
    if (-strongestDown > strongestUp) return strongestDown;
    return 0;
}

bool Input::keyDown(int keyCode) const { return downThisFrame_.contains(keyCode); }

bool Input::keyHeld(int keyCode) const { return held_.contains(keyCode); }

int Input::touchCount() const { return touch_ ? 1 : 0; }

std::optional<Touch> Input::firstTouch() const { return touch_; }

bool Input::anythingHeld() const {
    // A finished touch stays in touch_ until the next beginFrame, so its presence alone does not
    // mean a finger is down.
    const bool touching = touch_ && touch_->phase != TouchPhase::Ended && touch_->phase != TouchPhase::Canceled;
    if (!held_.empty() || pointerHeld_ || touching || !fingerButtons_.empty()) return true;
    for (const auto& [source, axes] : sources_)
        for (const auto& [axis, value] : axes)
            if (value != 0) return true;
    return false;
}

// A value stays until its source sets it again or is released. Each source has its own, so a stick
// at rest does not wipe out a held key.
void Input::setAxis(std::string_view source, std::string_view axis, float value) {
    if (blocked_) return;
    if (InputRecorder* recorder = recording()) recorder->axis(axis, std::clamp(value, -1.0f, 1.0f));
    auto found = sources_.find(source);
    if (found == sources_.end()) found = sources_.emplace(std::string(source), decltype(found->second){}).first;
    found->second[std::string(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::releaseSource(std::string_view source) {
    const auto found = sources_.find(source);
    if (found == sources_.end()) return;
    // The recorder gets axes without their source, so a source that goes away is written as a zero
    // for each of its axes.
    if (InputRecorder* recorder = recording())
        for (const auto& [axis, value] : found->second) recorder->axis(axis, 0);
    sources_.erase(found);
}

void Input::usedDevice(InputDevice device) {
    if (!blocked_) lastDevice_ = device;
}

void Input::pressKey(int keyCode) {
    if (blocked_) return;
    lastDevice_ = InputDevice::Keyboard;
    if (InputRecorder* recorder = recording()) recorder->key(keyCode, true);
    pendingKeys_.push_back({keyCode, true});
}

// Accepted while blocked too: applyKeys ignores the release of a key that is not held.
void Input::releaseKey(int keyCode) {
    if (InputRecorder* recorder = recording()) recorder->key(keyCode, false);
    pendingKeys_.push_back({keyCode, false});
}

void Input::pointerDown(glm::vec2 position) {
    if (blocked_) return;
    lastDevice_ = InputDevice::Mouse;
    if (InputRecorder* recorder = recording()) recorder->pointer(InputRecorder::PointerAction::Down, position);
    pendingPointer_.push_back({PointerKind::Down, position});
}

void Input::pointerMove(glm::vec2 position) {
    if (blocked_) return;
    if (InputRecorder* recorder = recording()) recorder->pointer(InputRecorder::PointerAction::Move, position);
    pendingPointer_.push_back({PointerKind::Move, position});
}

void Input::setBlocked(bool blocked) {
    // Only the change to blocked lets go of everything; repeating the call does nothing more.
    if (blocked && !blocked_) releaseAll();
    blocked_ = blocked;
}

void Input::rumble(const Rumble& rumble) const {
    if (rumbleOutput_) rumbleOutput_->rumble(rumble);
}

void Input::scroll(float steps) {
    if (blocked_) return;
    if (InputRecorder* recorder = recording()) recorder->scrolled(steps);
    // Steps add up between frames: 1 and then 2 reach the next frame as 3.
    pendingScroll_ += steps;
}

void Input::pointerUp(glm::vec2 position) {
    if (InputRecorder* recorder = recording()) recorder->pointer(InputRecorder::PointerAction::Up, position);
    pendingPointer_.push_back({PointerKind::Up, position});
}

// A cancel brings no position, so the last applied one stands in.
void Input::cancelPointer() {
    if (InputRecorder* recorder = recording()) recorder->pointer(InputRecorder::PointerAction::Cancel, pointer_);
    pendingPointer_.push_back({PointerKind::Cancel, pointer_});
}

// Takes effect at once, without waiting for beginFrame, and drops queued events as well, so that
// none of them can press something again in the next frame. The bindings, the pointer's position
// and the last device stay.
void Input::releaseAll() {
    if (InputRecorder* recorder = recording()) recorder->releasedAll();
    sources_.clear();
    held_.clear();
    downThisFrame_.clear();
    pendingKeys_.clear();
    pendingPointer_.clear();
    pointerHeld_ = pointerPressed_ = pointerReleased_ = pointerCancelled_ = false;
    scroll_ = pendingScroll_ = 0;
    touch_.reset();
    releasePointerButtons();
    pendingFingers_.clear();
    fingersDown_.clear();
    pendingFingerPlaces_.clear();
    fingerPlaces_.clear();
    // Moved out before the loop, so a release that calls back into Input cannot change the map
    // being walked.
    const auto fingerButtons = std::move(fingerButtons_);
    fingerButtons_.clear();
    for (const auto& [finger, button] : fingerButtons)
        if (button) button->release();
}

void Input::declareSettings(Settings& settings) {
    settings.declare({
        {"input.bindings", JsonObjectText{"{}"}, {}},
        {"input.deadZone", 0.2, {}, SettingRange{.min = 0, .max = 1, .maxExcluded = true}},
        // A stick pushed this far reads as full deflection, which the crane and excavator need.
        {"input.fullDeflection", 0.9, {}, SettingRange{.min = 0, .max = 1, .minExcluded = true}},
    });
}

void Input::configure(const Settings& settings) {
    // The assignment comes after parsing, so if parse throws, the old bindings remain.
    bindings_ = InputBindings::parse(settings.getJson("input.bindings"), settings.getDouble("input.deadZone"),
                                     settings.getDouble("input.fullDeflection"));
}

// Each button is listed once, so one pointer release lets go of it once.
void Input::holdWithPointer(VirtualButton& button) {
    if (std::ranges::find(pointerButtons_, Handle<VirtualButton>(button)) == pointerButtons_.end())
        pointerButtons_.emplace_back(button);
}

void Input::fingerDown(long long finger, glm::vec2 position) {
    if (blocked_) return;
    lastDevice_ = InputDevice::Touch;
    if (InputRecorder* recorder = recording()) recorder->finger(finger, InputRecorder::FingerAction::Down, position);
    // The press is handed out for a single frame, while the place is kept until fingerUp.
    pendingFingers_.push_back({finger, position});
    pendingFingerPlaces_[finger] = position;
}

void Input::fingerMove(long long finger, glm::vec2 position) {
    // A finger that came down while input was blocked, or before releaseAll, has no place here,
    // and its moves are ignored.
    if (blocked_ || !pendingFingerPlaces_.contains(finger)) return;
    if (InputRecorder* recorder = recording()) recorder->finger(finger, InputRecorder::FingerAction::Move, position);
    pendingFingerPlaces_[finger] = position;
}

// Answers from the places copied by the last beginFrame, so it does not change in the middle of a
// frame unless releaseAll empties them.
std::optional<glm::vec2> Input::fingerPosition(long long finger) const {
    const auto found = fingerPlaces_.find(finger);
    if (found == fingerPlaces_.end()) return std::nullopt;
    return found->second;
}

void Input::fingerUp(long long finger) {
    if (InputRecorder* recorder = recording()) recorder->finger(finger, InputRecorder::FingerAction::Up, {});
    pendingFingerPlaces_.erase(finger);
    std::erase_if(pendingFingers_, [finger](const FingerPress& press) { return press.finger == finger; });
    const auto held = fingerButtons_.find(finger);
    if (held == fingerButtons_.end()) return;
    // Copied because the erase destroys the entry. The entry goes before the release, so a
    // callback finds the finger already free.
    const Handle<VirtualButton> button = held->second;
    fingerButtons_.erase(held);
    if (button) button->release();
}

void Input::holdWithFinger(long long finger, VirtualButton& button) { fingerButtons_[finger] = Handle<VirtualButton>(button); }

// Pointer first: a cancelled touch lets go of the keys its buttons held within this frame.
void Input::beginFrame() {
    fingersDown_ = std::move(pendingFingers_);
    pendingFingers_.clear();
    // Copied, not moved: a resting finger sends no events and must keep its place in the frames
    // that follow.
    fingerPlaces_ = pendingFingerPlaces_;
    applyPointer();
    scroll_ = std::exchange(pendingScroll_, 0.0f);
    applyKeys();
    // Needs the held keys that applyKeys has just settled.
    updateKeyAxes();
}

// Makes a quick tap last one frame. For down, up, down of one key in a single batch, the first
// down applies now and the other two wait, so the next frame sees a release and a new press. Once
// an event of a key waits, its later ones wait too, which keeps their order; other keys go ahead.
void Input::applyKeys() {
    downThisFrame_.clear();
    std::vector<KeyEvent> deferred;
    std::set<int> waiting;
    for (const KeyEvent& event : pendingKeys_) {
        if (waiting.contains(event.keyCode) || (!event.down && downThisFrame_.contains(event.keyCode))) {
            waiting.insert(event.keyCode);
            deferred.push_back(event);
        } else if (event.down) {
            // Key repeat sends further downs for a held key; insert then reports nothing new, and
            // they do not count as presses.
            if (held_.insert(event.keyCode).second) downThisFrame_.insert(event.keyCode);
        } else {
            held_.erase(event.keyCode);
        }
    }
    pendingKeys_ = std::move(deferred);
}

// Derived from the keys, which a recording has already.
void Input::updateKeyAxes() {
    const DerivedFeed derived(*this);
    // Covers the bindings with no key held as well, since setAxis would otherwise leave the last
    // value standing.
    for (const AxisBinding& binding : bindings_.axes())
        setAxis(KeyboardSource, binding.axis, InputBindings::heldValue(binding, held_, {}));
}

void Input::applyPointer() {
    pointerPressed_ = pointerReleased_ = pointerCancelled_ = false;
    // An ended or cancelled touch has been visible for one frame and goes now; a live one counts
    // as stationary until a move arrives.
    if (touch_) {
        if (touch_->phase == TouchPhase::Ended || touch_->phase == TouchPhase::Canceled) touch_.reset();
        else touch_->phase = TouchPhase::Stationary;
    }
    size_t applied = 0;
    for (; applied < pendingPointer_.size(); ++applied) {
        const PointerEvent& event = pendingPointer_[applied];
        const bool ends = event.kind == PointerKind::Up || event.kind == PointerKind::Cancel;
        // An up or cancel in the same batch as its down waits for the next frame, so a quick click
        // is seen as held for one frame. Later events wait behind it, in order.
        if (ends && pointerPressed_) break;
        applyPointerEvent(event);
    }
    pendingPointer_.erase(pendingPointer_.begin(), pendingPointer_.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::applyPointerEvent(const PointerEvent& event) {
    pointer_ = event.position;
    switch (event.kind) {
        case PointerKind::Down:
            pointerHeld_ = pointerPressed_ = true;
            touch_ = Touch{0, event.position, TouchPhase::Began};
            break;
        case PointerKind::Move:
            if (touch_) {
                touch_->position = event.position;
                // A move in the frame of the press must not hide that the touch began.
                if (touch_->phase != TouchPhase::Began) touch_->phase = TouchPhase::Moved;
            }
            break;
        case PointerKind::Up:
            // An up whose press was dropped, or already let go by releaseAll, reports no release.
            if (!pointerHeld_) break;
            pointerHeld_ = false;
            pointerReleased_ = true;
            if (touch_) touch_ = Touch{0, event.position, TouchPhase::Ended};
            releasePointerButtons();
            break;
        case PointerKind::Cancel:
            pointerHeld_ = false;
            // pointerReleased_ stays unset, so an abandoned press can be told from a finished
            // click.
            pointerCancelled_ = true;
            if (touch_) touch_->phase = TouchPhase::Canceled;
            releasePointerButtons();
            break;
    }
}

void Input::releasePointerButtons() {
    // Taken first: a release may not feed back into the list it is walking.
    std::vector<Handle<VirtualButton>> buttons = std::move(pointerButtons_);
    pointerButtons_.clear();
    for (const auto& button : buttons)
        if (VirtualButton* held = button.get()) held->release();
}

}  // namespace platform
