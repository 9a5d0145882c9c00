#pragma once
// Skeleton data read from assets/skeletons/<name>.json:
//   {"pixelsPerUnit": 100,
//    "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}],   parents first
//    "slots": [{"name", "bone", "attachment"}],
//    "skins": {"default": {slot: {attachment: {"sprite", "region": [x, y, w, h], "x", "y",
//              "rotation", "width", "height"}}}},
//       a mesh attachment adds "type": "mesh", "uvs": [u, v, ...] (of its region, from the top
//       left), "triangles": [i, j, k, ...] and either "vertices": [x, y, ...] on the slot's bone
//       or "weights": [[{"bone", "x", "y", "weight"}, ...] per vertex] over several bones
//    "events": {name: {"int", "float", "string"}},
//    "animations": {name: {"duration", "events": [{"time", "name", "int", "float", "string"}],
//              "bones": {bone: {"translate": [{"time", "x", "y"}], "rotate": [{"time", "angle"}],
//                     "scale": [{"time", "x", "y"}]}},
//              "slots": {slot: {"attachment": [{"time", "name"}], "color": [{"time", "color": [r, g, b, a]}]}},
//              "drawOrder": [{"time", "order": [slot, ...]}]}}}
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/core/Math.h"

namespace hw {

struct BoneData {
  int index = 0;
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  int index = 0;
  std::string name;
  int bone = 0;
  std::string attachmentName;  // the setup attachment, may be empty
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// One firing of an animation event; the values start as the event's defaults.
struct SkeletonEvent {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct TranslateKey {
  float time = 0, x = 0, y = 0;
};
struct RotateKey {
  float time = 0, angle = 0;
};
struct ScaleKey {
  float time = 0, x = 1, y = 1;
};
struct BoneTimeline {
  int bone = 0;
  std::vector<TranslateKey> translate;  // offsets from the setup pose
  std::vector<RotateKey> rotate;
  std::vector<ScaleKey> scale;  // factors on the setup scale
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // empty clears the slot
};
struct ColorKey {
  float time = 0;
  Color color{};
};
struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};
// Slots listed first draw first, in that order; slots not listed follow in setup order.
struct DrawOrderKey {
  float time = 0;
  std::vector<int> order;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonEvent> events;  // sorted by time
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<DrawOrderKey> drawOrder;
};

class SkeletonData {
 public:
  static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& doc, std::string name);

  const std::string& name() const { return name_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<std::shared_ptr<Skin>>& skins() const { return skins_; }
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }
  const std::vector<EventData>& events() const { return events_; }
  std::shared_ptr<Skin> defaultSkin() const { return defaultSkin_; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  std::shared_ptr<Skin> FindSkin(std::string_view name) const;
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;

 private:
  // Fills the mesh part of att; false (att left a region) when the mesh is malformed.
  static bool ReadMesh(const SkeletonData& d, const nlohmann::json& a, RegionAttachment& att);

  std::string name_;
  float pixelsPerUnit_ = 100;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::shared_ptr<Skin>> skins_;
  std::shared_ptr<Skin> defaultSkin_;
  std::vector<EventData> events_;
  std::vector<SkeletonAnimationData> animations_;
};

}  // namespace hw
