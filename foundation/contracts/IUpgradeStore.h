#pragma once
// The upgrade store as the menus and the item levels reach it: the level of each pick-up
// item, raised with banked caps.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/RecordField.h"
#include "foundation/factory/FactoryTypes.h"

namespace hw {

struct UpgradeStoreGoodsInfo {
  DroppedItemType itemType = DroppedItemType::None;
  // Entry k is the cost of going from level k to k + 1.
  std::vector<int> price;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"itemType", &UpgradeStoreGoodsInfo::itemType},
                      RecordField{"price", &UpgradeStoreGoodsInfo::price}};
  }
};

struct UpgradeStoreItemInfo {
  UpgradeStoreGoodsInfo goodsInfo;
  int level = 0;
};

class IUpgradeStore {
 public:
  static constexpr int kMaxLevel = 8;

  virtual ~IUpgradeStore() = default;

  // Raised after every successful upgrade.
  Event<> OnBuyUpgrade;

  virtual int ItemCount() const = 0;
  virtual std::vector<UpgradeStoreItemInfo> GetAllItem() const = 0;
  // nullptr for a type the store does not offer.
  virtual const UpgradeStoreItemInfo* GetItemInfo(DroppedItemType itemType) const = 0;
  // 0 for a type the store does not offer.
  virtual int GetCurrLevel(DroppedItemType itemType) const = 0;
  virtual bool Upgrade(DroppedItemType itemType) = 0;
  virtual bool canUpgradeOneItem() const = 0;
};

}  // namespace hw
