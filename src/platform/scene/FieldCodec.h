#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneBlueprint.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/TypeRegistry.h"

// Scene-data values of component fields. Each FieldCodec<V> checks a JSON value when the scene
// is compiled and returns a producer that makes the V when the scene is built:
//   numbers, bools, strings, glm vectors, Color ([r,g,b] or [r,g,b,a]), enumerations (by
//   name; see enumEntries below), std::vector of any of these, Handle<SceneObject> and
//   Handle<component> ({"ref": "id"} or {"path": "Root/Child"}; null leaves it unset),
//   std::shared_ptr<asset> ({"asset": "name"}) and std::vector<EventBinding>
//   ({"ref": "id", "method": "name", "component": "Type", "argument": value}) and ObjectTemplate
//   ({"prefab": "name"} or {"ref": "id"}: a copy of that scene data, made at run time).

namespace platform {

// A value that does not fit its field; the compiler adds the file, object and field.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

// A component of the scene being built: its object and its place among that object's
// components (Transform is place -1).
struct ComponentSlot {
    int object = -1;
    int component = -1;
};

// What a codec may ask of the scene being compiled.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // The object a reference names, or -1 for null.
    virtual int objectRef(const nlohmann::json& value) = 0;
    // The first component on the referenced object that `accepts` (or the component whose
    // own id is named). `wanted` names the type for messages.
    virtual ComponentSlot componentRef(const nlohmann::json& value, const std::function<bool(const TypeInfo&)>& accepts,
                                       std::string_view wanted) = 0;
    // The types of the components on an object, in order.
    virtual std::vector<const TypeInfo*> componentTypes(int object) const = 0;
    virtual const Assets& assets() const = 0;
    // A template compiled from {"prefab": "name"} or {"ref": "id"}.
    virtual std::shared_ptr<const SceneBlueprint> objectTemplate(const nlohmann::json& value) = 0;
};

// The objects of the scene being built, by the indices the compiler gave them.
class LiveObjects {
public:
    virtual ~LiveObjects() = default;
    virtual SceneObject* object(int index) const = 0;
    virtual Component* component(ComponentSlot slot) const = 0;
};

template <class V>
using Producer = std::function<V(const LiveObjects&)>;

template <class V>
Producer<V> constant(V value) {
    return [value = std::move(value)](const LiveObjects&) { return value; };
}

std::string describeJson(const nlohmann::json& value);

template <class V>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static Producer<bool> compile(const nlohmann::json& value, FieldContext&) {
        if (!value.is_boolean()) throw FieldError("expected true or false, got " + describeJson(value));
        return constant(value.get<bool>());
    }
};

template <>
struct FieldCodec<int> {
    static Producer<int> compile(const nlohmann::json& value, FieldContext&) {
        if (!value.is_number_integer()) throw FieldError("expected an integer, got " + describeJson(value));
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                       : (value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                          value.get<std::int64_t>() > std::numeric_limits<int>::max()))
            throw FieldError("integer " + value.dump() + " is out of range");
        return constant(value.get<int>());
    }
};

template <class F>
    requires std::is_floating_point_v<F>
struct FieldCodec<F> {
    static Producer<F> compile(const nlohmann::json& value, FieldContext&) {
        if (!value.is_number()) throw FieldError("expected a number, got " + describeJson(value));
        return constant(value.get<F>());
    }
};

template <>
struct FieldCodec<std::string> {
    static Producer<std::string> compile(const nlohmann::json& value, FieldContext&) {
        if (!value.is_string()) throw FieldError("expected a string, got " + describeJson(value));
        return constant(value.get<std::string>());
    }
};

std::vector<float> numberArray(const nlohmann::json& value, size_t minSize, size_t maxSize, std::string_view what);

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static Producer<Vec> compile(const nlohmann::json& value, FieldContext&) {
        const std::vector<float> numbers = numberArray(value, N, N, "a vector of " + std::to_string(N) + " numbers");
        Vec result(0);
        for (glm::length_t i = 0; i < N; ++i) result[i] = numbers[static_cast<size_t>(i)];
        return constant(result);
    }
};

template <>
struct FieldCodec<Color> {
    static Producer<Color> compile(const nlohmann::json& value, FieldContext&) {
        const std::vector<float> c = numberArray(value, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
        return constant(Color{c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f});
    }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static Producer<E> compile(const nlohmann::json& value, FieldContext&) {
        std::string names;
        for (const auto& [entry, name] : enumEntries(E{})) {
            if (value.is_string() && value.get<std::string>() == name) return constant(entry);
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        throw FieldError("expected one of " + names + ", got " + describeJson(value));
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static Producer<std::vector<V>> compile(const nlohmann::json& value, FieldContext& context) {
        if (!value.is_array()) throw FieldError("expected a list, got " + describeJson(value));
        std::vector<Producer<V>> elements;
        for (size_t i = 0; i < value.size(); ++i) {
            try {
                elements.push_back(FieldCodec<V>::compile(value[i], context));
            } catch (const FieldError& error) {
                throw FieldError("element " + std::to_string(i) + ": " + error.what());
            }
        }
        return [elements = std::move(elements)](const LiveObjects& live) {
            std::vector<V> result;
            result.reserve(elements.size());
            for (const auto& element : elements) result.push_back(element(live));
            return result;
        };
    }
};

template <>
struct FieldCodec<Handle<SceneObject>> {
    static Producer<Handle<SceneObject>> compile(const nlohmann::json& value, FieldContext& context) {
        const int index = context.objectRef(value);
        return [index](const LiveObjects& live) {
            return Handle<SceneObject>(index < 0 ? nullptr : live.object(index));
        };
    }
};

template <class T>
    requires std::is_base_of_v<Component, T>
struct FieldCodec<Handle<T>> {
    static Producer<Handle<T>> compile(const nlohmann::json& value, FieldContext& context) {
        const ComponentSlot slot = context.componentRef(
            value, [](const TypeInfo& type) { return type.is<T>(); }, componentName());
        return [slot](const LiveObjects& live) {
            return Handle<T>(slot.object < 0 ? nullptr : dynamic_cast<T*>(live.component(slot)));
        };
    }
    static std::string componentName() { return displayTypeName(typeid(T)); }
};

template <class A>
    requires(!std::is_base_of_v<Component, A>)
struct FieldCodec<std::shared_ptr<A>> {
    static Producer<std::shared_ptr<A>> compile(const nlohmann::json& value, FieldContext& context) {
        if (value.is_null()) return constant(std::shared_ptr<A>());
        if (!value.is_object() || !value.contains("asset") || !value["asset"].is_string() || value.size() != 1)
            throw FieldError("expected {\"asset\": \"name\"} or null, got " + describeJson(value));
        const std::string name = value["asset"].get<std::string>();
        std::shared_ptr<A> asset = context.assets().find<A>(name);
        if (!asset) throw FieldError("no asset named \"" + name + "\" of this kind");
        return constant(std::move(asset));
    }
};

template <>
struct FieldCodec<ObjectTemplate> {
    static Producer<ObjectTemplate> compile(const nlohmann::json& value, FieldContext& context) {
        if (value.is_null()) return constant(ObjectTemplate{});
        return constant(ObjectTemplate{context.objectTemplate(value)});
    }
};

template <>
struct FieldCodec<EventBinding> {
    static Producer<EventBinding> compile(const nlohmann::json& value, FieldContext& context);
};

}  // namespace platform
