#pragma once
// Whether a number is a named member of an enumeration, found at compile time from the
// compiler's spelling of a template argument: a member prints by its name, any other value as
// a cast. Values outside the probed range cannot be told apart and count as members.
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hw {
namespace enum_detail {

// The probed range, within what the underlying type holds (the big cars are numbered from 1000).
template <class E>
constexpr long long ProbeMin() {
  return std::is_signed_v<std::underlying_type_t<E>> ? -32 : 0;
}
template <class E>
constexpr long long ProbeEnd() {
  constexpr auto top = static_cast<long long>(std::numeric_limits<std::underlying_type_t<E>>::max());
  return top < 1055 ? top + 1 : 1056;
}

template <auto V>
constexpr bool IsNamed() {
  constexpr std::string_view f = __PRETTY_FUNCTION__;
  constexpr auto eq = f.rfind('=');
  if constexpr (eq == std::string_view::npos) {
    return true;
  } else {
    constexpr std::string_view v = f.substr(eq + 1);
    constexpr auto start = v.find_first_not_of(' ');
    if constexpr (start == std::string_view::npos) {
      return true;
    } else {
      constexpr char c = v[start];
      return c != '(' && c != '-' && !(c >= '0' && c <= '9');
    }
  }
}

template <class E, std::size_t... I>
constexpr std::array<bool, sizeof...(I)> Probe(std::index_sequence<I...>) {
  return {IsNamed<static_cast<E>(ProbeMin<E>() + static_cast<long long>(I))>()...};
}

template <class E>
inline constexpr auto kMembers =
    Probe<E>(std::make_index_sequence<static_cast<std::size_t>(ProbeEnd<E>() - ProbeMin<E>())>());

}  // namespace enum_detail

template <class E>
constexpr bool IsEnumMember(long long value) {
  static_assert(std::is_enum_v<E>);
  if (value < enum_detail::ProbeMin<E>() || value >= enum_detail::ProbeEnd<E>()) return true;
  return enum_detail::kMembers<E>[static_cast<std::size_t>(value - enum_detail::ProbeMin<E>())];
}

}  // namespace hw
