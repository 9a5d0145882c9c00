#pragma once
// Independent copies of data records (difficulty sets and the like).
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/data/Json.h"
#include "engine/data/RecordField.h"

namespace hw {

class TkUtil {
 public:
  // A deep copy through the record's copy constructor; records hold values, not shared
  // pointers, so the copy shares nothing. Nothing for nothing.
  template <class T>
  static std::unique_ptr<T> DeepClone(const T* source) {
    static_assert(std::is_copy_constructible_v<T>, "The type must be serializable.");
    if (source == nullptr) return nullptr;
    return std::make_unique<T>(*source);
  }
  template <class T>
  static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& source) {
    static_assert(std::is_copy_constructible_v<T>, "The type must be serializable.");
    if (!source) return nullptr;
    return std::make_shared<T>(*source);
  }

  // A copy written to JSON and read back: through the record's declared fields, or
  // through nlohmann's to_json/from_json for other types.
  template <class T>
  static std::optional<T> CloneJson(const T* source) {
    if (source == nullptr) return std::nullopt;
    if constexpr (Record<T>) {
      T copy{};
      Json::Read(Json::Write(*source), copy);
      return copy;
    } else {
      static_assert(std::is_constructible_v<nlohmann::json, const T&>, "The type must be serializable.");
      return nlohmann::json(*source).template get<T>();
    }
  }
};

}  // namespace hw
