/*
 * Checks JSON scene values and turns them into typed field values, throwing FieldError with what
 * was expected and what was found. The walkers for lists and records hand each part to a callback
 * and rethrow its FieldError with the place put in front, so a nested error reads from the outside
 * in. Plain values are read at once; object references become producers that look up the live
 * object when the scene is built.
 */
#include "platform/scene/FieldCodec.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/scene/SceneBlueprint.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/detail/SceneValue.h"

namespace platform {

using nlohmann::json;

namespace {

// Both size limits are inclusive, so equal ones demand an exact length. One element that is not a
// number rejects the whole array, and the message shows all of it.
std::vector<float> numberArray(const json& value, size_t minSize, size_t maxSize, std::string_view what) {
    if (!value.is_array() || value.size() < minSize || value.size() > maxSize)
        throw FieldError("expected " + std::string(what) + ", got " + describeJson(value));
    std::vector<float> numbers;
    for (const auto& element : value) {
        if (!element.is_number()) throw FieldError("expected " + std::string(what) + ", got " + describeJson(value));
        numbers.push_back(element.get<float>());
    }
    return numbers;
}

template <glm::length_t N>
glm::vec<N, float> readVector(const SceneValue& value) {
    const std::vector<float> numbers =
        numberArray(value.json(), N, N, "a vector of " + std::to_string(N) + " numbers");
    glm::vec<N, float> result(0);
    for (glm::length_t i = 0; i < N; ++i) result[i] = numbers[static_cast<size_t>(i)];
    return result;
}

// Whole numbers are accepted too: 3 reads as 3.0.
template <class F>
F readNumber(const SceneValue& value) {
    if (!value.json().is_number()) throw FieldError("expected a number, got " + describeValue(value));
    return value.json().get<F>();
}

}  // namespace

// JSON booleans are a kind of their own, not numbers. Whatever matches none of the tests counts as
// Null.
ValueKind kindOf(const SceneValue& value) {
    const json& node = value.json();
    if (node.is_boolean()) return ValueKind::Bool;
    if (node.is_number()) return ValueKind::Number;
    if (node.is_string()) return ValueKind::String;
    if (node.is_array()) return ValueKind::List;
    if (node.is_object()) return ValueKind::Object;
    return ValueKind::Null;
}

std::string describeValue(const SceneValue& value) { return describeJson(value.json()); }

// Places count from 0: with the label "element", a bad third entry is reported as "element 2:
// ...". The first failure ends the walk, after the callback has already run for the entries before
// it.
void forEachElement(const SceneValue& value, std::string_view label,
                    const std::function<void(const SceneValue& element)>& element) {
    if (!value.json().is_array()) throw FieldError("expected a list, got " + describeValue(value));
    for (size_t i = 0; i < value.json().size(); ++i) {
        try {
            element(SceneValue(value.json()[i]));
        } catch (const FieldError& error) {
            throw FieldError(std::string(label) + " " + std::to_string(i) + ": " + error.what());
        }
    }
}

// The JSON library keeps an object's members sorted by name, so the callback sees them in that
// order and not as written in the file. An unknown name stops the walk, though members sorted
// before it have already been passed on.
void forEachMember(const SceneValue& value, std::string_view what, std::span<const std::string_view> known,
                   const std::function<void(std::string_view name, const SceneValue& member)>& member) {
    if (!value.json().is_object()) throw FieldError("expected " + std::string(what) + ", got " + describeValue(value));
    for (const auto& [name, entry] : value.json().items()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::string list;
            for (const std::string_view candidate : known) list += (list.empty() ? "" : ", ") + std::string(candidate);
            throw FieldError("unknown member \"" + name + "\" (members: " + list + ")");
        }
        member(name, SceneValue(entry));
    }
}

// `members` and `missingMessages` run in parallel and need the same length; an empty message marks
// a member as optional. compileMember receives the position in `members`, not the name.
void compileRecord(const SceneValue& value, std::string_view what, std::span<const std::string_view> members,
                   std::span<const std::string_view> missingMessages,
                   const std::function<void(size_t member, const SceneValue& value)>& compileMember) {
    forEachMember(value, what, members, [&](std::string_view name, const SceneValue& member) {
        // The search cannot fail, because forEachMember has already refused names outside
        // `members`.
        const size_t index = static_cast<size_t>(std::find(members.begin(), members.end(), name) - members.begin());
        try {
            compileMember(index, member);
        } catch (const FieldError& error) {
            throw FieldError("\"" + std::string(name) + "\": " + error.what());
        }
    });
    // Required members are checked last, so a malformed member is reported before a missing one.
    // An empty list counts as missing, but a null or an empty string does not.
    for (size_t i = 0; i < members.size(); ++i) {
        if (missingMessages[i].empty()) continue;
        const auto found = value.json().find(members[i]);
        if (found == value.json().end() || (found->is_array() && found->empty()))
            throw FieldError("\"" + std::string(members[i]) + "\" " + std::string(missingMessages[i]));
    }
}

