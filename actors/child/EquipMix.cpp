/*
 * Keeps the skeleton's attachments and spawned sub-objects in step with the equipment holder.
 * Start mounts the defaults and then the worn set; after that the holder's events, heard while the
 * component is enabled, lead to Mount, EmptySlot or a repack. equipHookMap holds one item per
 * equipment type, and replacing or undoing a mount works from it. SetCollaborators has to run
 * before OnEnable and Start, which otherwise find no holder or catalogue.
 */
#include "actors/child/EquipMix.h"

#include <algorithm>

#include "actors/child/ChildStatus.h"
#include "actors/child/EquipVisualsComponent.h"
#include "actors/child/IChildEquipStatus.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Renderer.h"
#include "foundation/anim/SubSkeletonControl.h"
#include "foundation/contracts/IItemConfig.h"

namespace hw {

// Absent keys fall back to 0 or an empty string, but a key holding the wrong JSON type still
// throws.
void from_json(const nlohmann::json& j, BoneMPInfo& out) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected a bone mount object", &j);
  out.boneMP = static_cast<BoneMountPoint>(j.value("boneMP", 0));
  out.bone = j.value("bone", std::string{});
  out.hook = j.value("hook", std::string{});
}

void from_json(const nlohmann::json& j, ImageMPInfo& out) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected an image mount object", &j);
  out.imageMP = static_cast<ImageMountPoint>(j.value("imageMP", 0));
  out.slot = j.value("slot", std::string{});
  out.templateSkin = j.value("templateSkin", std::string{});
  out.templateAttachment = j.value("templateAttachment", std::string{});
}

void EquipMix::Register() {
  ComponentRegistry::Instance()
      .Register<EquipMix>("EquipMix")
      .Field("bones", &EquipMix::bones)
      .Field("images", &EquipMix::images)
      .Field("applyPMA", &EquipMix::applyPMA)
      .Field("equipVC", &EquipMix::equipVC)
      .Field("coverDefaultSkin", &EquipMix::coverDefaultSkin);
}

void EquipMix::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<ChildStatus>()), container.TryResolve<IItemConfig>());
}

// coverDefaultSkin must be filled by now, and itemConfig_ is stored before the loop because Item()
// reads it. Without a catalogue the map stays empty, and EmptySlot then unmounts instead of
// falling back.
void EquipMix::SetCollaborators(Handle<ChildStatus> status, std::shared_ptr<IItemConfig> itemConfig) {
  status_ = std::move(status);
  itemConfig_ = std::move(itemConfig);
  // One default per slot, the first named for it.
  defaultEquipHookMap.clear();
  for (const std::string& id : coverDefaultSkin)
    if (const BaseItemConfig* item = Item(id)) defaultEquipHookMap.emplace(item->equipInfo.equipType, id);
}

IChildEquipStatus* EquipMix::EquipStatus() const {
  const ChildStatus* s = status_.Get();
  return s ? s->equipStatus() : nullptr;
}

const BaseItemConfig* EquipMix::Item(const std::string& id) const {
  return itemConfig_ ? itemConfig_->GetItemConfig(id) : nullptr;
}

void EquipMix::Awake() {
  if (!equipVC.Get())
    if (auto* vc = GetComponent<EquipVisualsComponent>()) equipVC = vc->GetHandle<EquipVisualsComponent>();
}

void EquipMix::OnEnable() {
  IChildEquipStatus* holder = EquipStatus();
  if (!holder) return;
  events_ += holder->onEquipEvent.Subscribe([this](std::string id) {
    // Mount does not check the item type, so ids that are unknown or not equipment are dropped
    // here.
    const BaseItemConfig* item = Item(id);
    if (item && item->itemType == ItemType::Equip) Mount(id);
  });
  events_ += holder->onRemoveEquipEvent.Subscribe([this](EquipType type) { EmptySlot(type); });
  events_ += holder->onPackageEquipEvent.Subscribe([this] {
    if (EquipVisualsComponent* vc = equipVC.Get()) vc->OptimizeSkin();
  });
}

