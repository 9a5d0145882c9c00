#pragma once
// The equipment store's offer, an editor-made data asset: {"itemList":[EquipStoreGoodsInfo]}.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/contracts/IEquipStore.h"

namespace hw {

class Resources;

struct EquipStoreConfig {
  static constexpr const char* kDefaultFile = "data/equip_store.json";

  std::vector<EquipStoreGoodsInfo> itemList;

  static constexpr auto Fields() { return std::tuple{RecordField{"itemList", &EquipStoreConfig::itemList}}; }

  // An empty offer, with a warning, when the file is missing or unreadable.
  static std::shared_ptr<EquipStoreConfig> Load(const Resources& resources, const std::string& file = kDefaultFile);
  static std::shared_ptr<EquipStoreConfig> FromText(const std::string& text, const std::string& fileName);
};

}  // namespace hw
