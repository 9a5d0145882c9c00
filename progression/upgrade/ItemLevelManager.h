#pragma once
// A component of "SystemScene" that answers what a pick-up item does at its upgrade level:
// the catalogue row "<type name><level>" of the upgrade store's current level gives the
// effect value and the buff ids. The legacy per-item level keys are only created.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/BindsAs.h"
#include "foundation/contracts/IItemLevelManager.h"

namespace hw {

class GameSetting;
class IItemConfig;
class IUpgradeStore;
struct BaseItemConfig;
struct ItemLevelConfigContainer;

class ItemLevelManager : public Component,
                         public BindsAs<ItemLevelManager, IItemLevelManager>,
                         public IItemLevelManager {
 public:
  static constexpr const char* kLegacyKeys[] = {"LIBAO_LEVEL", "SB_LEVEL", "MIMI_LEVEL", "CART_LEVEL"};

  void InitDP(Container& container) override;
  void SetCollaborators(std::shared_ptr<IItemConfig> itemConfig, std::shared_ptr<IUpgradeStore> upgradeStore);

  int getEffect(DroppedItemType itemType) const override;
  std::vector<std::string> getBuffIds(DroppedItemType itemType) const override;

  // The legacy item-level table of the settings; nothing reads it.
  const ItemLevelConfigContainer* config = nullptr;

 protected:
  void Start() override;

 private:
  const BaseItemConfig* LevelRow(DroppedItemType itemType) const;

  std::shared_ptr<IItemConfig> itemConfig_;
  std::shared_ptr<IUpgradeStore> upgradeStore_;
  std::shared_ptr<GameSetting> setting_;
};

}  // namespace hw
