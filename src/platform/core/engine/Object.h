#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/engine/Errors.h"

namespace platform {

class Object;

// Shared by an object and every handle to it; the object clears it when it dies.
struct LifeToken {
    Object* target = nullptr;
};

// Base of scene objects and components: anything a weak handle can point at.
class Object {
public:
    Object() = default;
    virtual ~Object() {
        if (token_) token_->target = nullptr;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Made with the first handle: most objects of a big scene never get one, and a load
    // would otherwise spend an allocation on each.
    const std::shared_ptr<LifeToken>& lifeToken() const {
        if (!token_) token_ = std::make_shared<LifeToken>(LifeToken{const_cast<Object*>(this)});
        return token_;
    }

private:
    mutable std::shared_ptr<LifeToken> token_;
};

// A weak reference that tests false once its target is destroyed. Dereferencing an empty
// handle throws MissingReference, which ends the current engine call with an error line.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : token_(target ? static_cast<const Object*>(target)->lifeToken() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return token_ && token_->target ? static_cast<T*>(token_->target) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return require(); }
    T* operator->() const { return &require(); }

    T& require() const {
        if (T* target = get()) return *target;
        throw MissingReference(token_ ? "the referenced object has been destroyed"
                                      : "a required reference is not set");
    }
    void reset() { token_.reset(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace platform