// Emptying the bag keeps a later OnEnable from subscribing twice; events raised in between are not
// replayed.
void EquipMix::OnDisable() { events_.Clear(); }

void EquipMix::Start() {
  std::vector<EquipType> mounted;
  // The types are copied out first because EmptySlot can erase from equipHookMap, which would
  // invalidate the iterator of a loop over it.
  for (const auto& [type, info] : equipHookMap) mounted.push_back(type);
  for (EquipType type : mounted) EmptySlot(type);
  // Defaults go on before the worn set, so that a worn item replaces the default of its type; the
  // reverse order would cover what the child wears.
  for (const std::string& id : coverDefaultSkin) Mount(id);
  if (IChildEquipStatus* holder = EquipStatus())
    for (const std::string& id : holder->equipSet())
      if (const BaseItemConfig* item = Item(id); item && item->itemType == ItemType::Equip) Mount(id);
  if (EquipVisualsComponent* vc = equipVC.Get()) vc->OptimizeSkin();
}

// Logs each distinct text once per component, so a fault met at every mount does not flood the
// log.
void EquipMix::Warn(const std::string& what) {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  log::Warn("[EquipMix]: ", what);
}

const ImageMPInfo* EquipMix::ImageEntry(ImageMountPoint mp) const {
  for (const ImageMPInfo& e : images)
    if (e.imageMP == mp) return &e;
  return nullptr;
}

const BoneMPInfo* EquipMix::BoneEntry(BoneMountPoint mp) const {
  for (const BoneMPInfo& e : bones)
    if (e.boneMP == mp) return &e;
  return nullptr;
}

// -1 also stands for a missing visuals component or skeleton, so Mount reports those as a missing
// slot too.
int EquipMix::SlotIndex(const std::string& slot) const {
  const EquipVisualsComponent* vc = equipVC.Get();
  const SkeletonAnimation* s = vc ? vc->skeletonRenderer.Get() : nullptr;
  const SkeletonData* data = s ? s->skeletonData() : nullptr;
  return data ? data->FindSlot(slot) : -1;
}

std::shared_ptr<RegionAttachment> EquipMix::AttachmentFor(const EquipHookInfo& hook, const ImageMPInfo& entry,
                                                          int slot) {
  // The key leaves out the slot and template names, so images must not change once a clone is
  // cached. A failed lookup is not cached and is tried again next time.
  const HookKey key{hook.imageMP, hook.image, hook.boneMP, hook.skeletonEntity};
  if (auto it = cachedAttachments.find(key); it != cachedAttachments.end()) return it->second;
  const EquipVisualsComponent* vc = equipVC.Get();
  const SkeletonAnimation* s = vc ? vc->skeletonRenderer.Get() : nullptr;
  const SkeletonData* data = s ? s->skeletonData() : nullptr;
  auto skin = data ? data->FindSkin(entry.templateSkin) : nullptr;
  auto tmpl = skin ? skin->GetAttachment(slot, entry.templateAttachment) : nullptr;
  if (!tmpl) {
    Warn("no template attachment \"" + entry.templateAttachment + "\" in skin \"" + entry.templateSkin +
         "\" at slot \"" + entry.slot + "\"");
    return nullptr;
  }
  // A copy is edited because the template still belongs to the skeleton data's skin.
  auto clone = std::make_shared<RegionAttachment>(*tmpl);
  clone->sprite = hook.image;
  // The region is the whole picture, in the skeleton's pixels.
  if (const Renderer* r = engine().GetService<Renderer>(); r && data) {
    // The fraction is cut off: a size of 0.5 x 0.25 at 100 pixels per unit gives 50 x 25, and 33.3
    // pixels become 33. Without a renderer the clone keeps the template's region.
    const Vec2 size = r->art().SizeOf(hook.image);
    clone->regionX = clone->regionY = 0;
    clone->regionWidth = static_cast<int>(size.x * data->pixelsPerUnit());
    clone->regionHeight = static_cast<int>(size.y * data->pixelsPerUnit());
  }
  cachedAttachments.emplace(key, clone);
  return clone;
}

