#pragma once
// Shows what the child wears on his skeleton: each worn item's image hooks as attachments of
// the "Equips" skin (cloned from a template attachment, cached per hook) and its skeleton
// hooks as small skeletons on mount objects. An emptied slot falls back to its default item.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/contracts/BaseItemConfig.h"
#include "foundation/contracts/ItemEnums.h"

namespace hw {

class ChildStatus;
class EquipVisualsComponent;
class GameObject;
class IChildEquipStatus;
class IItemConfig;
class SubSkeletonControl;
struct RegionAttachment;

struct BoneMPInfo {
  BoneMountPoint boneMP = BoneMountPoint::None;
  std::string bone;
  // Path of the mount object from the child's object.
  std::string hook;
};
void from_json(const nlohmann::json& j, BoneMPInfo& out);

struct ImageMPInfo {
  ImageMountPoint imageMP = ImageMountPoint::None;
  std::string slot;
  std::string templateSkin;
  std::string templateAttachment;
};
void from_json(const nlohmann::json& j, ImageMPInfo& out);

class EquipMix : public Component {
 public:
  struct EquipInfo {
    std::string asset;
    std::vector<Handle<GameObject>> hooks;
    std::vector<Handle<SubSkeletonControl>> skeletonControles;
  };
  struct HookKey {
    ImageMountPoint imageMP;
    std::string image;
    BoneMountPoint boneMP;
    std::string skeletonEntity;
    bool operator<(const HookKey& o) const {
      return std::tie(imageMP, image, boneMP, skeletonEntity) <
             std::tie(o.imageMP, o.image, o.boneMP, o.skeletonEntity);
    }
  };

  std::vector<BoneMPInfo> bones;
  std::vector<ImageMPInfo> images;
  bool applyPMA = false;
  Handle<EquipVisualsComponent> equipVC;
  // Item ids of the default items, mounted first and whenever their slot is emptied.
  std::vector<std::string> coverDefaultSkin;

  std::map<EquipType, EquipInfo> equipHookMap;
  std::map<HookKey, std::shared_ptr<RegionAttachment>> cachedAttachments;
  std::map<EquipType, std::string> defaultEquipHookMap;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<ChildStatus> status, std::shared_ptr<IItemConfig> itemConfig);

  // Mounts an item by id (an equipment row of the catalogue).
  void Mount(const std::string& id);
  void Unmount(EquipType type);
  // The holder's remove event: the default item, or nothing.
  void EmptySlot(EquipType type);

  static void Register();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const ImageMPInfo* ImageEntry(ImageMountPoint mp) const;
  const BoneMPInfo* BoneEntry(BoneMountPoint mp) const;
  int SlotIndex(const std::string& slot) const;
  std::shared_ptr<RegionAttachment> AttachmentFor(const EquipHookInfo& hook, const ImageMPInfo& entry, int slot);
  void Warn(const std::string& what);
  const BaseItemConfig* Item(const std::string& id) const;

  IChildEquipStatus* EquipStatus() const;
  Handle<ChildStatus> status_;
  std::shared_ptr<IItemConfig> itemConfig_;
  ConnectionBag events_;
  std::vector<std::string> warned_;
};

}  // namespace hw
