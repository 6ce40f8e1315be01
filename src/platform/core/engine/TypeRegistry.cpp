/*
 * Keeps component types in two maps: the one by name owns the entries, the one by C++ type points
 * at the same entries. The header's add builds an entry, insert files it under both keys, and only
 * then are its fields and methods described, so the builder writes into the stored entry. Lookups
 * by either key give null when nothing matches.
 */
#include "platform/core/engine/TypeRegistry.h"

#include <stdexcept>

#include "platform/core/engine/Transform.h"

namespace platform {

std::string_view argumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None: return "no argument";
        case ArgumentKind::Bool: return "a bool";
        case ArgumentKind::Int: return "an integer";
        case ArgumentKind::Float: return "a number";
        case ArgumentKind::String: return "a string";
    }
    return "no argument";
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const FieldInfo& candidate : fields)
        if (candidate.name == fieldName) return &candidate;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view methodName) const {
    for (const MethodInfo& candidate : methods)
        if (candidate.name == methodName) return &candidate;
    return nullptr;
}

TypeRegistry::TypeRegistry() {
    add<Transform>("Transform");
    transformType_ = find(typeid(Transform));
}

TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
    // Checked before either map changes, so a duplicate name throws and leaves the registry as it
    // was.
    if (byName_.contains(info->name)) throw std::logic_error("component type \"" + info->name + "\" is registered twice");
    // The entry stays at its heap address when the pointer is moved below, so this reference and
    // the one in byType_ remain valid.
    TypeInfo& stored = *info;
    byType_[stored.type] = &stored;
    byName_.emplace(stored.name, std::move(info));
    return stored;
}

void TypeRegistry::addClassState(std::function<void()> reset) {
    reset();
    classStateResets_.push_back(std::move(reset));
}

void TypeRegistry::resetClassState() const {
    for (const auto& reset : classStateResets_) reset();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

// Sorted by name, as byName_ is, not in order of registration.
std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> result;
    for (const auto& [name, info] : byName_) result.push_back(info.get());
    return result;
}

}  // namespace platform
