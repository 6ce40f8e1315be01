#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/engine/Component.h"

namespace platform {

class FieldContext;
class LiveObjects;
class SceneValue;

// The argument a scene event or a script passes to a method bound by name.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgumentKind { None, Bool, Int, Float, String };
std::string_view argumentKindName(ArgumentKind kind);

struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(Component&, const MethodArgument&)> call;
};

// Applies one compiled field value to a component of a scene being built.
using FieldSetter = std::function<void(Component&, const LiveObjects&)>;

struct FieldInfo {
    std::string name;
    // Checks a scene-data value and turns it into a setter; throws FieldError.
    std::function<FieldSetter(const SceneValue&, FieldContext&)> compile;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // A default-made instance, so references can be checked against the type at load time.
    std::unique_ptr<Component> prototype;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    TypeKinship kinship;

    const FieldInfo* field(std::string_view fieldName) const;
    const MethodInfo* method(std::string_view methodName) const;
    template <class T>
    bool is() const {
        return dynamic_cast<const T*>(prototype.get()) != nullptr;
    }
};

template <class T>
class TypeBuilder;

// Maps scene-data type names to factories, field tables and method tables, and keeps the
// resets of class-wide state (counters, singletons, flags shared by every instance).
class TypeRegistry {
public:
    TypeRegistry();

    // Registers T under `name`; when T has `static void describe(TypeBuilder<T>&)` it runs.
    template <class T>
    TypeBuilder<T> add(std::string name);

    // State of a class that is not a component type. The reset runs now, so state left by an
    // earlier engine never reaches this one, and again by resetClassState.
    void addClassState(std::function<void()> reset);
    // Runs every reset, in registration order; the engine calls it when it ends.
    void resetClassState() const;

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    // Every object has one: kept at hand rather than looked up for each.
    const TypeInfo* transformType() const { return transformType_; }
    std::vector<const TypeInfo*> all() const;

private:
    TypeInfo& insert(std::unique_ptr<TypeInfo> info);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::vector<std::function<void()>> classStateResets_;
    const TypeInfo* transformType_ = nullptr;
};

// Defined for each kind of field value by platform/core/scene/FieldCodec.h, which a source that
// registers fields includes.
template <class V>
struct FieldCodec;

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    template <class V>
        requires std::is_member_object_pointer_v<V T::*>
    TypeBuilder& field(std::string name, V T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name), [member](const SceneValue& value, FieldContext& context) -> FieldSetter {
                auto produce = FieldCodec<V>::compile(value, context);
                return [member, produce = std::move(produce)](Component& component, const LiveObjects& live) {
                    static_cast<T&>(component).*member = produce(live);
                };
            }});
        return *this;
    }

    // A field set through `set` (a member function taking the value, or a callable taking the
    // component and the value), for state whose changes must be noticed: field<bool>("isTrigger",
    // &Collider::setTrigger).
    template <class V, class Setter>
        requires std::invocable<const Setter&, T&, V>
    TypeBuilder& field(std::string name, Setter set) {
        info_.fields.push_back(FieldInfo{
            std::move(name), [set](const SceneValue& value, FieldContext& context) -> FieldSetter {
                auto produce = FieldCodec<V>::compile(value, context);
                return [set, produce = std::move(produce)](Component& component, const LiveObjects& live) {
                    std::invoke(set, static_cast<T&>(component), produce(live));
                };
            }});
        return *this;
    }

    TypeBuilder& method(std::string name, void (T::*function)()) {
        info_.methods.push_back(MethodInfo{std::move(name), ArgumentKind::None,
                                           [function](Component& component, const MethodArgument&) {
                                               (static_cast<T&>(component).*function)();
                                           }});
        return *this;
    }

    template <class A>
    TypeBuilder& method(std::string name, void (T::*function)(A)) {
        using Plain = std::remove_cvref_t<A>;
        info_.methods.push_back(MethodInfo{std::move(name), kindOf<Plain>(),
                                           [function](Component& component, const MethodArgument& argument) {
                                               (static_cast<T&>(component).*function)(std::get<Plain>(argument));
                                           }});
        return *this;
    }

    // The type's class-wide state: `reset` puts it back as a fresh program has it. It runs
    // when the type joins an engine and when that engine ends, so no run sees another's.
    TypeBuilder& classState(std::function<void()> reset) {
        registry_.addClassState(std::move(reset));
        return *this;
    }

private:
    template <class A>
    static constexpr ArgumentKind kindOf() {
        if constexpr (std::is_same_v<A, bool>) return ArgumentKind::Bool;
        else if constexpr (std::is_same_v<A, int>) return ArgumentKind::Int;
        else if constexpr (std::is_same_v<A, float>) return ArgumentKind::Float;
        else {
            static_assert(std::is_same_v<A, std::string>, "bound methods take bool, int, float or std::string");
            return ArgumentKind::String;
        }
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::add(std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    info->create = [] {
        auto made = std::make_unique<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>) noteEngineCalls(*made);
        return made;
    };
    info->prototype = std::make_unique<T>();
    TypeBuilder<T> builder(*this, insert(std::move(info)));
    if constexpr (requires { T::describe(builder); }) T::describe(builder);
    return builder;
}

}  // namespace platform
