#pragma once
// Owns the child skeleton's runtime skin "Equips", where worn items' attachments go, and
// repacks it with the default skin into one atlas when asked. After each change the skeleton
// shows "Equips"; after a repack, the repacked skin until the next change.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Skin.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class SkeletonAnimation;

class EquipVisualsComponent : public Component {
 public:
  static constexpr const char* kEquipsSkin = "Equips";
  static constexpr const char* kCollectedSkin = "Collected skin";
  static constexpr const char* kRepackedSkin = "Repacked skin";
  static constexpr int kAtlasMaxSize = 1024;
  static constexpr int kAtlasPadding = 2;

  // The child's skeleton; the one on this object when not set.
  Handle<SkeletonAnimation> skeletonRenderer;
  std::string templateSkinName;
  std::shared_ptr<Skin> equipsSkin;
  std::shared_ptr<Skin> collectedSkin;
  // The last repack's atlas page; none before the first or after one that did not fit.
  std::optional<AtlasPage> runtimeAtlas;
  std::shared_ptr<Skin> repackedSkin;

  void Equip(int slotIndex, const std::string& attachmentName, std::shared_ptr<RegionAttachment> attachment);
  void UnloadingEquip(int slotIndex, const std::string& attachmentName);
  void OptimizeSkin();
  // Sets up the skin now if the skeleton is ready (the created hook does it otherwise).
  bool EnsureSkin();

 protected:
  void Awake() override;

 private:
  void Refresh();
  void KeepEquips();
  SkeletonAnimation* Skeleton() const;
};

}  // namespace hw
