#pragma once
// One item template of the catalogue and the assets it carries. Pictures are sprite names
// and templates are template names; an item that is not equipment keeps a default
// equipInfo, one that is no upgrade level a default upgradeInfo.
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/contracts/ItemEnums.h"
#include "foundation/factory/FactoryTypes.h"

namespace hw {

// An image or a small skeleton that the equipment visuals mount on the child.
struct EquipHookInfo {
  ImageMountPoint imageMP = ImageMountPoint::None;
  std::string image;  // when set, the hook is an image hook
  BoneMountPoint boneMP = BoneMountPoint::None;
  std::string skeletonEntity;

  bool operator==(const EquipHookInfo&) const = default;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"imageMP", &EquipHookInfo::imageMP}, RecordField{"image", &EquipHookInfo::image},
                      RecordField{"boneMP", &EquipHookInfo::boneMP},
                      RecordField{"skeletonEntity", &EquipHookInfo::skeletonEntity}};
  }
};

struct EquipInfoAsset {
  EquipType equipType = EquipType::None;
  std::string icon;
  WeaponType weaponType = WeaponType::Other;
  std::vector<EquipHookInfo> hooks;
  // Ids of the built-in buff table, granted while the item is worn.
  std::vector<std::string> buffs;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"equipType", &EquipInfoAsset::equipType}, RecordField{"icon", &EquipInfoAsset::icon},
                      RecordField{"weaponType", &EquipInfoAsset::weaponType},
                      RecordField{"hooks", &EquipInfoAsset::hooks}, RecordField{"buffs", &EquipInfoAsset::buffs}};
  }
};

// One upgrade level of a pick-up item; its texts are shown untranslated.
struct UpgradeInfoAsset {
  DroppedItemType droppedItemType = DroppedItemType::None;
  std::string icon;
  std::string level;  // the level badge sprite
  std::string nowEffect;
  std::string nextEffect;
  std::string title;
  int effect = 0;
  std::vector<std::string> buffs;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"droppedItemType", &UpgradeInfoAsset::droppedItemType},
                      RecordField{"icon", &UpgradeInfoAsset::icon},
                      RecordField{"level", &UpgradeInfoAsset::level},
                      RecordField{"nowEffect", &UpgradeInfoAsset::nowEffect},
                      RecordField{"nextEffect", &UpgradeInfoAsset::nextEffect},
                      RecordField{"title", &UpgradeInfoAsset::title},
                      RecordField{"effect", &UpgradeInfoAsset::effect},
                      RecordField{"buffs", &UpgradeInfoAsset::buffs}};
  }
};

struct BaseItemConfig {
  std::string templateID;
  ItemType itemType = ItemType::None;
  std::string name;
  std::string desc;
  EquipInfoAsset equipInfo;
  UpgradeInfoAsset upgradeInfo;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"templateID", &BaseItemConfig::templateID},
                      RecordField{"itemType", &BaseItemConfig::itemType},
                      RecordField{"name", &BaseItemConfig::name},
                      RecordField{"desc", &BaseItemConfig::desc},
                      RecordField{"equipInfo", &BaseItemConfig::equipInfo},
                      RecordField{"upgradeInfo", &BaseItemConfig::upgradeInfo}};
  }
};

}  // namespace hw
