#pragma once
// How a data record names its fields for JSON and CSV mapping. A record declares
//   static constexpr auto Fields() { return std::tuple{hw::RecordField{"name", &T::name}, ...}; }
// and the order of that tuple is the order the fields are written in.
#include <string_view>
#include <tuple>

namespace hw {

template <class C, class M>
struct RecordField {
  std::string_view name;
  M C::*member;
};

template <class C, class M>
RecordField(const char*, M C::*) -> RecordField<C, M>;

template <class T>
concept Record = requires {
  T::Fields();
};

// Calls fn(name, member reference) for every declared field of a record, in order.
template <Record T, class Fn>
void ForEachField(T& record, Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field.name, record.*(field.member)), ...); }, T::Fields());
}

template <Record T, class Fn>
void ForEachField(const T& record, Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field.name, record.*(field.member)), ...); }, T::Fields());
}

}  // namespace hw
