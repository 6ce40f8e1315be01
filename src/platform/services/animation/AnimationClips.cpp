/*
 * Turns a JSON document of named clips into AnimationClip assets, rejecting malformed input with
 * an error that says where it lies. loadAnimationClips reads and parses the file,
 * addAnimationClips checks the outer shape, and parseClip builds each clip from its curves and
 * events. A Where travels down through these calls and grows by one part per level. Sampling
 * relies on the key order enforced here.
 */
#include "platform/services/animation/AnimationClips.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/services/animation/AnimationClip.h"
#include "platform/core/engine/Euler.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/settings/JsonText.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Throws with the place of the fault: "<file>: clip 'X': position key 2: ...".
class Where {
public:
    explicit Where(std::string text) : text_(std::move(text)) {}
    Where operator/(const std::string& part) const { return Where(text_ + ": " + part); }
    // Being noreturn, it lets a value-returning function such as argument() end on this call.
    [[noreturn]] void fail(const std::string& what) const { throw AnimationClipError(text_ + ": " + what); }

private:
    std::string text_;
};

float number(const Json& value, const Where& where) {
    if (!value.is_number()) where.fail("expected a number, got " + describeJson(value));
    return value.get<float>();
}

glm::vec3 vector3(const Json& value, const Where& where) {
    // One number fills all three components: 2 becomes (2, 2, 2), handy for a uniform scale.
    if (value.is_number()) return glm::vec3(value.get<float>());
    if (!value.is_array() || value.size() != 3) where.fail("expected [x, y, z] or one number, got " + describeJson(value));
    return {number(value[0], where), number(value[1], where), number(value[2], where)};
}

float keyTime(const Json& value, float earliest, const Where& where) {
    const float time = number(value, where);
    // Equal times pass, so two keys at 0.5 make a sudden jump, while 0.4 after 0.5 is refused.
    if (time < earliest) where.fail("time " + shortJson(value) + " comes before the time of the key or event ahead of it");
    return time;
}

template <class V, class Convert>
std::vector<Keyframe<V>> curve(const Json& value, const Where& where, Convert convert) {
    if (!value.is_array()) where.fail("expected a list of [time, value] keys, got " + describeJson(value));
    std::vector<Keyframe<V>> keys;
    for (size_t i = 0; i < value.size(); ++i) {
        const Where key = where / ("key " + std::to_string(i));
        const Json& entry = value[i];
        if (!entry.is_array() || entry.size() != 2) key.fail("expected [time, value], got " + describeJson(entry));
        // The first key is held against 0, which rules out negative times; later ones against the
        // key just stored.
        const float time = keyTime(entry[0], keys.empty() ? 0.0f : keys.back().time, key);
        // `convert` maps the three numbers to the curve's value type; rotations arrive as Euler
        // angles and are stored as quaternions.
        keys.push_back({time, convert(vector3(entry[1], key))});
    }
    return keys;
}

MethodArgument argument(const Json& value, const Where& where) {
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the is_number test, which integers satisfy too: 2 is kept as an int, 2.0 as
    // a float.
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    where.fail("expected a bool, number or string, got " + describeJson(value));
}

std::vector<AnimationEvent> events(const Json& value, const Where& where) {
    if (!value.is_array()) where.fail("expected a list of events, got " + describeJson(value));
    std::vector<AnimationEvent> result;
    for (size_t i = 0; i < value.size(); ++i) {
        const Where event = where / ("event " + std::to_string(i));
        const Json& entry = value[i];
        // The contains tests come first because operator[] on a const Json requires the key to
        // exist.
        if (!entry.is_object() || !entry.contains("time") || !entry.contains("method") || !entry["method"].is_string())
            event.fail("expected {\"time\": seconds, \"method\": \"name\", \"argument\"?: value}, got " + describeJson(entry));
        AnimationEvent made{number(entry["time"], event), entry["method"].get<std::string>(), {}};
        if (made.time < 0) event.fail("the time must not be negative");
        if (entry.contains("argument")) made.argument = argument(entry["argument"], event / "argument");
        // Refusing unknown members makes a misspelt "argument" an error instead of an event that
        // silently lacks its argument.
        for (const auto& [member, ignored] : entry.items())
            if (member != "time" && member != "method" && member != "argument") event.fail("unknown member '" + member + "'");
        result.push_back(std::move(made));
    }
    // Unlike keys, events may be listed in any order. The stable sort keeps those with equal times
    // in the order they were written.
    std::ranges::stable_sort(result, {}, &AnimationEvent::time);
    return result;
}

float lastTime(const AnimationClip& clip) {
    float last = 0;
    for (const auto& key : clip.position) last = std::max(last, key.time);
    for (const auto& key : clip.rotation) last = std::max(last, key.time);
    for (const auto& key : clip.scale) last = std::max(last, key.time);
    for (const auto& event : clip.events) last = std::max(last, event.time);
    return last;
}

std::shared_ptr<AnimationClip> parseClip(const std::string& name, const Json& value, const Where& where) {
    if (!value.is_object()) where.fail("expected an object, got " + describeJson(value));
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // Stays empty unless the member is present, so an explicit length of 0 is told apart from none
    // given.
    std::optional<float> length;
    for (const auto& [member, entry] : value.items()) {
        const Where at = where / member;
        if (member == "length") length = number(entry, at);
        else if (member == "position") clip->position = curve<glm::vec3>(entry, at, [](glm::vec3 v) { return v; });
        else if (member == "rotation") clip->rotation = curve<glm::quat>(entry, at, quatFromEuler);
        else if (member == "scale") clip->scale = curve<glm::vec3>(entry, at, [](glm::vec3 v) { return v; });
        else if (member == "events") clip->events = events(entry, at);
        else at.fail("unknown member (members: length, position, rotation, scale, events)");
    }
    // Keys up to 1.5 and an event at 2 give a default length of 2; a clip with neither gets 0.
    clip->length = length.value_or(lastTime(*clip));
    // Checked after the loop because "length" may be visited before the curves it has to cover. A
    // longer length is accepted, and the last pose is held for the remainder.
    if (clip->length < lastTime(*clip) || clip->length < 0)
        (where / "length").fail("must be at least the time of its last key or event");
    return clip;
}

}  // namespace

void addAnimationClips(Assets& assets, const Json& document, const std::string& source) {
    const Where where(source);
    // size() != 1 refuses any other member beside "clips".
    if (!document.is_object() || !document.contains("clips") || !document["clips"].is_object() || document.size() != 1)
        where.fail("expected {\"clips\": {\"name\": {...}, ...}}");
    // Each clip is added as soon as it parses, so when a later one throws, those before it are
    // already in `assets`.
    for (const auto& [name, value] : document["clips"].items())
        assets.add<AnimationClip>(name, parseClip(name, value, where / ("clip '" + name + "'")));
}

void loadAnimationClips(Assets& assets, const std::string& path) {
    std::error_code missing;
    // A project without the file simply has no clips. The error_code overload returns false
    // instead of throwing when the lookup fails.
    if (!std::filesystem::exists(path, missing)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimationClipError(path + ": cannot read it (" + std::strerror(errno) + ")");
    Json document;
    try {
        document = parseJsonText(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const JsonTextError& error) {
        // Rethrown with the path in front, so syntax faults reach the caller as the same type as
        // faults in the content.
        throw AnimationClipError(path + ": " + error.what());
    }
    addAnimationClips(assets, document, path);
}

}  // namespace platform
