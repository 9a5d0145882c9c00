/*
 * Schedules plane events on the event manager's clock and builds each plane with its item in the
 * scene. Init takes the manager's config; after that an Update that passes its gates releases one
 * event and draws the following one into nextPlaneEvent. A draw pairs a side from the car module
 * with an item type from the percentage bands, and notifyPlaneEvent turns that pair into objects.
 * occurPlaneImmediately uses the same draw and build path but leaves the schedule alone.
 * Collaborators may be missing: some then stop the event, others only drop their own part.
 */
#include "run/event/PlaneEventModule.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IGameProgress.h"
#include "foundation/factory/PrefabPool.h"
#include "run/event/CarEventModule.h"
#include "run/event/IDroppedItem.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/event/IPlaneBuffSource.h"
#include "run/event/IPlaneFlight.h"

namespace hw {

namespace {

// The first object of that name under t, depth first.
Transform* FindDeep(Transform& t, std::string_view name) {
  // The start object itself is not tested. A child is checked before its descendants, and its
  // whole branch before its next sibling.
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* child = t.GetChild(i);
    if (child->gameObject().name() == name) return child;
    if (Transform* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

// The father, pool and status are held as handles, looked up and checked at each use; the buffs,
// directory and progress are shared, so this module keeps them alive.
GameEventMgr::PlaneEventModule::PlaneEventModule(std::shared_ptr<IFatherGameControl> father,
                                                 std::shared_ptr<IPlaneBuffSource> buffs,
                                                 std::shared_ptr<IDirectoryMgr> directory,
                                                 std::shared_ptr<PrefabPool> prefabPool,
                                                 std::shared_ptr<IFatherStatus> status,
                                                 std::shared_ptr<IGameProgress> progress)
    : father_(HandleOf(father)),
      buffs_(std::move(buffs)),
      directory_(std::move(directory)),
      prefabPool_(HandleOf(prefabPool)),
      status_(HandleOf(status)),
      progress_(std::move(progress)) {}

// Needs SetEventMgr first; without a manager the default config and the interval of 10 stay. The
// config object is shared with the manager, but the interval is a copy, so a later change of
// basePlaneEventInterval does not reach it.
void GameEventMgr::PlaneEventModule::Init() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return;
  config = mgr->config;
  planeEventInterval = config->basePlaneEventInterval;
}

DroppedItemType GameEventMgr::PlaneEventModule::ItemForDraw(const GameEventConfig& c, int r) {
  const float x = static_cast<float>(r) / 100.0f;
  // Bands are tested in order and the first match wins where they overlap. The ones below exclude
  // their lower edge and include their upper: with libaoRate {0.2, 0.5} and a smaller Mimi bound,
  // r = 50 gives 0.5 and so Libao. A draw outside all bands carries nothing.
  if (x <= c.mimiRate[1]) return DroppedItemType::Mimi;
  if (c.libaoRate[0] < x && x <= c.libaoRate[1]) return DroppedItemType::Libao;
  if (c.sbRate[0] < x && x <= c.sbRate[1]) return DroppedItemType::SB;
  if (c.zhiTongCheRate[0] < x && x <= c.zhiTongCheRate[1]) return DroppedItemType::Cart;
  return DroppedItemType::None;
}

DroppedItemType GameEventMgr::PlaneEventModule::calculateDroppedItemType() {
  // The buff decides before any random number is taken, and works even without a manager.
  if (buffs_ && buffs_->HasBuff(BuffEffectType::NextRoomCart)) return DroppedItemType::Cart;
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return DroppedItemType::None;
  return ItemForDraw(*config, mgr->engine().random().Range(0, 100));
}

// The side rule belongs to the car module, so cars and planes share it; Front stands in when there
// is no manager or car module.
VectorEvent GameEventMgr::PlaneEventModule::DrawSide() {
  GameEventMgr* mgr = eventMgr();
  CarEventModule* cars = mgr ? mgr->carModule() : nullptr;
  return cars ? cars->DrawSide() : VectorEvent::Front;
}

OccurPlaneEvent GameEventMgr::PlaneEventModule::Draw(double beginTime) {
  // Drawn in its own statement because C++ leaves the order of argument evaluation open, which
  // would leave the order of the two draws open too.
  VectorEvent side = DrawSide();
  return OccurPlaneEvent(beginTime, side, calculateDroppedItemType());
}

void GameEventMgr::PlaneEventModule::Update() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr || !progress_ || !progress_->unlockFunctionSet().count(GameProgressFunctionEnum::Plane)) return;
  const double now = mgr->Now();
  // Before the first release there is no next event, so the first plane comes as soon as the gates
  // below open.
  if (nextPlaneEvent && nextPlaneEvent->beginTime > now) return;
  const IFatherGameControl* father = father_.Get();
  const IFatherStatus* status = status_.Get();
  // Returning here keeps nextPlaneEvent, so an overdue event waits and goes out once the father is
  // alive and beyond the distance. Exactly planeOccurDistance is not enough.
  if (!father || !father->IsAlive() || !status || status->SumDistance() <= config->planeOccurDistance) return;
  // The first release has nothing waiting and draws an event for now; later ones promote the event
  // drawn last time.
  if (runningPlaneEvent && nextPlaneEvent)
    runningPlaneEvent = nextPlaneEvent;
  else
    runningPlaneEvent = Draw(now);
  const int r = mgr->engine().random().Range(0, 100);
  const float shorter = buffs_ ? buffs_->GetBuffEffectSum(BuffEffectType::PlaneInterval) : 0.0f;
  // Counted from now, not from the planned begin time, so a delay is not made up. With an interval
  // of 10, a random maximum of 4, r = 50 and a buff sum of 1, the next event begins at now + 10 +
  // 2 - 1 = now + 11.
  nextPlaneEvent =
      Draw(now + planeEventInterval + config->randomMaxPlaneEventInterval * static_cast<float>(r) / 100.0f - shorter);
  OccurPlaneEvent releasing = *runningPlaneEvent;
  notifyPlaneEvent(releasing);
}

// Returns the plane, or null when none was sent. A drawn item type of None uses up its turn in the
// schedule without a plane, while a null item from the pool still lets the plane fly empty.
GameObject* GameEventMgr::PlaneEventModule::notifyPlaneEvent(const OccurPlaneEvent& event) {
  PrefabPool* factory = prefabPool_.Get();
  if (event.vectorEvent == VectorEvent::None || event.itemType == DroppedItemType::None || !factory) return nullptr;
  GameObject* item = factory->createItem(event.itemType);
  GameObject* plane = factory->createPlane();
  if (!plane) {
    // Without a plane the item would hang in the air: it goes too.
    if (item) item->engine().Destroy(item);
    return nullptr;
  }
  if (!plane->GetComponent<IPlaneFlight>()) {
    // A plane that cannot fly would stand on the road with its item for the rest of the level.
    if (!warnedNoFlight_) {
      log::Warn("[PlaneEventModule]: the plane template has no flight; planes and their items are left out");
      warnedNoFlight_ = true;
    }
    if (item) item->engine().Destroy(item);
    plane->engine().Destroy(plane);
    return nullptr;
  }
  // Hung under the bone so that the item follows the plane's later moves.
  if (item)
    if (Transform* bone = FindDeep(plane->transform(), kCarryBoneName)) item->transform().SetParent(bone);
  plane->SetActive(true);
  if (item) item->SetActive(true);

  GameEventMgr* mgr = eventMgr();
  Transform& pt = plane->transform();
  Vec3 p = pt.position();
  // The random height is added to the template's own height and stays in p for the second
  // SetPosition below.
  if (mgr) p.y += mgr->engine().random().Range(config->planeYMin, config->planeYMax);
  pt.SetPosition(p);
  if (item) {
    item->transform().SetLocalPosition({0, kItemLocalY, 0});
    if (IDroppedItem* dropped = item->GetComponent<IDroppedItem>()) dropped->SetItemType(event.itemType);
  }
  IPlaneFlight* flight = plane->GetComponent<IPlaneFlight>();
  const bool behind = event.vectorEvent == VectorEvent::Behind;
  // The direction matches the start offset, so the plane flies towards the father. With him at x =
  // 100, a plane from behind starts at 80 heading 1, one from the front at 123 heading -1.
  flight->SetDire(behind ? 1 : -1);
  const IFatherGameControl* father = father_.Get();
  const float fatherX = father ? father->PositionX() : 0;
  p.x = fatherX + (behind ? kBehindStartOffset : kFrontStartOffset);
  pt.SetPosition(p);
  // Reached only when a plane is really out, so a failed or empty event unlocks nothing.
  if (directory_) directory_->unlockNewDirectory(DirectoryEnum::Plane);
  return plane;
}

// Skips the unlock, distance and time gates of Update; a draw of None still gives null.
GameObject* GameEventMgr::PlaneEventModule::occurPlaneImmediately() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return nullptr;
  return notifyPlaneEvent(Draw(mgr->Now()));
}

}  // namespace hw
