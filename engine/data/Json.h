#pragma once
// Records to and from JSON text. Writing keeps the fields' declaration order, has no
// white space and writes enumerations as numbers. Reading is tolerant: fields missing
// from the text keep their initial values, unknown members are ignored, a member of the
// wrong type keeps its initial value with a warning, an enumeration number that names no
// member keeps the initial value with a warning, and text that is not JSON of the expected
// shape changes nothing and warns. Warnings name the file given to Read, when one is.
#include <cstdint>
#include <limits>
#include <list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumMembers.h"
#include "engine/data/FloatText.h"
#include "engine/data/RecordField.h"

namespace hw {

enum class JsonReadResult {
  Ok,       // every member present in the text was read
  Partial,  // valid JSON of the right shape, but some members had the wrong type
  Invalid,  // not JSON, or not the expected shape; nothing was read
};

namespace json_detail {
template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};

void WarnWrongType(const std::string& path);
void WarnUnknownMember(const std::string& path, long long value);
bool ReadSigned(const nlohmann::json& in, std::int64_t minValue, std::int64_t maxValue, std::int64_t& out);
bool ReadUnsigned(const nlohmann::json& in, std::uint64_t maxValue, std::uint64_t& out);
bool ReadFloating(const nlohmann::json& in, double maxMagnitude, double& out);
}  // namespace json_detail

// Names the file being read in the warnings of reads on this thread while it lives.
class JsonSource {
 public:
  explicit JsonSource(std::string_view source);
  ~JsonSource();
  JsonSource(const JsonSource&) = delete;
  JsonSource& operator=(const JsonSource&) = delete;
  // The innermost file being read; empty when none was named.
  static std::string_view Current();

 private:
  std::string source_;
  const std::string* previous_;
};

class Json {
 public:
  template <class T>
  static nlohmann::ordered_json ToTree(const T& value) {
    nlohmann::ordered_json out;
    WriteValue(out, value);
    return out;
  }

  template <class T>
  static std::string Write(const T& value) {
    return Dump(ToTree(value));
  }

  // Reads into out, which keeps its values where the text has nothing for them.
  template <class T>
  static JsonReadResult Read(std::string_view text, T& out) {
    std::optional<nlohmann::json> tree = Parse(text);
    if (!tree) return JsonReadResult::Invalid;
    return ReadTree(*tree, out);
  }

  // The same, naming the file in the warnings.
  template <class T>
  static JsonReadResult Read(std::string_view text, T& out, std::string_view source) {
    JsonSource scope(source);
    return Read(text, out);
  }
  template <class T>
  static JsonReadResult ReadTree(const nlohmann::json& tree, T& out, std::string_view source) {
    JsonSource scope(source);
    return ReadTree(tree, out);
  }

  template <class T>
  static JsonReadResult ReadTree(const nlohmann::json& tree, T& out) {
    bool partial = false;
    if (!ReadValue(tree, out, "", partial)) {
      WarnInvalidShape();
      return JsonReadResult::Invalid;
    }
    return partial ? JsonReadResult::Partial : JsonReadResult::Ok;
  }

  // A new value from text; a default-constructed one when the text is unreadable.
  template <class T>
  static T FromText(std::string_view text) {
    T value{};
    if (Read(text, value) == JsonReadResult::Invalid) return T{};
    return value;
  }

  // Untyped trees; nullopt with a warning on invalid text.
  static std::optional<nlohmann::json> Parse(std::string_view text);
  static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text);
  // Compact text; bytes that are not UTF-8 are replaced rather than thrown on.
  static std::string Dump(const nlohmann::ordered_json& tree);
  static std::string Dump(const nlohmann::json& tree);

 private:
  static void WarnInvalidShape();

  template <class T>
  static void WriteValue(nlohmann::ordered_json& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      out = value;
    } else if constexpr (std::is_enum_v<T>) {
      out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
      out = value;
    } else if constexpr (std::is_same_v<T, float>) {
      out = WidenFloatShortest(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      out = value;
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
      out = value;
    } else if constexpr (json_detail::IsSequence<T>::value) {
      out = nlohmann::ordered_json::array();
      for (const auto& element : value) {
        nlohmann::ordered_json item;
        WriteValue(item, element);
        out.push_back(std::move(item));
      }
    } else if constexpr (Record<T>) {
      out = nlohmann::ordered_json::object();
      ForEachField(value,
                   [&out](std::string_view name, const auto& member) { WriteValue(out[std::string(name)], member); });
    } else {
      static_assert(sizeof(T) == 0, "type has no JSON mapping");
    }
  }

  // False when the value has the wrong type; out is then unchanged.
  template <class T>
  static bool ReadValue(const nlohmann::json& in, T& out, const std::string& path, bool& partial) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!in.is_boolean()) return false;
      out = in.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      if (!ReadValue(in, raw, path, partial)) return false;
      if (!IsEnumMember<T>(static_cast<long long>(raw))) {
        json_detail::WarnUnknownMember(path, static_cast<long long>(raw));
        partial = true;
        return true;  // out keeps its value
      }
      out = static_cast<T>(raw);
      return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      std::int64_t v = 0;
      if (!json_detail::ReadSigned(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) return false;
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      std::uint64_t v = 0;
      if (!json_detail::ReadUnsigned(in, std::numeric_limits<T>::max(), v)) return false;
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      double v = 0;
      if (!json_detail::ReadFloating(in, static_cast<double>(std::numeric_limits<T>::max()), v)) return false;
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!in.is_string()) return false;
      out = in.get<std::string>();
      return true;
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
      out = nlohmann::ordered_json::parse(in.dump());
      return true;
    } else if constexpr (json_detail::IsSequence<T>::value) {
      if (!in.is_array()) return false;
      T items;
      std::size_t index = 0;
      for (const auto& element : in) {
        typename T::value_type item{};
        if (!ReadValue(element, item, path + "[" + std::to_string(index) + "]", partial)) return false;
        items.push_back(std::move(item));
        ++index;
      }
      out = std::move(items);
      return true;
    } else if constexpr (Record<T>) {
      if (!in.is_object()) return false;
      ForEachField(out, [&](std::string_view name, auto& member) {
        auto it = in.find(std::string(name));
        if (it == in.end()) return;
        std::string memberPath = path.empty() ? std::string(name) : path + "." + std::string(name);
        if (!ReadValue(*it, member, memberPath, partial)) {
          json_detail::WarnWrongType(memberPath);
          partial = true;
        }
      });
      return true;
    } else {
      static_assert(sizeof(T) == 0, "type has no JSON mapping");
    }
  }
};

}  // namespace hw
