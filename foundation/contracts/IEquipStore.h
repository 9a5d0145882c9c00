#pragma once
// The equipment store as the run and the menus reach it: its offer, purchases, unlocks by
// day, achievement or tutorial, and the badge for newly unlocked items.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/RecordField.h"

namespace hw {

struct EquipStoreGoodsInfo {
  std::string itemTemplateId;
  int price = 0;
  bool configLocked = false;
  int unlockDay = -1;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"itemTemplateId", &EquipStoreGoodsInfo::itemTemplateId},
                      RecordField{"price", &EquipStoreGoodsInfo::price},
                      RecordField{"configLocked", &EquipStoreGoodsInfo::configLocked},
                      RecordField{"unlockDay", &EquipStoreGoodsInfo::unlockDay}};
  }
};

struct EquipStoreItemInfo {
  EquipStoreGoodsInfo goodsInfo;
  bool hasSold = false;
  bool locked = false;
  bool isNew = false;
};

class IEquipStore {
 public:
  virtual ~IEquipStore() = default;

  // Raised after every successful purchase.
  Event<> OnBuyEquip;

  virtual int ItemCount() const = 0;
  virtual std::vector<EquipStoreItemInfo> GetAllItem() const = 0;
  // nullptr for an id the store does not offer.
  virtual const EquipStoreItemInfo* GetItemInfo(const std::string& itemTemplateId) const = 0;
  virtual bool BuyItem(const std::string& itemId) = 0;
  virtual void UnlockItem(const std::string& itemId) = 0;
  virtual void CheckNewEquip() = 0;
  virtual bool HaveNewEquip() const = 0;
};

}  // namespace hw
