#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace platform {

// Named assets (clips, sprites, materials, ...) that scene data refers to by name.
// Each asset type has its own name space.
class Assets {
public:
    template <class A>
    void add(std::string name, std::shared_ptr<A> asset) {
        byType_[typeid(A)][std::move(name)] = std::move(asset);
    }

    template <class A>
    std::shared_ptr<A> find(std::string_view name) const {
        const auto type = byType_.find(typeid(A));
        if (type == byType_.end()) return nullptr;
        const auto found = type->second.find(name);
        return found == type->second.end() ? nullptr : std::static_pointer_cast<A>(found->second);
    }

private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> byType_;
};

}  // namespace platform
