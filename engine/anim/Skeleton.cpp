/*
 * Poses one skeleton instance over shared SkeletonData: it copies setup values into bones and
 * slots, composes bone matrices and resolves attachment names through the skin in use, then the
 * default skin. Bones and slots are built in the data's order, so an index found in the data also
 * indexes bones_ and slots_. Writing local bone values leaves the world matrices as they were, so
 * UpdateWorldTransform has to run after a pose change and before world values are read.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace hw {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// The bone's x axis lands on (a, c) in the world matrix, so its angle is the rotation, from -180
// to 180: a = 0, c = 1 gives 90.
float Bone::WorldRotation() const { return std::atan2(c, a) / kDegToRad; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Bones and slots keep raw pointers into the data's vectors, which data_ keeps alive.
  for (auto& b : data_->bones()) bones_.push_back(Bone{&b});
  for (auto& s : data_->slots()) slots_.push_back(Slot{&s, {}, nullptr});
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}
const Bone* Skeleton::FindBone(std::string_view name) const {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

// With 4 slots, {2, 0, 2, 9} gives 2, 0, 1, 3: the repeated 2 and the out-of-range 9 are dropped,
// and every slot still appears exactly once.
void Skeleton::SetDrawOrder(const std::vector<int>& firstSlots) {
  const int n = static_cast<int>(slots_.size());
  std::vector<bool> used(n, false);
  drawOrder_.clear();
  for (int i : firstSlots)
    if (i >= 0 && i < n && !used[i]) {
      used[i] = true;
      drawOrder_.push_back(i);
    }
  for (int i = 0; i < n; ++i)
    if (!used[i]) drawOrder_.push_back(i);
}

void Skeleton::SetSlotsToSetupPose() {
  SetDrawOrder({});
  for (auto& s : slots_) {
    s.color = {};
    s.attachmentName = s.data->attachmentName;
    s.attachment = s.attachmentName.empty() ? nullptr : GetAttachment(s.data->index, s.attachmentName);
  }
}

void Skeleton::UpdateWorldTransform() {
  // Parents come before their children in the data.
  for (auto& b : bones_) {
    const float r = b.rotation * kDegToRad;
    const float la = std::cos(r) * b.scaleX, lb = -std::sin(r) * b.scaleY;
    const float lc = std::sin(r) * b.scaleX, ld = std::cos(r) * b.scaleY;
    if (b.data->parent < 0) {
      b.a = la;
      b.b = lb;
      b.c = lc;
      b.d = ld;
      b.worldX = b.x;
      b.worldY = b.y;
      continue;
    }
    const Bone& p = bones_[b.data->parent];
    // The local offset goes through the parent's matrix. Under a parent at (1, 0) turned 90
    // degrees, a child at x = 2, y = 0 lands on (1, 2).
    b.worldX = p.a * b.x + p.b * b.y + p.worldX;
    b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    b.a = p.a * la + p.b * lc;
    b.b = p.a * lb + p.b * ld;
    b.c = p.c * la + p.d * lc;
    b.d = p.c * lb + p.d * ld;
  }
}

bool Skeleton::SetSkin(std::string_view name) {
  auto s = data_->FindSkin(name);
  if (!s) {
    log::Warn("[Skeleton].[SetSkin]: ", data_->name(), " has no skin ", name);
    return false;
  }
  SetSkin(std::move(s));
  return true;
}

// A null skin leaves just the default one. A name found in neither skin empties the attachment but
// stays on the slot, so a later skin can bring it back.
void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
  skin_ = std::move(skin);
  // Slots showing an attachment take the new skin's one of the same name.
  for (auto& s : slots_)
    if (!s.attachmentName.empty()) s.attachment = GetAttachment(s.data->index, s.attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  int slot = data_->FindSlot(slotName);
  if (slot < 0) {
    log::Warn("[Skeleton].[SetAttachment]: ", data_->name(), " has no slot ", slotName);
    return false;
  }
  auto& s = slots_[slot];
  if (attachmentName.empty()) {
    s.attachmentName.clear();
    s.attachment = nullptr;
    return true;
  }
  // Looked up before the slot is touched, so an unknown name leaves the current attachment
  // showing.
  auto a = GetAttachment(slot, attachmentName);
  if (!a) {
    log::Warn("[Skeleton].[SetAttachment]: slot ", slotName, " has no attachment ", attachmentName);
    return false;
  }
  s.attachmentName = std::string(attachmentName);
  s.attachment = std::move(a);
  return true;
}

std::shared_ptr<RegionAttachment> Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
  if (skin_)
    if (auto a = skin_->GetAttachment(slotIndex, attachmentName)) return a;
  return data_->defaultSkin() ? data_->defaultSkin()->GetAttachment(slotIndex, attachmentName) : nullptr;
}

}  // namespace hw
