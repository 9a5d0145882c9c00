#pragma once
// Every persisted value of the game goes through here. Beyond the store's three kinds:
// a 64-bit integer is its decimal text, a record is the JSON of its fields, and a list
// is the record ListItem {"data":[...]}. Nothing is cached here: each call reads or
// writes the preference store. Unreadable stored text gives the default with a warning,
// after a copy of it has been kept in the store's quarantine table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"

namespace hw {

class LocalStore {
 public:
  template <class T>
  struct ListItem {
    std::vector<T> data;
    static constexpr auto Fields() { return std::tuple{RecordField{"data", &ListItem::data}}; }
  };

  // Set once at start-up. Without one, an in-memory store is made on first use.
  static void SetStore(std::shared_ptr<PreferenceStore> store);
  static std::shared_ptr<PreferenceStore> Store();

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);

  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static void SetLong(std::string_view key, std::int64_t value);

  // A new record from the stored text (fields missing from it keep their initial
  // values); the default when the key is absent, not text, or unreadable.
  template <Record T>
  static T GetData(std::string_view key, T defaultValue) {
    std::optional<std::string> text = RecordText(key, "GetData");
    if (!text) return defaultValue;
    T value{};
    JsonReadResult result = Json::Read(*text, value);
    if (result == JsonReadResult::Invalid) {
      KeepUnreadable(key, *text, "GetData");
      return defaultValue;
    }
    if (result == JsonReadResult::Partial) KeepUnreadable(key, *text, "GetData");
    return value;
  }

  template <Record T>
  static void SetData(std::string_view key, const T& value) {
    SetString(key, Json::Write(value));
  }

  template <class T>
  static std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue) {
    std::optional<std::string> text = RecordText(key, "GetList");
    if (!text) return defaultValue;
    // A wrapper without its data array is as unreadable as broken JSON.
    std::optional<nlohmann::json> tree = Json::Parse(*text);
    if (!tree || !tree->is_object() || !tree->contains("data") || !(*tree)["data"].is_array()) {
      KeepUnreadable(key, *text, "GetList");
      return defaultValue;
    }
    std::vector<T> list;
    JsonReadResult result = Json::ReadTree((*tree)["data"], list);
    if (result == JsonReadResult::Invalid) {
      KeepUnreadable(key, *text, "GetList");
      return defaultValue;
    }
    if (result == JsonReadResult::Partial) KeepUnreadable(key, *text, "GetList");
    return list;
  }

  template <class T>
  static void SetList(std::string_view key, const std::vector<T>& list) {
    SetString(key, Json::Write(ListItem<T>{list}));
  }

  // Writes that belong to one player action: all of them land, or none.
  static PreferenceStore::Transaction BeginTransaction();

  // Forces the store out to disk; the game itself never needs it.
  static void Save();

 private:
  // The stored text under a record or list key; nullopt when the key is absent, holds
  // another kind (a key may change kind), or is empty (which warns).
  static std::optional<std::string> RecordText(std::string_view key, const char* method);
  static void KeepUnreadable(std::string_view key, const std::string& text, const char* method);
  static PreferenceStore& Get();
};

}  // namespace hw
