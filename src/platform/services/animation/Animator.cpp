/*
 * Turns scene data into a list of states and runs it as a state machine over one clip player.
 * Loading goes through the list twice, first for the names and then for the states, so a
 * transition may lead to a state further down. Each frame tests the current state's transitions in
 * order, enters the target of the first that holds, then advances the player. The current state is
 * a pointer into the state list, so the list must not change once a state has been entered.
 */
#include "platform/services/animation/Animator.h"

#include <set>
#include <stdexcept>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/GameClock.h"

namespace platform {

namespace {

// The name without its negation mark: "!grounded" and "grounded" both give "grounded", so they
// share one value.
std::string parameterOf(const AnimatorTransition& transition) {
    return transition.when.starts_with('!') ? transition.when.substr(1) : transition.when;
}

std::string nonEmptyText(std::string_view member, const SceneValue& value) {
    try {
        std::string text = FieldCodec<std::string>::read(value);
        // A wrong type and an empty text both fall through to the error below, which names the
        // member.
        if (!text.empty()) return text;
    } catch (const FieldError&) {
    }
    throw FieldError("\"" + std::string(member) + "\" must be a non-empty string, got " + describeValue(value));
}

AnimatorTransition transition(const SceneValue& value, const std::set<std::string>& names) {
    static constexpr std::string_view members[] = {"to", "when"};
    AnimatorTransition made;
    // Tracked apart from the text so that a missing "to" gets its own message instead of an
    // unknown state "".
    bool hasTarget = false;
    forEachMember(value, "{\"to\": state, \"when\"?: parameter}", members,
                  [&](std::string_view member, const SceneValue& entry) {
                      (member == "to" ? made.to : made.when) = nonEmptyText(member, entry);
                      hasTarget = hasTarget || member == "to";
                  });
    if (!hasTarget) throw FieldError("needs \"to\"");
    if (!names.contains(made.to)) throw FieldError("leads to \"" + made.to + "\", which is not one of the states");
    return made;
}

// Reads the name alone and passes over the other members, so the first pass can use it before the
// names that transitions need are known.
std::string stateName(const SceneValue& value) {
    static constexpr std::string_view members[] = {"name", "clip", "loop", "transitions"};
    std::string name;
    forEachMember(value, "a state object", members, [&](std::string_view member, const SceneValue& entry) {
        if (member == "name") name = nonEmptyText(member, entry);
    });
    // Empty can only mean missing here, since an empty name has already thrown.
    if (name.empty()) throw FieldError("needs \"name\"");
    return name;
}

}  // namespace

template <>
struct FieldCodec<AnimatorStates> {
    using ClipCodec = FieldCodec<std::shared_ptr<AnimationClip>>;

    static Producer<AnimatorStates> compile(const SceneValue& value, FieldContext& context) {
        if (kindOf(value) != ValueKind::List) throw listExpected(value);
        std::set<std::string> names;
        size_t count = 0;
        forEachElement(value, "state", [&](const SceneValue& state) {
            const std::string name = stateName(state);
            if (!names.insert(name).second) throw FieldError("the name \"" + name + "\" is used twice");
            ++count;
        });
        if (count == 0) throw listExpected(value);
        std::vector<AnimatorState> states;
        std::vector<Producer<std::shared_ptr<AnimationClip>>> clips;
        forEachElement(value, "state",
                       [&](const SceneValue& state) { compileState(state, names, context, states, clips); });
        // The clips are looked up when the producer runs, not at load, and each run fills in its
        // own copy of the states.
        return [states, clips](const LiveObjects& live) {
            AnimatorStates made{states};
            for (size_t i = 0; i < clips.size(); ++i) made.list[i].clip = clips[i](live);
            return made;
        };
    }

private:
    static FieldError listExpected(const SceneValue& value) {
        return FieldError("expected a list of states, first the one to start in, got " + describeValue(value));
    }

