#pragma once
// Member names of an enumeration, for parsing texts from data. An enumeration opts in by
// specialising EnumNames with a constexpr array `entries` of {name, value}.
#include <string_view>

namespace hw {

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::entries;
};

// The member's name; empty for a value without one.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumNames<E>::entries)
    if (entry.value == value) return entry.name;
  return {};
}

}  // namespace hw
