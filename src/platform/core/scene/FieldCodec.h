#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/Assets.h"
#include "platform/core/engine/Color.h"
#include "platform/core/engine/EnumNames.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/SceneBlueprint.h"
#include "platform/core/scene/SceneEvent.h"

// Scene-data values of component fields. FieldCodec<V>::compile checks a value when the scene
// is compiled and returns a producer that makes the V when the scene is built:
//   bool, int, float, double, std::string, glm::vec2/3/4, Color ([r,g,b] or [r,g,b,a]),
//   enumerations (by the names of their entry tables, see EnumNames.h), std::vector of any
//   of these, Handle<SceneObject> and Handle<component> ({"ref": "id"} or {"path":
//   "Root/Child"}; null leaves it unset), std::shared_ptr<asset> ({"asset": "name"}),
//   EventBinding ({"ref": "id", "method": "name", "component": "Type", "argument": value}),
//   ObjectTemplate ({"prefab": "name"} or {"ref": "id"}: a copy of that scene data, made at
//   run time), and records: plain structs with `static void describe(RecordBuilder<R>&)`.
// The bodies live in the scene layer's sources, which alone read the file format; a codec of
// another kind is written with the readers below, never against the format itself.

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
    virtual int objectRef(const SceneValue& value) = 0;
    // The first component on the referenced object that `accepts` (or the component whose
    // own id is named). `wanted` names the type for messages.
    virtual ComponentSlot componentRef(const SceneValue& value, const std::function<bool(const TypeInfo&)>& accepts,
                                       std::string_view wanted) = 0;
    // The types of the components on an object, in order.
    virtual std::vector<const TypeInfo*> componentTypes(int object) const = 0;
    virtual const Assets& assets() const = 0;
    // A template compiled from {"prefab": "name"} or {"ref": "id"}.
    virtual std::shared_ptr<const SceneBlueprint> objectTemplate(const SceneValue& value) = 0;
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

// ---- readers: what codecs of other kinds are built from ------------------------------------

enum class ValueKind { Null, Bool, Number, String, List, Object };
ValueKind kindOf(const SceneValue& value);
// A short description of a value for messages: its kind and the start of its text.
std::string describeValue(const SceneValue& value);
// Calls `element` for each element of a list, in order; a fault in one is reported as
// "<label> <index>: ...". Throws FieldError when the value is not a list.
void forEachElement(const SceneValue& value, std::string_view label,
                    const std::function<void(const SceneValue& element)>& element);
// Calls `member` for each member of an object, in file order. Throws FieldError when the value
// is not an object (`what` says what was expected) or has a member `known` does not list.
void forEachMember(const SceneValue& value, std::string_view what, std::span<const std::string_view> known,
                   const std::function<void(std::string_view name, const SceneValue& member)>& member);
// The name of {"asset": "name"}, or nothing for null.
std::optional<std::string> assetName(const SceneValue& value);
// The place of the value's name among `names`; throws FieldError listing them.
size_t choiceIndex(const SceneValue& value, std::span<const std::string_view> names);

// ---- fixed kinds ---------------------------------------------------------------------------

