#pragma once
// The upgrade store's offer, an editor-made data asset: {"itemList":[UpgradeStoreGoodsInfo]}.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/contracts/IUpgradeStore.h"

namespace hw {

class Resources;

struct UpgradeStoreConfig {
  static constexpr const char* kDefaultFile = "data/upgrade_store.json";

  std::vector<UpgradeStoreGoodsInfo> itemList;

  static constexpr auto Fields() { return std::tuple{RecordField{"itemList", &UpgradeStoreConfig::itemList}}; }

  // An empty offer, with a warning, when the file is missing or unreadable.
  static std::shared_ptr<UpgradeStoreConfig> Load(const Resources& resources, const std::string& file = kDefaultFile);
  static std::shared_ptr<UpgradeStoreConfig> FromText(const std::string& text, const std::string& fileName);
};

}  // namespace hw
