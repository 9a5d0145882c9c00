#pragma once
// Turns a loaded file into the asset type asked for; nothing when the file is missing or
// of another type. Types: TextAsset, PrefabAsset, nlohmann::json, and any data record
// (a type with Fields()) read from a JSON object.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/RecordField.h"
#include "foundation/resource/TextAsset.h"

namespace hw {

namespace asset_detail {
std::optional<PrefabAsset> ToPrefab(std::string_view path, const std::string& text);
std::optional<nlohmann::json> ToJson(const std::string& text);
}  // namespace asset_detail

template <class T>
std::optional<T> CastAsset(std::string_view path, const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  if constexpr (std::is_same_v<T, TextAsset>) {
    return TextAsset{std::string(path), *text};
  } else if constexpr (std::is_same_v<T, PrefabAsset>) {
    return asset_detail::ToPrefab(path, *text);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return asset_detail::ToJson(*text);
  } else if constexpr (Record<T>) {
    std::optional<nlohmann::json> tree = asset_detail::ToJson(*text);
    if (!tree || !tree->is_object()) return std::nullopt;
    T value{};
    if (Json::ReadTree(*tree, value) == JsonReadResult::Invalid) return std::nullopt;
    return value;
  } else {
    static_assert(sizeof(T) == 0, "no asset mapping for this type");
  }
}

}  // namespace hw
