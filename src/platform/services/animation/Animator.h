#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/animation/ClipPlayer.h"
#include "platform/core/engine/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

// A move to state `to` while the bool parameter `when` is true ("!name": while it is false),
// or, with no `when`, once the state's clip has ended.
struct AnimatorTransition {
    std::string to;
    std::string when;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
};

// The states of an animator, the first being where it starts. Checked at load: names are
// unique and every transition leads to a state of the list.
struct AnimatorStates {
    std::vector<AnimatorState> list;
};

// A small state machine of clips driven by bool parameters (scene data "states", and
// "parameters" for any not named by a transition). Enabling it starts its first state from
// the beginning; disabling it freezes the pose.
class Animator : public Behaviour {
public:
    AnimatorStates states;
    std::vector<std::string> parameters;

    static void describe(TypeBuilder<Animator>& type);

    // Both throw std::invalid_argument for a name the animator does not know.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    // Starts that state from its beginning.
    void play(const std::string& state);
    const std::string& currentState() const;
    bool isPlaying() const { return player_.playing(); }

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    void collectParameters();
    const AnimatorState* find(std::string_view name) const;
    void enter(const AnimatorState& state);
    bool holds(const AnimatorTransition& transition) const;
    [[noreturn]] void unknown(const std::string& what, const std::string& name) const;

    std::map<std::string, bool, std::less<>> values_;
    const AnimatorState* current_ = nullptr;
    ClipPlayer player_;
};

}  // namespace platform
