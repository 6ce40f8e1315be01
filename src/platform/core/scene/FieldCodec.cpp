/*
 * Turns parsed JSON values into typed field values, or throws FieldError saying what was expected
 * and what was found. Small helpers check kind and range, and the PlainCodec readers are built on
 * them. forEachElement and compileRecord walk nested values and put the place in front of a fault,
 * so a message grows outwards as it unwinds. A reference to a scene object becomes an index at
 * compile time and a pointer only when the producer runs.
 */
#include "platform/core/scene/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/scene/SceneBlueprint.h"
#include "platform/core/scene/SceneEvent.h"
#include "platform/core/scene/detail/SceneValue.h"

namespace platform {

using namespace scene_json;

namespace scene_json {

float floatOf(Element number) {
    const double value = numberOf(number);
    // Written as a negation so that NaN, which fails every comparison, is refused too. The test is
    // made on the double, before narrowing: 1e39 throws here instead of overflowing the cast.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        throw FieldError("number " + shortText(number) + " is out of range");
    return static_cast<float>(value);
}

int intOf(Element integer) {
    // The type test must come first, because value_unsafe reads without checking. simdjson gives
    // integers beyond the signed 64-bit range another type, so they fail it as well. 2147483647
    // passes, 2147483648 throws.
    const bool fits = integer.type() == Type::INT64 && integer.get_int64().value_unsafe() >= std::numeric_limits<int>::min() &&
                      integer.get_int64().value_unsafe() <= std::numeric_limits<int>::max();
    if (!fits) throw FieldError("integer " + shortText(integer) + " is out of range");
    return static_cast<int>(integer.get_int64().value_unsafe());
}

// A scalar counts as 0, the same as an empty list or object, so a caller that cares must check the
// kind as well.
size_t sizeOf(Element value) {
    if (isObject(value)) return objectOf(value).size();
    if (isArray(value)) return arrayOf(value).size();
    return 0;
}

// The walk does not stop at the first match, so the last of a repeated key wins: {"a": 1, "a": 2}
// gives 2. When the result is false, `found` is left untouched.
bool findMember(Element object, std::string_view key, Element& found) {
    if (!isObject(object)) return false;
    bool any = false;
    for (const auto member : objectOf(object))
        if (member.key == key) {
            found = member.value;
            any = true;
        }
    return any;
}

bool soleString(Element value, std::string_view key, std::string_view& found) {
    // The size is tested before begin() is dereferenced, which an empty object would not allow. An
    // extra member makes the match fail even when the key is there.
    if (!isObject(value) || objectOf(value).size() != 1) return false;
    const auto member = *objectOf(value).begin();
    if (member.key != key || !isString(member.value)) return false;
    found = stringOf(member.value);
    return true;
}

}  // namespace scene_json

namespace {

const char* typeName(Element value) {
    switch (value.type()) {
        case Type::OBJECT: return "object";
        case Type::ARRAY: return "array";
        case Type::STRING: return "string";
        case Type::BOOL: return "boolean";
        case Type::NULL_VALUE: return "null";
        // Covers simdjson's signed, unsigned and floating-point number types.
        default: return "number";
    }
}

std::vector<float> numberArray(Element value, size_t minSize, size_t maxSize, std::string_view what) {
    const size_t size = sizeOf(value);
    // Both bounds are inclusive. The kind is tested beside the size because an object with three
    // members also has size 3.
    if (!isArray(value) || size < minSize || size > maxSize)
        throw FieldError("expected " + std::string(what) + ", got " + describeJson(value));
    std::vector<float> numbers;
    numbers.reserve(size);
    for (const Element element : arrayOf(value)) {
        if (!isNumber(element)) throw FieldError("expected " + std::string(what) + ", got " + describeJson(value));
        numbers.push_back(floatOf(element));
    }
    return numbers;
}

template <glm::length_t N>
glm::vec<N, float> readVector(const SceneValue& value) {
    // With N as both bounds the array holds exactly N numbers, so the loop below cannot run past
    // its end.
    const std::vector<float> numbers =
        numberArray(value.element(), N, N, "a vector of " + std::to_string(N) + " numbers");
    glm::vec<N, float> result(0);
    for (glm::length_t i = 0; i < N; ++i) result[i] = numbers[static_cast<size_t>(i)];
    return result;
}

Element numberElement(const SceneValue& value) {
    if (!isNumber(value.element())) throw FieldError("expected a number, got " + describeValue(value));
    return value.element();
}

}  // namespace

std::string shortText(Element value) {
    std::string text = simdjson::minify(value);
    // The result is at most 40 bytes, dots included: a text of 41 keeps its first 37 and gains
    // "...".
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::string describeJson(Element value) { return std::string(typeName(value)) + " " + shortText(value); }

ValueKind kindOf(const SceneValue& value) {
    const Element node = value.element();
    if (isBool(node)) return ValueKind::Bool;
    if (isNumber(node)) return ValueKind::Number;
    if (isString(node)) return ValueKind::String;
    if (isArray(node)) return ValueKind::List;
    if (isObject(node)) return ValueKind::Object;
    return ValueKind::Null;
}

std::string describeValue(const SceneValue& value) { return describeJson(value.element()); }

void forEachElement(const SceneValue& value, std::string_view label,
                    const std::function<void(const SceneValue& element)>& element) {
    if (!isArray(value.element())) throw FieldError("expected a list, got " + describeValue(value));
    size_t i = 0;
    for (const Element item : arrayOf(value.element())) {
        try {
            element(SceneValue(item));
        } catch (const FieldError& error) {
            // Nested lists stack their prefixes, as in "element 0: element 1: ..." for the second
            // item of the first list. Exceptions of other types pass through without a place.
            throw FieldError(std::string(label) + " " + std::to_string(i) + ": " + error.what());
        }
        ++i;
    }
}

void forEachMember(const SceneValue& value, std::string_view what, std::span<const std::string_view> known,
                   const std::function<void(std::string_view name, const SceneValue& member)>& member) {
    if (!isObject(value.element())) throw FieldError("expected " + std::string(what) + ", got " + describeValue(value));
    for (const auto entry : objectOf(value.element())) {
        // Names are checked as the walk reaches them, so members ahead of an unknown one have
        // already gone to the callback when this throws. A repeated key reaches the callback each
        // time.
        if (std::find(known.begin(), known.end(), entry.key) == known.end()) {
            std::string list;
            for (const std::string_view candidate : known) list += (list.empty() ? "" : ", ") + std::string(candidate);
            throw FieldError("unknown member \"" + std::string(entry.key) + "\" (members: " + list + ")");
        }
        member(entry.key, SceneValue(entry.value));
    }
}

// `missingMessages` runs parallel to `members` and must be at least as long; an empty message
// marks a member that may be left out.
void compileRecord(const SceneValue& value, std::string_view what, std::span<const std::string_view> members,
                   std::span<const std::string_view> missingMessages,
                   const std::function<void(size_t member, const SceneValue& value)>& compileMember) {
    forEachMember(value, what, members, [&](std::string_view name, const SceneValue& member) {
        // The search always succeeds, since forEachMember has already refused names outside
        // `members`.
        const size_t index = static_cast<size_t>(std::find(members.begin(), members.end(), name) - members.begin());
        try {
            compileMember(index, member);
        } catch (const FieldError& error) {
            throw FieldError("\"" + std::string(name) + "\": " + error.what());
        }
    });
    for (size_t i = 0; i < members.size(); ++i) {
        if (missingMessages[i].empty()) continue;
        Element found;
        // A member given as null counts as present; only absence or an empty list fails. This runs
        // after the members are compiled, so a bad value is reported ahead of a missing one.
        if (!findMember(value.element(), members[i], found) || (isArray(found) && sizeOf(found) == 0))
            throw FieldError("\"" + std::string(members[i]) + "\" " + std::string(missingMessages[i]));
    }
}

std::optional<std::string> assetName(const SceneValue& value) {
    const Element node = value.element();
    if (isNull(node)) return std::nullopt;
    std::string_view name;
    if (!soleString(node, "asset", name))
        throw FieldError("expected {\"asset\": \"name\"} or null, got " + describeValue(value));
    return std::string(name);
}

// The list for the message grows as names fail to match, so it is complete just when it is needed.
// A value that is not a string still goes through the loop for that reason. With repeated names
// the first place is returned.
size_t choiceIndex(const SceneValue& value, std::span<const std::string_view> names) {
    std::string list;
    const bool isText = isString(value.element());
    for (size_t i = 0; i < names.size(); ++i) {
        if (isText && stringOf(value.element()) == names[i]) return i;
        list += (list.empty() ? "" : ", ") + std::string(names[i]);
    }
    throw FieldError("expected one of " + list + ", got " + describeValue(value));
}

template <>
bool PlainCodec<bool>::read(const SceneValue& value) {
    if (!isBool(value.element())) throw FieldError("expected true or false, got " + describeValue(value));
    return boolOf(value.element());
}

template <>
int PlainCodec<int>::read(const SceneValue& value) {
    const Element node = value.element();
    if (!isInteger(node)) throw FieldError("expected an integer, got " + describeValue(value));
    return intOf(node);
}

template <>
float PlainCodec<float>::read(const SceneValue& value) {
    return floatOf(numberElement(value));
}

template <>
double PlainCodec<double>::read(const SceneValue& value) {
    // Not narrowed, so the float range limit does not apply here.
    return numberOf(numberElement(value));
}

template <>
std::string PlainCodec<std::string>::read(const SceneValue& value) {
    if (!isString(value.element())) throw FieldError("expected a string, got " + describeValue(value));
    return std::string(stringOf(value.element()));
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
    const std::vector<float> c = numberArray(value.element(), 3, 4, "a colour [r, g, b] or [r, g, b, a]");
    // Components are passed on as given, without clamping; [1, 0, 0] gets an alpha of 1.
    return Color{c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

Producer<Handle<SceneObject>> FieldCodec<Handle<SceneObject>>::compile(const SceneValue& value, FieldContext& context) {
    const int index = context.objectRef(value);
    // Only the index is captured, because the object is looked up in whichever scene `live` stands
    // for when the producer runs. A negative index, which null gives, makes an empty handle
    // without a lookup.
    return [index](const LiveObjects& live) { return Handle<SceneObject>(index < 0 ? nullptr : live.object(index)); };
}

Producer<ObjectTemplate> FieldCodec<ObjectTemplate>::compile(const SceneValue& value, FieldContext& context) {
    if (isNull(value.element())) return constant(ObjectTemplate{});
    // The template is compiled here, once, so a fault in it surfaces with the scene's other
    // compile errors; each run of the producer returns a copy of this ObjectTemplate.
    return constant(ObjectTemplate{context.objectTemplate(value)});
}

}  // namespace platform
