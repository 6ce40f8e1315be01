/*
 * Runs a small state machine that plays one animation clip at a time on its object. The codec
 * turns a JSON list into states, checking names and transition targets, and fills in the clips
 * once live objects exist. Enabling enters the first state; each frame then takes at most one
 * transition and advances the clip, while play can jump to a state by name. The current state is a
 * pointer into the state list, so that list must not change while the animator runs.
 */
#include "platform/animation/Animator.h"

#include <set>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

namespace {

std::string parameterOf(const AnimatorTransition& transition) {
    return transition.when.starts_with('!') ? transition.when.substr(1) : transition.when;
}

// A missing optional member comes back as an empty string, while a present but empty one is
// refused, so an empty result can only mean absent. For "when" that marks a transition with no
// parameter.
std::string text(const nlohmann::json& value, const char* member, bool required) {
    if (!value.contains(member)) {
        if (required) throw FieldError(std::string("needs \"") + member + "\"");
        return {};
    }
    if (!value[member].is_string() || value[member].get<std::string>().empty())
        throw FieldError(std::string("\"") + member + "\" must be a non-empty string, got " + describeJson(value[member]));
    return value[member].get<std::string>();
}

AnimatorTransition transition(const nlohmann::json& value, const std::set<std::string>& names) {
    if (!value.is_object()) throw FieldError("expected {\"to\": state, \"when\"?: parameter}, got " + describeJson(value));
    for (const auto& [member, ignored] : value.items())
        if (member != "to" && member != "when") throw FieldError("unknown member \"" + member + "\" (members: to, when)");
    AnimatorTransition made{text(value, "to", true), text(value, "when", false)};
    if (!names.contains(made.to)) throw FieldError("leads to \"" + made.to + "\", which is not one of the states");
    return made;
}

// Runs `body`, putting the state's place before any fault it reports.
template <class F>
auto at(size_t index, F&& body) {
    try {
        return body();
    } catch (const FieldError& error) {
        // The place builds up from the inside out: a bad target reads "state 1: transition 0:
        // leads to ...".
        throw FieldError("state " + std::to_string(index) + ": " + error.what());
    }
}

}  // namespace

template <>
struct FieldCodec<AnimatorStates> {
    using ClipCodec = FieldCodec<std::shared_ptr<AnimationClip>>;

    static Producer<AnimatorStates> compile(const nlohmann::json& value, FieldContext& context) {
        if (!value.is_array() || value.empty())
            throw FieldError("expected a list of states, first the one to start in, got " + describeJson(value));
        // Names are collected in a pass of their own, so that a transition in state 0 can lead to
        // state 2, which is compiled later.
        std::set<std::string> names;
        for (size_t i = 0; i < value.size(); ++i) {
            const std::string name = at(i, [&] {
                if (!value[i].is_object()) throw FieldError("expected a state object, got " + describeJson(value[i]));
                return text(value[i], "name", true);
            });
            if (!names.insert(name).second)
                throw FieldError("state " + std::to_string(i) + ": the name \"" + name + "\" is used twice");
        }
        std::vector<AnimatorState> states;
        std::vector<Producer<std::shared_ptr<AnimationClip>>> clips;
        for (size_t i = 0; i < value.size(); ++i)
            at(i, [&] { return compileState(value[i], names, context, states, clips); });
        // clips[i] belongs to states[i]; each call fills a fresh copy, so the compiled states are
        // left untouched and can be used again.
        return [states, clips](const LiveObjects& live) {
            AnimatorStates made{states};
            for (size_t i = 0; i < clips.size(); ++i) made.list[i].clip = clips[i](live);
            return made;
        };
    }

private:
    static void compileState(const nlohmann::json& value, const std::set<std::string>& names, FieldContext& context,
                            std::vector<AnimatorState>& states, std::vector<Producer<std::shared_ptr<AnimationClip>>>& clips) {
        AnimatorState state;
        state.name = text(value, "name", true);
        for (const auto& [member, entry] : value.items()) {
            if (member == "name") continue;
            if (member == "clip") {
                clips.push_back(ClipCodec::compile(entry, context));
            } else if (member == "loop") {
                if (!entry.is_boolean()) throw FieldError("\"loop\" must be true or false, got " + describeJson(entry));
                state.loop = entry.get<bool>();
            } else if (member == "transitions") {
                if (!entry.is_array()) throw FieldError("\"transitions\" must be a list, got " + describeJson(entry));
                for (size_t i = 0; i < entry.size(); ++i) {
                    try {
                        state.transitions.push_back(transition(entry[i], names));
                    } catch (const FieldError& error) {
                        throw FieldError("transition " + std::to_string(i) + ": " + error.what());
                    }
                }
            } else {
                throw FieldError("unknown member \"" + member + "\" (members: name, clip, loop, transitions)");
            }
        }
        // A state without "clip" has pushed nothing yet, so both lists are still equally long; the
        // empty clip keeps their indexes in step for the states after it.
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
    collectParameters();
    auto found = values_.find(name);
    if (found == values_.end()) unknown("parameter", name);
    found->second = value;
}

bool Animator::getBool(const std::string& name) const {
    // Reading may be the first use, so the parameters are gathered here too; the cast is needed
    // because that fills the map.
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
    static const std::string none;
    return current_ ? current_->name : none;
}

void Animator::onCreate() { collectParameters(); }

// At first use, so an animator on an object that was never active still takes its parameters.
void Animator::collectParameters() {
    if (!values_.empty()) return;
    for (const std::string& name : parameters) values_.emplace(name, false);
    // emplace leaves an existing entry alone, so "open" in the list and "!open" in a transition
    // share one value, which starts false.
    for (const AnimatorState& state : states.list)
        for (const AnimatorTransition& transition : state.transitions)
            if (!transition.when.empty()) values_.emplace(parameterOf(transition), false);
}

// Each time it is enabled the machine returns to the first state, but parameters keep the values
// they had.
void Animator::onEnable() {
    if (!states.list.empty()) enter(states.list.front());
}

void Animator::onFrame() {
    if (!current_) return;
    // List order is priority: the first transition that holds wins. One step per frame means a
    // chain from A through B to C takes two frames.
    for (const AnimatorTransition& transition : current_->transitions) {
        if (!holds(transition)) continue;
        // The codec refuses a target that is not a listed state, so find succeeds for states
        // compiled from scene data.
        enter(*find(transition.to));
        break;
    }
    // current_ may have just changed, so this frame's time already goes to the new state's clip.
    player_.advance(clock().deltaTime(), current_->loop, sceneObject());
}

const AnimatorState* Animator::find(std::string_view name) const {
    for (const AnimatorState& state : states.list)
        if (state.name == name) return &state;
    return nullptr;
}

void Animator::enter(const AnimatorState& state) {
    current_ = &state;
    player_.start(state.clip, sceneObject());
}

bool Animator::holds(const AnimatorTransition& transition) const {
    // Without a parameter the transition waits until the player has stopped.
    if (transition.when.empty()) return !player_.playing();
    // With "!open", wanted is false and the transition holds while open is false.
    const bool wanted = !transition.when.starts_with('!');
    return getBool(parameterOf(transition)) == wanted;
}

// Always throws, so callers may use their lookup result right after it. Known parameters include
// the ones that only transitions mention.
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
