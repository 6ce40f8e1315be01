/*
 * Reaches the engine through the owning scene object, and names a component by its registered type
 * or, failing that, by its readable C++ name.
 */
#include "platform/core/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {

Engine& Component::engine() const { return object_->engine(); }

std::string displayTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. On failure the
    // raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string Component::typeName() const { return type_ ? type_->name : displayTypeName(typeid(*this)); }

}  // namespace platform
