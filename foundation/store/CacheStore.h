#pragma once
// State that outlives scene loads but is never saved: one map for the whole process.
// A value is read back only as the type it was stored as; any other type gives the default.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace hw {

class CacheStore {
 public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);

  // The stored value when the key holds a T (an empty one stays empty), else the default.
  template <class T>
  static T GetCacheObject(std::string_view key, T defaultValue) {
    const std::any* stored = Find(key);
    if (stored == nullptr) return defaultValue;
    if (const T* value = std::any_cast<T>(stored)) return *value;
    WarnOtherType(key);
    return defaultValue;
  }

  // Replaces whatever the key held.
  template <class T>
  static void SetCacheObject(std::string_view key, T value) {
    // Texts are kept as owned strings, so a literal or a view reads back as text.
    if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>) {
      Put(key, std::any(std::string(std::string_view(value))));
    } else {
      Put(key, std::any(std::move(value)));
    }
  }

 private:
  static std::map<std::string, std::any, std::less<>>& Entries();
  static const std::any* Find(std::string_view key);
  static void Put(std::string_view key, std::any value);
  static void WarnOtherType(std::string_view key);
};

}  // namespace hw
