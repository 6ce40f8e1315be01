#pragma once

#include <string>

#include <simdjson.h>

namespace platform {

// A value of scene data as codecs see it: the file format stays behind this, inside the scene
// layer. It points into the parsed file, which outlives every compile that reads it.
class SceneValue {
public:
    explicit SceneValue(simdjson::dom::element element) : element_(element) {}
    simdjson::dom::element element() const { return element_; }

    // An event seen as the object it targets: only its "ref" and "path" members count.
    static SceneValue eventTarget(simdjson::dom::element event) {
        SceneValue target(event);
        target.eventTarget_ = true;
        return target;
    }
    bool isEventTarget() const { return eventTarget_; }

private:
    simdjson::dom::element element_;
    bool eventTarget_ = false;
};

// Small readers over parsed values; none throws for a value of another kind.
namespace scene_json {

using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;

inline bool isObject(Element value) { return value.type() == Type::OBJECT; }
inline bool isArray(Element value) { return value.type() == Type::ARRAY; }
inline bool isString(Element value) { return value.type() == Type::STRING; }
inline bool isBool(Element value) { return value.type() == Type::BOOL; }
inline bool isNull(Element value) { return value.type() == Type::NULL_VALUE; }
inline bool isInteger(Element value) { return value.type() == Type::INT64 || value.type() == Type::UINT64; }
inline bool isNumber(Element value) { return isInteger(value) || value.type() == Type::DOUBLE; }

// Only for values of the kind asked: callers check first.
inline std::string_view stringOf(Element value) { return value.get_string().value_unsafe(); }
inline bool boolOf(Element value) { return value.get_bool().value_unsafe(); }
inline double numberOf(Element value) {
    switch (value.type()) {
        case Type::INT64: return static_cast<double>(value.get_int64().value_unsafe());
        case Type::UINT64: return static_cast<double>(value.get_uint64().value_unsafe());
        default: return value.get_double().value_unsafe();
    }
}
inline simdjson::dom::object objectOf(Element value) { return value.get_object().value_unsafe(); }
inline simdjson::dom::array arrayOf(Element value) { return value.get_array().value_unsafe(); }

// A number as a float, an integer as an int: converting one beyond the type's range would be
// undefined, so such a value throws FieldError ("number 1e300 is out of range").
float floatOf(Element number);
int intOf(Element integer);

// The number of members or elements (0 for other kinds).
size_t sizeOf(Element value);
// The member `key` of an object (the last one if the key repeats), or false.
bool findMember(Element object, std::string_view key, Element& found);
// The member `key` when the object has only that one member and it is a string.
bool soleString(Element value, std::string_view key, std::string_view& found);

}  // namespace scene_json

// The start of the value's text, and that with its kind before it, for messages: a megabyte of
// bad value gives a short line.
std::string shortText(simdjson::dom::element value);
std::string describeJson(simdjson::dom::element value);

}  // namespace platform
