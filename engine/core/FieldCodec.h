/*
 * Turns a JSON value into a typed C++ field, with the reader picked at compile time from the
 * field's type. The general FieldCodec covers booleans, enumerations, numbers, texts and types
 * that bring their own JSON conversion; the specialisations pass vectors and colours to ReadVec
 * and ReadColor, and lists element by element to the codec of their element type. A conversion
 * that throws in the general codec comes back as false with the reason in err. Handles take
 * another path: HandleFromObject makes one from a scene object.
 */
#pragma once
// Reading one field of a component from a document value.
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumMembers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace hw {

template <class F>
struct IsHandle : std::false_type {};
template <class U>
struct IsHandle<Handle<U>> : std::true_type {
  using Target = U;
};
template <class F>
struct IsHandleVector : std::false_type {};
template <class U>
struct IsHandleVector<std::vector<Handle<U>>> : std::true_type {
  using Target = U;
};

template <class U>
Handle<U> HandleFromObject(GameObject* g) {
  if (!g) return {};
  if constexpr (std::is_same_v<U, GameObject>) {
    return g->GetHandle();
  } else {
    U* c = g->GetComponent<U>();
    if (!c) return {};
    // U may be an interface that does not derive from Component, so a cross cast reaches the
    // object's Component side, where GetHandle lives.
    auto* comp = dynamic_cast<Component*>(c);
    return comp ? comp->template GetHandle<U>() : Handle<U>{};
  }
}

bool ReadVec(const nlohmann::json& j, float* out, int n, std::string& err);
bool ReadColor(const nlohmann::json& j, Color& out, std::string& err);

template <class F, class = void>
struct FieldCodec {
  static bool Read(const nlohmann::json& j, F& out, std::string& err) {
    try {
      // Tested ahead of the arithmetic branch, since bool is an arithmetic type too. Integers also
      // count: 0 is false, 2 is true, but 1.0 is refused.
      if constexpr (std::is_same_v<F, bool>) {
        if (!j.is_boolean() && !j.is_number_integer()) throw std::runtime_error("expected a boolean");
        out = j.is_boolean() ? j.get<bool>() : j.get<int>() != 0;
      } else if constexpr (std::is_enum_v<F>) {
        if (!j.is_number_integer()) throw std::runtime_error("expected an enumeration number");
        long long v = j.get<long long>();
        // The cast below would accept any number, so with members 0 to 2 a 3 has to be stopped
        // here.
        if (!IsEnumMember<F>(v)) throw std::runtime_error(std::to_string(v) + " names no member of the enumeration");
        out = static_cast<F>(v);
      } else if constexpr (std::is_arithmetic_v<F>) {
        if (!j.is_number()) throw std::runtime_error("expected a number");
        // A fraction read into an integer field is cut, so 2.7 gives 2.
        out = j.get<F>();
      } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) throw std::runtime_error("expected a text");
        out = j.get<std::string>();
      } else {
        out = j.get<F>();
      }
      return true;
    } catch (const std::exception& e) {
      err = e.what();
      return false;
    }
  }
};

template <>
struct FieldCodec<Vec2> {
  // ReadVec gets a pointer to x and a count, so the other coordinates must follow x directly in
  // memory.
  static bool Read(const nlohmann::json& j, Vec2& out, std::string& err) { return ReadVec(j, &out.x, 2, err); }
};
template <>
struct FieldCodec<Vec3> {
  static bool Read(const nlohmann::json& j, Vec3& out, std::string& err) { return ReadVec(j, &out.x, 3, err); }
};
template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& j, Color& out, std::string& err) { return ReadColor(j, out, err); }
};
template <class E>
struct FieldCodec<std::vector<E>, std::enable_if_t<!IsHandle<E>::value>> {
  static bool Read(const nlohmann::json& j, std::vector<E>& out, std::string& err) {
    if (!j.is_array()) {
      err = "expected a list";
      return false;
    }
    // Filled apart from out, so one bad element leaves the field's previous list untouched.
    std::vector<E> items;
    items.reserve(j.size());
    for (auto& e : j) {
      E v{};
      if (!FieldCodec<E>::Read(e, v, err)) return false;
      items.push_back(std::move(v));
    }
    out = std::move(items);
    return true;
  }
};

}  // namespace hw
