/*
 * Decides whether loaded text qualifies as JSON or as a prefab, answering nullopt where it does
 * not.
 */
#include "foundation/resource/AssetCast.h"

namespace hw::asset_detail {

std::optional<nlohmann::json> ToJson(const std::string& text) {
  // The false turns parse exceptions off; broken text yields a discarded value instead.
  nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
  if (tree.is_discarded()) return std::nullopt;
  return tree;
}

std::optional<PrefabAsset> ToPrefab(std::string_view path, const std::string& text) {
  constexpr std::string_view kPrefix = "prefabs/";
  constexpr std::string_view kSuffix = ".json";
  // Strictly longer, so a bare "prefabs/.json" (8 + 5 characters) is refused and the name is never
  // empty.
  if (path.size() <= kPrefix.size() + kSuffix.size() || !path.starts_with(kPrefix) || !path.ends_with(kSuffix))
    return std::nullopt;
  std::optional<nlohmann::json> tree = ToJson(text);
  if (!tree || !tree->is_object()) return std::nullopt;
  // "prefabs/rooms/A.json" has 20 characters: 7 are taken from offset 8, giving "rooms/A".
  std::string_view name = path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
  return PrefabAsset{std::string(name)};
}

}  // namespace hw::asset_detail
