/*
 * Loads the item catalogue from JSON and finds items by templateID through an index of positions
 * in itemArr. Loading never returns null: a missing or misshapen file gives an empty catalogue,
 * and a bad row is dropped alone. The index is made on the first lookup, so rows must be in place
 * before it.
 */
#include "progression/repository/ItemConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

std::shared_ptr<ItemConfig> ItemConfig::Load(const Resources& resources, const std::string& file) {
  if (auto text = resources.LoadText(file)) return FromText(*text, file);
  log::Warn("[ItemConfig].[Load]: no item catalogue at ", file);
  return std::make_shared<ItemConfig>();
}

std::shared_ptr<ItemConfig> ItemConfig::FromText(const std::string& text, const std::string& fileName) {
  auto config = std::make_shared<ItemConfig>();
  std::optional<nlohmann::json> tree = Json::Parse(text);
  if (!tree || !tree->is_object() || !tree->contains("itemArr") || !(*tree)["itemArr"].is_array()) {
    log::Warn("[ItemConfig].[FromText]: ", fileName, " is not an object with an itemArr list");
    return config;
  }
  const auto& rows = (*tree)["itemArr"];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    BaseItemConfig item;
    JsonReadResult result = rows[i].is_object() ? Json::ReadTree(rows[i], item) : JsonReadResult::Invalid;
    // An item without a templateID could not be told apart in the index, so it is dropped even if
    // the rest was read well.
    if (result == JsonReadResult::Invalid || item.templateID.empty()) {
      log::Warn("[ItemConfig].[FromText]: ", fileName, " row ", i, " is not an item with a templateID, left out");
      continue;
    }
    if (result == JsonReadResult::Partial)
      log::Warn("[ItemConfig].[FromText]: ", fileName, " row ", i, " (", item.templateID,
                ") has members of the wrong type, kept at their defaults");
    config->itemArr.push_back(std::move(item));
  }
  return config;
}

const BaseItemConfig* ItemConfig::GetItemConfig(const std::string& templateID) const {
  if (index_.empty()) BuildIndex();
  auto it = index_.find(templateID);
  // The pointer leads into itemArr and holds only while the catalogue lives and that vector is not
  // changed.
  return it == index_.end() ? nullptr : &itemArr[it->second];
}

void ItemConfig::BuildIndex() const {
  for (std::size_t i = 0; i < itemArr.size(); ++i) {
    // If rows 0 and 4 share a templateID, the index keeps 0; row 4 stays in itemArr but
    // GetItemConfig never returns it.
    if (!index_.emplace(itemArr[i].templateID, i).second)
      log::Warn("[ItemConfig].[BuildIndex]: item ", itemArr[i].templateID,
                " is configured twice, the first row is kept");
  }
}

}  // namespace hw
