/*
 * Turns an item type into its effect value or buff ids. Both queries go through one row lookup
 * that asks the upgrade store for the level on each call, so nothing is cached here and a level
 * just bought counts from the next query. InitDP has to run before Start, which takes the legacy
 * table's address from the settings resolved there.
 */
#include "progression/upgrade/ItemLevelManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "foundation/store/LocalStore.h"
#include "run/tables/GameSetting.h"

namespace hw {

void ItemLevelManager::InitDP(Container& container) {
  setting_ = container.TryResolve<GameSetting>();
  SetCollaborators(container.TryResolve<IItemConfig>(), container.TryResolve<IUpgradeStore>());
}

void ItemLevelManager::SetCollaborators(std::shared_ptr<IItemConfig> itemConfig,
                                        std::shared_ptr<IUpgradeStore> upgradeStore) {
  itemConfig_ = std::move(itemConfig);
  upgradeStore_ = std::move(upgradeStore);
}

void ItemLevelManager::Start() {
  if (setting_) config = &setting_->itemLevelConfigContainer;
  // Only missing keys get 0; a value already stored is left as it is.
  for (const char* key : kLegacyKeys)
    if (!LocalStore::HasKey(key)) LocalStore::SetInt(key, 0);
}

const BaseItemConfig* ItemLevelManager::LevelRow(DroppedItemType itemType) const {
  if (!itemConfig_) return nullptr;
  int level = upgradeStore_ ? upgradeStore_->GetCurrLevel(itemType) : 0;
  // Name and level are joined without a separator, so a type named X at level 3 looks for row X3.
  // Without a store the level is 0.
  std::string id = std::string(EnumName(itemType)) + std::to_string(level);
  const BaseItemConfig* row = itemConfig_->GetItemConfig(id);
  if (!row) log::Warn("[ItemLevelManager].[LevelRow]: no catalogue row ", id, "; the item does nothing");
  return row;
}

int ItemLevelManager::getEffect(DroppedItemType itemType) const {
  const BaseItemConfig* row = LevelRow(itemType);
  return row ? row->upgradeInfo.effect : 0;
}

std::vector<std::string> ItemLevelManager::getBuffIds(DroppedItemType itemType) const {
  const BaseItemConfig* row = LevelRow(itemType);
  return row ? row->upgradeInfo.buffs : std::vector<std::string>{};
}

}  // namespace hw
