/*
 * Edits one skin that holds the worn attachments and, on request, packs it into a single atlas
 * page. Equip and UnloadingEquip change that skin and put it back on the skeleton, so each change
 * drops the packed look until OptimizeSkin runs again. EnsureSkin comes first in all three and
 * creates the skin once the skeleton is valid.
 */
#include "actors/child/EquipVisualsComponent.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace hw {

SkeletonAnimation* EquipVisualsComponent::Skeleton() const {
  SkeletonAnimation* s = skeletonRenderer.Get();
  return s && s->valid() ? s : nullptr;
}

void EquipVisualsComponent::Awake() {
  if (!skeletonRenderer.Get())
    if (auto* s = GetComponent<SkeletonAnimation>()) skeletonRenderer = s->GetHandle<SkeletonAnimation>();
  EnsureSkin();
}

// Awake may come before the skeleton is valid; the skin is then created by the first later call
// that finds it ready. A missing template skin only warns and leaves the new skin empty.
bool EquipVisualsComponent::EnsureSkin() {
  if (equipsSkin) return true;
  SkeletonAnimation* s = Skeleton();
  if (!s) return false;
  equipsSkin = std::make_shared<Skin>(kEquipsSkin);
  if (!templateSkinName.empty()) {
    if (auto tmpl = s->skeletonData()->FindSkin(templateSkinName))
      equipsSkin->CopySkin(*tmpl);
    else
      log::Warn("[EquipVisualsComponent]: the skeleton of \"", gameObject().name(), "\" has no skin \"",
                templateSkinName, "\"");
  }
  s->skeleton().SetSkin(equipsSkin);
  Refresh();
  return true;
}

// The setup pose makes the slots take their attachments from the current skin; applying the
// animation afterwards restores the slot changes it makes, which the reset has just undone.
void EquipVisualsComponent::Refresh() {
  SkeletonAnimation* s = Skeleton();
  if (!s) return;
  s->skeleton().SetSlotsToSetupPose();
  s->animationState().Apply(s->skeleton());
}

void EquipVisualsComponent::Equip(int slotIndex, const std::string& attachmentName,
                                  std::shared_ptr<RegionAttachment> attachment) {
  if (!EnsureSkin()) return;
  equipsSkin->SetAttachment(slotIndex, attachmentName, std::move(attachment));
  Skeleton()->skeleton().SetSkin(equipsSkin);
  Refresh();
}

void EquipVisualsComponent::UnloadingEquip(int slotIndex, const std::string& attachmentName) {
  if (!EnsureSkin()) return;
  equipsSkin->RemoveAttachment(slotIndex, attachmentName);
  Skeleton()->skeleton().SetSkin(equipsSkin);
  Refresh();
}

void EquipVisualsComponent::OptimizeSkin() {
  if (!EnsureSkin()) return;
  SkeletonAnimation* s = Skeleton();
  // A drawn skeleton repacks through its renderer, which paints the page it then draws from.
  SkeletonRenderer* drawn = s->GetComponent<SkeletonRenderer>();
  if (drawn && engine().GetService<Renderer>()) {
    // RepackSkin is handed no skin, so the unpacked one goes on first; otherwise the skeleton
    // could still carry the last repack.
    s->skeleton().SetSkin(equipsSkin);
    if (drawn->RepackSkin(kRepackedSkin, kAtlasMaxSize, kAtlasPadding)) {
      repackedSkin = s->skeleton().skin();
      runtimeAtlas = repackedSkin->atlasPage();
    } else {
      KeepEquips();
    }
    Refresh();
    return;
  }
  collectedSkin = std::make_shared<Skin>(kCollectedSkin);
  if (auto base = s->skeletonData()->defaultSkin()) collectedSkin->CopySkin(*base);
  // Copied after the default skin, so a worn attachment wins where both have the same slot and
  // name.
  collectedSkin->CopySkin(*equipsSkin);
  auto repacked = collectedSkin->GetRepackedSkin(kRepackedSkin, kAtlasPadding, kAtlasMaxSize);
  // A fresh empty skin lets go of the attachments collected for packing.
  collectedSkin = std::make_shared<Skin>(kCollectedSkin);
  if (!repacked) {
    KeepEquips();
    Refresh();
    return;
  }
  repackedSkin = repacked;
  runtimeAtlas = repacked->atlasPage();
  s->skeleton().SetSkin(repacked);
  Refresh();
}

void EquipVisualsComponent::KeepEquips() {
  // Too much for one page: the child keeps drawing from "Equips".
  log::Warn("[EquipVisualsComponent]: the worn items of \"", gameObject().name(), "\" do not fit ", kAtlasMaxSize,
            " x ", kAtlasMaxSize, "; \"", kEquipsSkin, "\" kept");
  runtimeAtlas.reset();
  Skeleton()->skeleton().SetSkin(equipsSkin);
}

}  // namespace hw