    // Appends one entry to `states` and its clip producer to `clips`; the two lists must stay in
    // step, because the producer pairs them by index.
    static void compileState(const SceneValue& value, const std::set<std::string>& names, FieldContext& context,
                             std::vector<AnimatorState>& states,
                             std::vector<Producer<std::shared_ptr<AnimationClip>>>& clips) {
        static constexpr std::string_view members[] = {"name", "clip", "loop", "transitions"};
        AnimatorState state;
        state.name = stateName(value);
        forEachMember(value, "a state object", members, [&](std::string_view member, const SceneValue& entry) {
            if (member == "clip") {
                clips.push_back(ClipCodec::compile(entry, context));
            } else if (member == "loop") {
                try {
                    state.loop = FieldCodec<bool>::read(entry);
                } catch (const FieldError&) {
                    throw FieldError("\"loop\" must be true or false, got " + describeValue(entry));
                }
            } else if (member == "transitions") {
                if (kindOf(entry) != ValueKind::List)
                    throw FieldError("\"transitions\" must be a list, got " + describeValue(entry));
                forEachElement(entry, "transition", [&](const SceneValue& element) {
                    state.transitions.push_back(transition(element, names));
                });
            }
        });
        // The state is not in its list yet, so equal sizes mean it gave no clip. For the third
        // state, 2 and 2 means none was given, 2 states and 3 clips means one was. The null clip
        // holds its place.
        if (clips.size() == states.size()) clips.push_back(constant(std::shared_ptr<AnimationClip>()));
        states.push_back(std::move(state));
    }
};

void Animator::describe(TypeBuilder<Animator>& type) {
    type.field("states", &Animator::states)
        .field("parameters", &Animator::parameters)
        .method("Play", &Animator::play);
}

void Animator::setBool(const std::string& name, bool value) {
    // May come before onCreate, so the names have to be gathered before the lookup.
    collectParameters();
    auto found = values_.find(name);
    if (found == values_.end()) unknown("parameter", name);
    found->second = value;
}

bool Animator::getBool(const std::string& name) const {
    // The values are filled in at first use, even when that use is a read.
    const_cast<Animator*>(this)->collectParameters();
    auto found = values_.find(name);
    if (found == values_.end()) unknown("parameter", name);
    return found->second;
}

void Animator::play(const std::string& state) {
    const AnimatorState* found = find(state);
    if (!found) unknown("state", state);
    enter(*found);
}

const std::string& Animator::currentState() const {
    // Static, so the returned reference stays valid when no state has been entered.
    static const std::string none;
    return current_ ? current_->name : none;
}

void Animator::onCreate() { collectParameters(); }

// At first use, so an animator on an object that was never active still takes its parameters.
void Animator::collectParameters() {
    // An empty map stands for "not gathered yet"; later calls leave the values that were set
    // alone.
    if (!values_.empty()) return;
    // All start false, and emplace ignores a name that is already there, so one both listed and
    // used by transitions counts once.
    for (const std::string& name : parameters) values_.emplace(name, false);
    for (const AnimatorState& state : states.list)
        for (const AnimatorTransition& transition : state.transitions)
            if (!transition.when.empty()) values_.emplace(parameterOf(transition), false);
}

// Only the state starts over; the parameters keep their values from before a disable.
void Animator::onEnable() {
    if (!states.list.empty()) enter(states.list.front());
}

void Animator::onFrame() {
    if (!current_) return;
    for (const AnimatorTransition& transition : current_->transitions) {
        if (!holds(transition)) continue;
        // find() cannot return null here, as loading has checked every target.
        enter(*find(transition.to));
        // One move a frame at most: the loop still walks the old state's transitions, which no
        // longer apply.
        break;
    }
    // A state entered above is advanced in the same frame, with its own loop setting.
    player_.advance(clock().deltaTime(), current_->loop, sceneObject());
}

const AnimatorState* Animator::find(std::string_view name) const {
    for (const AnimatorState& state : states.list)
        if (state.name == name) return &state;
    return nullptr;
}

void Animator::enter(const AnimatorState& state) {
    // Entering the current state again restarts its clip. A state without a clip leaves the pose
    // as it is and counts as ended at once, so a transition with no `when` leaves it on the next
    // frame.
    current_ = &state;
    player_.start(state.clip, sceneObject());
}

bool Animator::holds(const AnimatorTransition& transition) const {
    // A looping clip with a length above zero never ends, so this never holds for it.
    if (transition.when.empty()) return !player_.playing();
    // For "!grounded" the wanted value is false, so the transition holds while getBool("grounded")
    // is false.
    const bool wanted = !transition.when.starts_with('!');
    return getBool(parameterOf(transition)) == wanted;
}

// Lists the known names in the message, so a misspelt one is easy to spot.
void Animator::unknown(const std::string& what, const std::string& name) const {
    std::string known;
    if (what == "state")
        for (const AnimatorState& state : states.list) known += (known.empty() ? "" : ", ") + state.name;
    else
        for (const auto& [parameter, value] : values_) known += (known.empty() ? "" : ", ") + parameter;
    throw std::invalid_argument("Animator on \"" + sceneObject().path() + "\" has no " + what + " '" + name + "' (" +
                                what + "s: " + (known.empty() ? "none" : known) + ")");
}

}  // namespace platform
