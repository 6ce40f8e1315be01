#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Engine;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// A short line on screen (the Text on its object) with a sound, for what the player just
// achieved: a marker reached, a load taken or let go, a part set in place. It clears itself
// after `seconds`. Its `plate` (a backdrop drawn before it) is shown only while a line is up.
// The first line of a frame wins: a part set in place lets go of the hook in
// the same frame, and the placing is the news.
class Notice : public platform::Behaviour {
public:
    float seconds = 2;
    platform::Handle<platform::SceneObject> plate;

    static void describe(platform::TypeBuilder<Notice>& type);

    void show(const std::string& text, const std::shared_ptr<platform::AudioClip>& sound);
    void onCreate() override;
    void onFrame() override;

    // The scene's notice, if it has one: a line and a sound for `text` there.
    static void post(const platform::Engine& engine, const std::string& text,
                     const std::shared_ptr<platform::AudioClip>& sound);

private:
    void showPlate(bool shown);

    float left_ = 0;
    std::int64_t shownInFrame_ = -1;
};

}  // namespace game
