#pragma once
// The upgrade store: raises the levels (0 to 8) of the pick-up items for banked caps,
// saved under "UpgradeStore1". One per load of "SystemScene"; it reads its key when built.
// A level without a price (a short price list) cannot be bought.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/RecordField.h"
#include "engine/di/Deps.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "progression/upgrade/UpgradeStoreConfig.h"

namespace hw {

class CoinManager;
class IUserBehaviorUpload;

struct UpgradeStoreItemSaveInfo {
  DroppedItemType itemType = DroppedItemType::None;
  int level = 0;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"itemType", &UpgradeStoreItemSaveInfo::itemType},
                      RecordField{"level", &UpgradeStoreItemSaveInfo::level}};
  }
};

class UpgradeStore : public IUpgradeStore {
 public:
  static constexpr const char* kStoreKey = "UpgradeStore1";

  using Inject = Deps<UpgradeStoreConfig, Optional<CoinManager>, Optional<IUserBehaviorUpload>>;
  UpgradeStore(std::shared_ptr<UpgradeStoreConfig> config, std::shared_ptr<CoinManager> coinManager,
               std::shared_ptr<IUserBehaviorUpload> upload);

  int ItemCount() const override { return static_cast<int>(items_.size()); }
  std::vector<UpgradeStoreItemInfo> GetAllItem() const override { return items_; }
  const UpgradeStoreItemInfo* GetItemInfo(DroppedItemType itemType) const override;
  int GetCurrLevel(DroppedItemType itemType) const override;
  bool Upgrade(DroppedItemType itemType) override;
  bool canUpgradeOneItem() const override;

  // The price of the item's next level; nullptr when full or unpriced.
  static const int* NextPrice(const UpgradeStoreItemInfo& item);

 private:
  UpgradeStoreItemInfo* Find(DroppedItemType itemType);
  void Write() const;

  std::shared_ptr<UpgradeStoreConfig> config_;
  Handle<CoinManager> coinManager_;
  std::shared_ptr<IUserBehaviorUpload> upload_;
  std::vector<UpgradeStoreItemInfo> items_;
};

}  // namespace hw
