#pragma once
// Engine::EnumNames<E>: the names of an enumeration's values, for scene data, logs and analytics.
//
// Specialise it beside the enumeration:
//   template <> struct Engine::EnumNames<Direction> {
//     static constexpr EnumEntry<Direction> entries[] = {{Direction::Down, "Down"}, ...};
//   };
// EnumToString answers the value's name, or its decimal digits when the value has no name.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

template <typename E>
struct EnumEntry {
  E value;
  const char* name;
};

template <typename E>
struct EnumNames;  // specialised per enumeration

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::entries;
};

template <NamedEnum E>
[[nodiscard]] std::string EnumToString(E value) {
  for (const auto& entry : EnumNames<E>::entries)
    if (entry.value == value) return entry.name;
  return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> EnumFromString(std::string_view name) {
  for (const auto& entry : EnumNames<E>::entries)
    if (name == entry.name) return entry.value;
  return std::nullopt;
}

}  // namespace Engine