// An unknown id returns before anything is touched, so the current item stays. A hook that cannot
// be resolved is skipped with a warning while the others still go on.
void EquipMix::Mount(const std::string& id) {
  const BaseItemConfig* item = Item(id);
  if (!item) {
    Warn("no item \"" + id + "\"");
    return;
  }
  const EquipType type = item->equipInfo.equipType;
  if (auto it = equipHookMap.find(type); it != equipHookMap.end()) {
    // Mounting the same id again changes nothing, so Start and the events can overlap without
    // duplicate objects.
    if (it->second.asset == id) return;
    Unmount(type);
  }
  EquipInfo info;
  info.asset = id;
  EquipVisualsComponent* vc = equipVC.Get();
  for (const EquipHookInfo& hook : item->equipInfo.hooks) {
    if (!hook.image.empty()) {
      const ImageMPInfo* entry = ImageEntry(hook.imageMP);
      if (!entry) {
        Warn("no images entry for mount point " + std::to_string(static_cast<int>(hook.imageMP)) + " (" + id + ")");
        continue;
      }
      const int slot = SlotIndex(entry->slot);
      if (slot < 0) {
        Warn("no slot \"" + entry->slot + "\" on the skeleton (" + id + ")");
        continue;
      }
      if (auto attachment = AttachmentFor(hook, *entry, slot); attachment && vc)
        vc->Equip(slot, entry->templateAttachment, attachment);
    } else if (!hook.skeletonEntity.empty()) {
      const BoneMPInfo* entry = BoneEntry(hook.boneMP);
      // An empty path means this object's own transform.
      Transform* mount = entry ? (entry->hook.empty() ? &transform() : transform().Find(entry->hook)) : nullptr;
      if (!mount) {
        Warn("no bones entry or mount object for mount point " + std::to_string(static_cast<int>(hook.boneMP)) + " (" +
             id + ")");
        continue;
      }
      if (!engine().HasPrefab(hook.skeletonEntity)) {
        Warn("no template \"" + hook.skeletonEntity + "\" (" + id + ")");
        continue;
      }
      InstantiateParams params;
      params.parent = mount;
      if (GameObject* g = engine().Instantiate(hook.skeletonEntity, params)) {
        info.hooks.push_back(g->GetHandle());
        if (auto* control = g->GetComponent<SubSkeletonControl>())
          info.skeletonControles.push_back(control->GetHandle<SubSkeletonControl>());
      }
    }
  }
  // Stored even if every hook was skipped, so a repeat of this id stops at the asset check above
  // until the slot changes.
  equipHookMap[type] = std::move(info);
}

// Images are found again through the catalogue, spawned objects through their handles; if the
// catalogue has lost the item, only the objects go.
void EquipMix::Unmount(EquipType type) {
  auto it = equipHookMap.find(type);
  if (it == equipHookMap.end()) return;
  EquipVisualsComponent* vc = equipVC.Get();
  if (const BaseItemConfig* item = Item(it->second.asset))
    for (const EquipHookInfo& hook : item->equipInfo.hooks) {
      if (hook.imageMP == ImageMountPoint::None) continue;
      const ImageMPInfo* entry = ImageEntry(hook.imageMP);
      if (!entry || !vc) continue;
      // Keyed by the template attachment's name, as when it was mounted.
      if (const int slot = SlotIndex(entry->slot); slot >= 0) vc->UnloadingEquip(slot, entry->templateAttachment);
    }
  // Moved out before erase, which destroys the entry that holds them.
  std::vector<Handle<GameObject>> hooks = std::move(it->second.hooks);
  equipHookMap.erase(it);
  for (auto& h : hooks)
    if (GameObject* g = h.Get()) engine().Destroy(g);
}

// A type with no entry is left alone, even if it has a default. Otherwise Mount swaps the default
// in and does the unmounting itself.
void EquipMix::EmptySlot(EquipType type) {
  auto it = equipHookMap.find(type);
  if (it == equipHookMap.end()) return;
  if (auto d = defaultEquipHookMap.find(type); d != defaultEquipHookMap.end()) {
    if (it->second.asset != d->second) Mount(d->second);
    return;
  }
  Unmount(type);
}

}  // namespace hw
