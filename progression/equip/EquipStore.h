#pragma once
// The equipment store: sells the offer's items for banked caps into the repository, and
// remembers per item whether it was sold, whether it is still locked and whether the
// player has seen it since its unlock, saved under "EquipStore1". One per load of
// "SystemScene"; it reads its key when built. A purchase is one save transaction.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/RecordField.h"
#include "engine/di/Deps.h"
#include "foundation/contracts/IEquipStore.h"
#include "progression/equip/EquipStoreConfig.h"

namespace hw {

class CoinManager;
class DayLevelMgr;
class IRepository;
class IUserBehaviorUpload;

struct EquipStoreItemSaveInfo {
  std::string itemTemplateId;
  bool hasSold = false;
  bool locked = false;
  bool isNew = false;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"itemTemplateId", &EquipStoreItemSaveInfo::itemTemplateId},
                      RecordField{"hasSold", &EquipStoreItemSaveInfo::hasSold},
                      RecordField{"locked", &EquipStoreItemSaveInfo::locked},
                      RecordField{"isNew", &EquipStoreItemSaveInfo::isNew}};
  }
};

class EquipStore : public IEquipStore {
 public:
  static constexpr const char* kStoreKey = "EquipStore1";

  using Inject = Deps<EquipStoreConfig, Optional<IRepository>, Optional<CoinManager>, Optional<IUserBehaviorUpload>>;
  EquipStore(std::shared_ptr<EquipStoreConfig> config, std::shared_ptr<IRepository> repository,
             std::shared_ptr<CoinManager> coinManager, std::shared_ptr<IUserBehaviorUpload> upload);

  int ItemCount() const override { return static_cast<int>(items_.size()); }
  std::vector<EquipStoreItemInfo> GetAllItem() const override { return items_; }
  const EquipStoreItemInfo* GetItemInfo(const std::string& itemTemplateId) const override;
  bool BuyItem(const std::string& itemId) override;
  void UnlockItem(const std::string& itemId) override;
  void CheckNewEquip() override;
  bool HaveNewEquip() const override;

 private:
  const EquipStoreItemInfo* Find(const std::string& itemId) const;
  EquipStoreItemInfo* Find(const std::string& itemId);
  void MergeSaved();
  void Write() const;

  std::shared_ptr<EquipStoreConfig> config_;
  std::shared_ptr<IRepository> repository_;
  Handle<CoinManager> coinManager_;
  std::shared_ptr<IUserBehaviorUpload> upload_;
  // In configuration order; the offer is small, so a scan is enough.
  std::vector<EquipStoreItemInfo> items_;
};

}  // namespace hw
