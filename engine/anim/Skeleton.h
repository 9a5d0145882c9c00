#pragma once
// A posed instance of skeleton data: bone transforms (local and skeleton-space world),
// the skin in use and each slot's current attachment.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace hw {

struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
  // Skeleton-space world transform: [a b worldX; c d worldY].
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  Vec2 WorldPosition() const { return {worldX, worldY}; }
  float WorldRotation() const;  // degrees
};

struct Slot {
  const SlotData* data = nullptr;
  std::string attachmentName;
  std::shared_ptr<RegionAttachment> attachment;
  Color color{};
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Slot>& slots() const { return slots_; }
  std::vector<Slot>& slots() { return slots_; }
  // Slot indices, first drawn first.
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  // Listed slots first in that order, the rest after in setup order; bad indices are skipped.
  void SetDrawOrder(const std::vector<int>& firstSlots);
  Color color{};  // the whole skeleton's tint
  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;

  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();

  const std::shared_ptr<Skin>& skin() const { return skin_; }
  // Attachments come from this skin first, then the default skin. Unknown names warn.
  bool SetSkin(std::string_view name);
  void SetSkin(std::shared_ptr<Skin> skin);
  // Empty attachmentName clears the slot; false when slot or attachment is unknown.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
  std::shared_ptr<RegionAttachment> GetAttachment(int slotIndex, std::string_view attachmentName) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  std::shared_ptr<Skin> skin_;
};

}  // namespace hw