// A value that needs no live objects: `read` gives it at once.
template <class V>
struct PlainCodec {
    static V read(const SceneValue& value);
    static Producer<V> compile(const SceneValue& value, FieldContext&) { return constant(read(value)); }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {};
template <>
struct FieldCodec<int> : PlainCodec<int> {};
template <>
struct FieldCodec<float> : PlainCodec<float> {};
template <>
struct FieldCodec<double> : PlainCodec<double> {};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {};
template <>
struct FieldCodec<glm::vec2> : PlainCodec<glm::vec2> {};
template <>
struct FieldCodec<glm::vec3> : PlainCodec<glm::vec3> {};
template <>
struct FieldCodec<glm::vec4> : PlainCodec<glm::vec4> {};
template <>
struct FieldCodec<Color> : PlainCodec<Color> {};

template <>
struct FieldCodec<Handle<SceneObject>> {
    static Producer<Handle<SceneObject>> compile(const SceneValue& value, FieldContext& context);
};

template <>
struct FieldCodec<ObjectTemplate> {
    static Producer<ObjectTemplate> compile(const SceneValue& value, FieldContext& context);
};

template <>
struct FieldCodec<EventBinding> {
    static Producer<EventBinding> compile(const SceneValue& value, FieldContext& context);
};

// ---- open-ended kinds ----------------------------------------------------------------------

template <NamedEnum E>
struct FieldCodec<E> {
    static E read(const SceneValue& value) {
        const auto entries = enumEntries(E{});
        std::vector<std::string_view> names;
        for (const auto& entry : entries) names.push_back(entry.second);
        return entries[choiceIndex(value, names)].first;
    }
    static Producer<E> compile(const SceneValue& value, FieldContext&) { return constant(read(value)); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static Producer<std::vector<V>> compile(const SceneValue& value, FieldContext& context) {
        std::vector<Producer<V>> elements;
        forEachElement(value, "element",
                       [&](const SceneValue& element) { elements.push_back(FieldCodec<V>::compile(element, context)); });
        return [elements = std::move(elements)](const LiveObjects& live) {
            std::vector<V> result;
            result.reserve(elements.size());
            for (const auto& element : elements) result.push_back(element(live));
            return result;
        };
    }
};

template <class T>
    requires std::is_base_of_v<Component, T>
struct FieldCodec<Handle<T>> {
    static Producer<Handle<T>> compile(const SceneValue& value, FieldContext& context) {
        const ComponentSlot slot = context.componentRef(
            value, [](const TypeInfo& type) { return type.is<T>(); }, displayTypeName(typeid(T)));
        return [slot](const LiveObjects& live) {
            return Handle<T>(slot.object < 0 ? nullptr : dynamic_cast<T*>(live.component(slot)));
        };
    }
};

template <class A>
    requires(!std::is_base_of_v<Component, A>)
struct FieldCodec<std::shared_ptr<A>> {
    static Producer<std::shared_ptr<A>> compile(const SceneValue& value, FieldContext& context) {
        const std::optional<std::string> name = assetName(value);
        if (!name) return constant(std::shared_ptr<A>());
        std::shared_ptr<A> asset = context.assets().find<A>(*name);
        if (!asset) throw FieldError("no asset named \"" + *name + "\" of this kind");
        return constant(std::move(asset));
    }
};

// ---- records -------------------------------------------------------------------------------

// A plain struct read from a scene-data object, member by member, the way a component's
// fields are: `static void describe(RecordBuilder<R>& record)` lists them. Members left out
// keep the struct's defaults.
template <class R>
class RecordBuilder {
public:
    // What the value must be, for messages: "an ad sequence object".
    RecordBuilder& expects(std::string what) {
        what_ = std::move(what);
        return *this;
    }

    template <class V>
    RecordBuilder& member(std::string name, V R::*field) {
        members_.push_back(Member{std::move(name), {}, [field](const SceneValue& value, FieldContext& context) {
                                      auto produce = FieldCodec<V>::compile(value, context);
                                      return Setter([field, produce = std::move(produce)](
                                                        R& record, const LiveObjects& live) { record.*field = produce(live); });
                                  }});
        return *this;
    }

    // The last member must be given (and, for a list, not be empty); else `message` follows
    // its quoted name.
    RecordBuilder& required(std::string message) {
        members_.back().missing = std::move(message);
        return *this;
    }

    Producer<R> compile(const SceneValue& value, FieldContext& context) const {
        std::vector<Setter> setters;
        compileMembers(value, context, setters);
        return [setters = std::move(setters)](const LiveObjects& live) {
            R record;
            for (const auto& set : setters) set(record, live);
            return record;
        };
    }

private:
    using Setter = std::function<void(R&, const LiveObjects&)>;
    struct Member {
        std::string name;
        std::string missing;
        std::function<Setter(const SceneValue&, FieldContext&)> compile;
    };

    void compileMembers(const SceneValue& value, FieldContext& context, std::vector<Setter>& setters) const;

    std::string what_ = "an object";
    std::vector<Member> members_;
};

// Checks a record's members and required ones; defined in the scene layer.
void compileRecord(const SceneValue& value, std::string_view what, std::span<const std::string_view> members,
                   std::span<const std::string_view> missingMessages,
                   const std::function<void(size_t member, const SceneValue& value)>& compileMember);

template <class R>
void RecordBuilder<R>::compileMembers(const SceneValue& value, FieldContext& context, std::vector<Setter>& setters) const {
    std::vector<std::string_view> names;
    std::vector<std::string_view> missing;
    for (const Member& member : members_) {
        names.push_back(member.name);
        missing.push_back(member.missing);
    }
    compileRecord(value, what_, names, missing, [&](size_t index, const SceneValue& memberValue) {
        setters.push_back(members_[index].compile(memberValue, context));
    });
}

template <class R>
concept SceneRecord = requires(RecordBuilder<R>& record) { R::describe(record); };

template <SceneRecord R>
struct FieldCodec<R> {
    static Producer<R> compile(const SceneValue& value, FieldContext& context) {
        static const RecordBuilder<R> record = [] {
            RecordBuilder<R> made;
            R::describe(made);
            return made;
        }();
        return record.compile(value, context);
    }
};

}  // namespace platform
