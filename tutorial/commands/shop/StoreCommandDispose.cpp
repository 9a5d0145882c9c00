/*
 * Carries out the menu screens' store and list commands. Two act at once: one passes an unlock to
 * the store, the other sets the scroll lock on a list found by object name. The three waits turn
 * incomplete, drop any earlier subscription and finish at the next matching event. When the source
 * of the event is not there, a wait logs a warning and completes at once, so the tutorial is not
 * held up.
 */
#include "tutorial/commands/shop/StoreCommandDispose.h"

#include <string>

#include "actors/child/ChildStatus.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/IUpgradeStore.h"

namespace hw {

namespace {
void Missing(const char* command, const char* part) { log::Warn("[CommandDispose] [", command, "]: not find ", part); }
}  // namespace

void UnlockEquipCommandDispose::Excute(const ICommand& command) {
  const auto* unlock = dynamic_cast<const UnlockEquipCommand*>(&command);
  // A missing store and a command of another type end the same way: the warning names the store in
  // both cases.
  if (!store_ || !unlock) {
    Missing("UnlockEquip", "IEquipStore");
    return;
  }
  store_->UnlockItem(unlock->equipTemplate.value_or(""));
}

void LockLoopListCommandDispose::Excute(const ICommand& command) {
  const auto* lock = dynamic_cast<const LockLoopListCommand*>(&command);
  if (!lock) return;
  const std::string name = lock->target.value_or("");
  // Without an engine or a name no search is made, and the null target leads to the warning below.
  GameObject* target = engine_ && !name.empty() ? engine_->Find(name) : nullptr;
  if (!target) {
    log::Warn("[CommandDispose] [LockLoopList]: not find target(", name, ")");
    return;
  }
  RecyclingList* list = target->GetComponentInChildren<RecyclingList>();
  if (!list) {
    log::Warn("[CommandDispose] [LockLoopList]: not find component(", name, ")");
    return;
  }
  list->lockScroll = lock->hasLock;
}

void WaitBuyEquipGoodsCommandDispose::Excute(const ICommand&) {
  complete_ = false;
  buy_.Disconnect();
  if (!store_) {
    Missing("WaitBuyEquipGoods", "IEquipStore");
    complete_ = true;
    return;
  }
  // Subscribing happens only after the flag is cleared, so a purchase made earlier cannot complete
  // this wait.
  buy_ = store_->OnBuyEquip.Subscribe([this] {
    buy_.Disconnect();
    complete_ = true;
  });
}

void WaitUseEquipCommandDispose::Excute(const ICommand&) {
  complete_ = false;
  equip_.Disconnect();
  ChildStatus* status = status_.Get();
  IChildEquipStatus* holder = status ? status->equipStatus() : nullptr;
  if (!holder) {
    Missing("WaitUseEquip", "IChildEquipStatus");
    complete_ = true;
    return;
  }
  equip_ = holder->onEquipEvent.Subscribe([this](const std::string&) {
    equip_.Disconnect();
    complete_ = true;
  });
}

void WaitUpgradeItemCommandDispose::Excute(const ICommand&) {
  complete_ = false;
  upgrade_.Disconnect();
  if (!store_) {
    Missing("WaitUpgradeItem", "IUpgradeStore");
    complete_ = true;
    return;
  }
  upgrade_ = store_->OnBuyUpgrade.Subscribe([this] {
    upgrade_.Disconnect();
    complete_ = true;
  });
}

}  // namespace hw
