/*
 * Sorts the child's trigger contacts: shop objects set a selection or raise a touch event, and
 * other contacts are tried as pickups. Entering and staying both lead to PickUp, so an object
 * refused on first contact is tried again while the overlap lasts. The cap and item paths check
 * their refusals first, then deactivate and destroy the object, then pay out. Deactivation guards
 * against paying twice, since PickUp turns away inactive objects.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/IShopGoods.h"
#include "actors/entity/IStepOnEntity.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IItemLevelManager.h"
#include "foundation/factory/PrefabPool.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/IChildBuffSource.h"
#include "run/coin/BottleCap.h"
#include "run/coin/CoinManager.h"
#include "run/coin/DroppedItem.h"
#include "run/event/IFatherGameControl.h"
#include "run/stats/GameDataMgr.h"

namespace hw {

namespace {
constexpr float kEatEffectSeconds = 1.5f;
const Vec3 kEatEffectAt{0, 2, 0};
}  // namespace

bool ChildGameControl::WearsLongWeapon() const {
  ChildStatus* status = c_.status.Get();
  IChildEquipStatus* equip = status ? status->equipStatus() : nullptr;
  return equip && equip->IsWearingLongWeapon();
}

void ChildGameControl::OnTriggerEnter2D(Collider2D& other) {
  GameObject& g = other.gameObject();
  if (g.CompareTag("ShopExit")) {
    LeaveShopWalk();
    return;
  }
  if (g.CompareTag("Shelf")) {
    if (auto* goods = g.GetComponentInChildren<IShopGoods>()) {
      goodsOnSelected = goods->goodsId();
      OnTouchGoods.Raise(goodsOnSelected);
    }
    return;
  }
  if (g.CompareTag("TV")) {
    isSelectTV = true;
    OnTouchTV.Raise();
    return;
  }
  if (g.CompareTag("HideNPC")) {
    isSelectNPC = true;
    return;
  }
  PickUp(g);
}

// Retries pickups during an overlap: a cap whose canGet was false on entry is taken once it turns
// true. A car is stepped on here and not on entry, so stepOn is called again with each stay
// contact.
void ChildGameControl::OnTriggerStay2D(Collider2D& other) {
  GameObject& g = other.gameObject();
  if (g.CompareTag("Car")) {
    if (auto* step = g.GetComponent<IStepOnEntity>()) step->stepOn();
    return;
  }
  PickUp(g);
}

bool ChildGameControl::PickUp(GameObject& other) {
  // Taken already this step or an earlier one.
  if (!other.activeInHierarchy()) return false;
  if (other.CompareTag(BottleCap::kTag)) return TakeBottleCap(other);
  if (other.CompareTag(DroppedItem::kTag))
    if (DroppedItem* dropped = other.GetComponent<DroppedItem>()) return TakeItem(other, *dropped);
  return false;
}

// A cap pays 1 run coin, and with a CollectCapAddEnergy buff also adds that buff's summed effect
// as bomb energy. A missing manager skips its share, but the cap is still used up.
bool ChildGameControl::TakeBottleCap(GameObject& cap) {
  BottleCap* bottleCap = cap.GetComponent<BottleCap>();
  if (!bottleCap || !bottleCap->canGet) return false;
  cap.SetActive(false);
  engine().Destroy(&cap);
  if (CoinManager* coins = c_.coins.Get()) coins->changeRunCoin(1);
  if (IChildBuffSource* buffs = Buffs(); buffs && buffs->HasBuff(BuffEffectType::CollectCapAddEnergy))
    if (BoomManager* boom = Boom()) boom->addEnergy(buffs->GetBuffEffectSum(BuffEffectType::CollectCapAddEnergy));
  OnGetBottleCap.Raise();
  PostSound(SoundIds::EVENTS::PLAY_EAT_COIN_SOUND);
  return true;
}

bool ChildGameControl::TakeItem(GameObject& item, DroppedItem& dropped) {
  IFatherGameControl* father = c_.fatherControl.Get();
  // Items need a living father, unlike caps; a refused item stays active for a later contact.
  if (!father || !father->IsAlive()) return false;
  IChildBuffSource* buffs = Buffs();
  float extra = buffs ? buffs->GetBuffEffectSum(BuffEffectType::AddItemDuration) : 0;
  const IItemLevelManager* levels = c_.itemLevels.get();
  std::vector<std::string> granted;
  std::optional<PrefabPool::EffectType> effect;
  switch (dropped.itemType) {
    case DroppedItemType::Mimi:
      // Without a level manager this adds 0 energy, yet the item is still consumed.
      if (BoomManager* boom = Boom())
        boom->addEnergy(levels ? static_cast<float>(levels->getEffect(dropped.itemType)) : 0);
      effect = PrefabPool::EffectType::EatItem_Mimi;
      break;
    case DroppedItemType::Libao:
    case DroppedItemType::SB:
    case DroppedItemType::Cart: {
      std::vector<std::string> ids = levels ? levels->getBuffIds(dropped.itemType) : std::vector<std::string>{};
      // Without buff ids at its level the item stays on the road, untaken.
      if (ids.empty()) return false;
      // The cart grants its ride and its cap suction; the others their first buff.
      std::size_t count = dropped.itemType == DroppedItemType::Cart ? 2 : 1;
      // Taking the smaller count keeps the range inside ids: a Cart with one id grants 1, a Libao
      // with three also grants 1.
      granted.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(count, ids.size())));
      effect = dropped.itemType == DroppedItemType::Libao ? PrefabPool::EffectType::EatItem_Libao
               : dropped.itemType == DroppedItemType::SB  ? PrefabPool::EffectType::EatItem_SB
                                                          : PrefabPool::EffectType::EatItem_Mimi;
      break;
    }
    // Other types grant no buff and leave effect empty, but are still removed and counted below.
    default:
      break;
  }
  // Refusals must come before this point, because the item is gone from here on.
  item.SetActive(false);
  engine().Destroy(&item);
  PostSound(SoundIds::EVENTS::PLAY_EAT_ITEM);
  if (buffs)
    for (const std::string& id : granted) buffs->AddBuff(id, extra);
  if (GameDataMgr* data = c_.gameDataMgr.Get()) data->AddEatPlaneDropCount();
  if (PrefabPool* pool = c_.factory.Get(); pool && effect)
    if (GameObject* fx = pool->createEffect(*effect)) {
      fx->SetActive(true);
      // Parented to the child so the effect moves along; the offset set next is therefore local to
      // the child.
      fx->transform().SetParent(&transform(), false);
      fx->transform().SetLocalPosition(kEatEffectAt);
      engine().Destroy(fx, kEatEffectSeconds);
    }
  return true;
}

}  // namespace hw