std::optional<std::string> assetName(const SceneValue& value) {
    const json& node = value.json();
    if (node.is_null()) return std::nullopt;
    // Exactly one member is allowed, so a stray one beside "asset" is an error. The presence test
    // must come before the lookup, since reading an absent key of a constant JSON object is
    // undefined.
    if (!node.is_object() || node.size() != 1 || !node.contains("asset") || !node["asset"].is_string())
        throw FieldError("expected {\"asset\": \"name\"} or null, got " + describeValue(value));
    return node["asset"].get<std::string>();
}

// The match is exact, including case, and the first of equal names wins. The list of names grows
// during the search, so it is complete when the error needs it.
size_t choiceIndex(const SceneValue& value, std::span<const std::string_view> names) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        if (value.json().is_string() && value.json().get_ref<const std::string&>() == names[i]) return i;
        list += (list.empty() ? "" : ", ") + std::string(names[i]);
    }
    throw FieldError("expected one of " + list + ", got " + describeValue(value));
}

template <>
bool PlainCodec<bool>::read(const SceneValue& value) {
    if (!value.json().is_boolean()) throw FieldError("expected true or false, got " + describeValue(value));
    return value.json().get<bool>();
}

template <>
int PlainCodec<int>::read(const SceneValue& value) {
    const json& node = value.json();
    if (!node.is_number_integer()) throw FieldError("expected an integer, got " + describeValue(value));
    // The library stores non-negative integers as unsigned, so they are compared as such; read as
    // signed, the largest would turn negative and slip under the upper limit. 2147483647 passes,
    // while 2147483648 is refused instead of wrapping round. A value such as 2.0 is refused
    // earlier, as it is not stored as an integer.
    if (node.is_number_unsigned() ? node.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                  : (node.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                     node.get<std::int64_t>() > std::numeric_limits<int>::max()))
        throw FieldError("integer " + node.dump() + " is out of range");
    return node.get<int>();
}

template <>
float PlainCodec<float>::read(const SceneValue& value) {
    return readNumber<float>(value);
}

template <>
double PlainCodec<double>::read(const SceneValue& value) {
    return readNumber<double>(value);
}

template <>
std::string PlainCodec<std::string>::read(const SceneValue& value) {
    if (!value.json().is_string()) throw FieldError("expected a string, got " + describeValue(value));
    return value.json().get<std::string>();
}

template <>
glm::vec2 PlainCodec<glm::vec2>::read(const SceneValue& value) {
    return readVector<2>(value);
}

template <>
glm::vec3 PlainCodec<glm::vec3>::read(const SceneValue& value) {
    return readVector<3>(value);
}

template <>
glm::vec4 PlainCodec<glm::vec4>::read(const SceneValue& value) {
    return readVector<4>(value);
}

template <>
Color PlainCodec<Color>::read(const SceneValue& value) {
    const std::vector<float> c = numberArray(value.json(), 3, 4, "a colour [r, g, b] or [r, g, b, a]");
    // Three numbers give an opaque colour: [1, 0.5, 0] gets alpha 1. Values outside 0 to 1 are
    // kept as they are.
    return Color{c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

Producer<Handle<SceneObject>> FieldCodec<Handle<SceneObject>>::compile(const SceneValue& value, FieldContext& context) {
    const int index = context.objectRef(value);
    // Only the index is captured, since the live object does not exist until the scene is built. A
    // negative index stands for null and gives an unset handle.
    return [index](const LiveObjects& live) { return Handle<SceneObject>(index < 0 ? nullptr : live.object(index)); };
}

Producer<ObjectTemplate> FieldCodec<ObjectTemplate>::compile(const SceneValue& value, FieldContext& context) {
    if (value.json().is_null()) return constant(ObjectTemplate{});
    // The template is compiled here, so a FieldError from it surfaces now; the producer needs no
    // live objects.
    return constant(ObjectTemplate{context.objectTemplate(value)});
}

}  // namespace platform
