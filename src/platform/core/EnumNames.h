#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace platform {

// An enumeration is named when `enumEntries(E{})` (found by argument-dependent lookup)
// returns its names: std::span<const std::pair<E, std::string_view>>.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { enumEntries(e); };

template <NamedEnum E>
std::string_view enumName(E value) {
    for (const auto& [entry, name] : enumEntries(E{}))
        if (entry == value) return name;
    return {};
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name) {
    for (const auto& [entry, entryName] : enumEntries(E{}))
        if (entryName == name) return entry;
    return std::nullopt;
}

}  // namespace platform
