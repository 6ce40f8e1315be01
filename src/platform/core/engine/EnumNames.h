#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Every enumeration with names has one entry table, declared next to it and found by
// argument-dependent lookup:
//   std::span<const std::pair<E, std::string_view>> enumEntries(E);
// Scene data, settings words and log lines all read the names through it.

namespace platform {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { enumEntries(e); };

// The entry's name. A value without an entry (only a cast makes one) throws, naming the number.
template <NamedEnum E>
std::string_view enumName(E value) {
    for (const auto& [entry, name] : enumEntries(value))
        if (entry == value) return name;
    throw std::out_of_range("enumeration value " +
                            std::to_string(static_cast<std::underlying_type_t<E>>(value)) + " has no entry");
}

// The entry of that exact name; nullopt for any other text.
template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name) {
    for (const auto& [entry, known] : enumEntries(E{}))
        if (known == name) return entry;
    return std::nullopt;
}

}  // namespace platform
