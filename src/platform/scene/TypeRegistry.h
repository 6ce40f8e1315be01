/*
 * Lets scene data reach C++ components by name. TypeRegistry::add stores a TypeInfo with a factory
 * and a prototype, then hands out a TypeBuilder that appends type-erased closures for fields and
 * methods to that stored entry. A field value passes through two stages: compile checks the JSON
 * and yields a setter, and the setter later writes the value into a component. The closures cast
 * Component to the registered type without a check, so they must only be given components of that
 * type.
 */
#pragma once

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

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"

namespace platform {

class FieldContext;
class LiveObjects;

// The argument a scene event or a script passes to a method bound by name.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;
// Listed in the same order as the alternatives of MethodArgument; keep the two in step.
enum class ArgumentKind { None, Bool, Int, Float, String };
std::string_view argumentKindName(ArgumentKind kind);

struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    // The argument must hold the alternative that `argument` names; for None it is ignored.
    std::function<void(Component&, const MethodArgument&)> call;
};

// Applies one compiled field value to a component of a scene being built.
using FieldSetter = std::function<void(Component&, const LiveObjects&)>;

struct FieldInfo {
    std::string name;
    // Checks a scene-data value and turns it into a setter; throws FieldError.
    std::function<FieldSetter(const nlohmann::json&, FieldContext&)> compile;
};

struct TypeInfo {
    std::string name;
    // type_index has no default constructor, so void stands in until add sets the real type.
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // A default-made instance, so references can be checked against the type at load time.
    std::unique_ptr<Component> prototype;
    std::vector<FieldInfo> fields;
    // A pointer to an element goes stale when a later method() call reallocates the vector, so
    // describe a type fully before holding one.
    std::vector<MethodInfo> methods;

    const FieldInfo* field(std::string_view fieldName) const;
    const MethodInfo* method(std::string_view methodName) const;
    // True for the type itself and also for its bases, since the cast looks at a real instance;
    // false without a prototype.
    template <class T>
    bool is() const {
        return dynamic_cast<const T*>(prototype.get()) != nullptr;
    }
};

template <class T>
class TypeBuilder;

// Maps scene-data type names to factories, field tables and method tables.
class TypeRegistry {
public:
    TypeRegistry();

    // Registers T under `name`; when T has `static void describe(TypeBuilder<T>&)` it runs.
    template <class T>
    TypeBuilder<T> add(std::string name);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

private:
    TypeInfo& insert(std::unique_ptr<TypeInfo> info);

    // Held by unique_ptr so each TypeInfo keeps its address while the map grows, which builders
    // and byType_ depend on. std::less<> allows lookup by string_view without making a string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

// Specialised for each field type: a static compile(value, context) that returns a callable taking
// the LiveObjects. A field of a type with no specialisation does not build.
template <class V>
struct FieldCodec;

// Holds only a reference to the registry's entry, so copies of a builder add to the same type, and
// each call returns the builder for chaining.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class V>
    TypeBuilder& field(std::string name, V T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name), [member](const nlohmann::json& value, FieldContext& context) -> FieldSetter {
                auto produce = FieldCodec<V>::compile(value, context);
                // The checked value travels inside the setter, so one compile can serve many
                // components. As std::function stores it, `produce` must be copyable and callable
                // as const.
                return [member, produce = std::move(produce)](Component& component, const LiveObjects& live) {
                    static_cast<T&>(component).*member = produce(live);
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

    // The reference and const are stripped from the parameter type, so a method taking const
    // std::string& is registered as String.
    template <class A>
    TypeBuilder& method(std::string name, void (T::*function)(A)) {
        using Plain = std::remove_cvref_t<A>;
        // std::get does not convert: a method taking float that is called with the int 3 throws
        // std::bad_variant_access.
        info_.methods.push_back(MethodInfo{std::move(name), kindOf<Plain>(),
                                           [function](Component& component, const MethodArgument& argument) {
                                               (static_cast<T&>(component).*function)(std::get<Plain>(argument));
                                           }});
        return *this;
    }

private:
    template <class A>
    static constexpr ArgumentKind kindOf() {
        // Exact types only; double or string_view stops the build at the assertion.
        if constexpr (std::is_same_v<A, bool>) return ArgumentKind::Bool;
        else if constexpr (std::is_same_v<A, int>) return ArgumentKind::Int;
        else if constexpr (std::is_same_v<A, float>) return ArgumentKind::Float;
        else {
            static_assert(std::is_same_v<A, std::string>, "bound methods take bool, int, float or std::string");
            return ArgumentKind::String;
        }
    }

    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::add(std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    // Runs T's default constructor at registration, outside any scene, so it must work there.
    info->prototype = std::make_unique<T>();
    // Inserted before describing, because the builder needs the entry at its final address.
    TypeBuilder<T> builder(insert(std::move(info)));
    // Without a matching describe, T is registered with empty tables, which the caller can fill
    // through the returned builder. One inherited from a base that takes the base's builder does
    // not match.
    if constexpr (requires { T::describe(builder); }) T::describe(builder);
    return builder;
}

}  // namespace platform
