/*
 * Runs the store's outer screen: it chooses the opening tab, switches between the two tab screens
 * and keeps the coin total and badges current. OnCreated reads the unlocked functions once and
 * wires the buttons, so the collaborators must be set before it runs. While shown, the screen
 * listens to the coin manager, and each new total also refreshes the badges. currentUI is the
 * shared state that both the tab switch and the button highlights follow.
 */
#include "progression/screens/store/SystemStoreUI.h"

#include "engine/audio/AudioEngine.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "progression/progress/GameProgressMgr.h"
#include "progression/screens/store/SelectToHorizontalMoveButton.h"
#include "progression/screens/store/UiBits.h"
#include "run/coin/CoinManager.h"
#include "run/ui/UIControl.h"

namespace hw {

void SystemStoreUI::InitDP(Container& container) {
  // The braces fill Collaborators by position, so this order must match the struct's members.
  SetCollaborators({HandleOf(container.TryResolve<UIControl>()), HandleOf(container.TryResolve<CoinManager>()),
                    container.TryResolve<IUpgradeStore>(), container.TryResolve<IEquipStore>(),
                    container.TryResolve<GameProgressMgr>()});
}

void SystemStoreUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

// An empty handle does not count as the equipment tab, even when equipStoreUI is empty as well.
bool SystemStoreUI::IsEquipTab(const Handle<BaseUI>& ui) const { return ui.Get() && ui.Get() == equipStoreUI.Get(); }

void SystemStoreUI::Click() {
  if (AudioEngine* audio = AudioEngine::Of(engine()))
    audio->PostEvent(SoundIds::EVENTS::PLAY_CLICK_UI_COMMON, &gameObject());
}

void SystemStoreUI::OnCreated() {
  Handle<SystemStoreUI> self = GetHandle<SystemStoreUI>();
  if (Button* close = closeBtn.Get())
    close->onClick.AddListener([self] {
      SystemStoreUI* store = self.Get();
      if (!store) return;
      if (UIControl* ui = store->c_.uiCtl.Get()) ui->CloseStoreUI();
      store->Click();
    });

  // Without a progress manager the set is empty. Both branches yield a set value, whose life the
  // reference extends to the end of the function.
  const auto& unlocked = c_.progressMgr ? c_.progressMgr->unlockFunctionSet() : std::set<GameProgressFunctionEnum>{};
  bool equipShop = unlocked.count(GameProgressFunctionEnum::EquipShop) > 0;
  bool plane = unlocked.count(GameProgressFunctionEnum::Plane) > 0;
  // A tab preset in the template is kept. Otherwise equipment wins when both functions are
  // unlocked, and with just Plane unlocked the upgrade tab opens.
  if (!currentUI.Get()) {
    if (equipShop)
      currentUI = equipStoreUI;
    else if (plane)
      currentUI = upgradeStoreUI;
  }
  // With no tab to open, both buttons and both screens are hidden, and the listeners and badges
  // below are skipped.
  if (!currentUI.Get()) {
    uibits::SetActive(equipStoreBtn, false);
    uibits::SetActive(upgradeStoreBtn, false);
    uibits::SetActive(equipStoreUI, false);
    uibits::SetActive(upgradeStoreUI, false);
    return;
  }
  bool onEquip = IsEquipTab(currentUI);
  uibits::SetActive(upgradeStoreUI, !onEquip);
  uibits::SetActive(equipStoreUI, onEquip);
  // One helper serves both tabs: the member pointer says which open method the click runs, and the
  // handle makes a late click harmless.
  auto bindTab = [self](SelectToHorizontalMoveButton& tab, void (SystemStoreUI::*open)()) {
    if (Button* b = tab.button.Get())
      b->onClick.AddListener([self, open] {
        if (SystemStoreUI* store = self.Get()) (store->*open)();
      });
  };
  if (SelectToHorizontalMoveButton* tab = equipStoreBtn.Get()) {
    if (equipShop) {
      tab->OnSelect(onEquip);
      bindTab(*tab, &SystemStoreUI::OpenEquipStore);
      tab->gameObject().SetActive(true);
    } else {
      tab->gameObject().SetActive(false);
    }
  }
  if (SelectToHorizontalMoveButton* tab = upgradeStoreBtn.Get()) {
    tab->OnSelect(!onEquip);
    bindTab(*tab, &SystemStoreUI::OpenUpgradeStore);
  }
  SetRedPoints();
}

void SystemStoreUI::SetRedPoints() {
  uibits::SetActive(upgradeStoreRedPoint, c_.upgradeStore && c_.upgradeStore->canUpgradeOneItem());
  uibits::SetActive(equipStoreRedPoint, c_.equipStore && c_.equipStore->HaveNewEquip());
}

void SystemStoreUI::ShowCoins(int caps) {
  uibits::SetText(coinText, "x" + std::to_string(caps));
  SetRedPoints();
}

void SystemStoreUI::OnShow(bool shutAnim) {
  CoinManager* coins = c_.coinMgr.Get();
  // The current total is painted first, since the subscription reports later changes; a missing
  // coin manager shows x0.
  ShowCoins(coins ? coins->getSumCoin() : 0);
  if (coins) coins_ = coins->onChangeSumCoinEvent.Subscribe([this](int caps) { ShowCoins(caps); });
  if (BaseUI* tab = currentUI.Get()) tab->Show(shutAnim);
}

// The subscription captures this directly, so it is dropped when the screen hides; OnShow makes a
// new one.
void SystemStoreUI::OnHide(bool) { coins_.Disconnect(); }

void SystemStoreUI::OpenEquipStore() {
  ChangeTo(equipStoreUI);
  // Opening the tab clears its badge even if the tab was already current; the next SetRedPoints
  // reads the store again and may light it.
  uibits::SetActive(equipStoreRedPoint, false);
}

void SystemStoreUI::OpenUpgradeStore() {
  ChangeTo(upgradeStoreUI);
  uibits::SetActive(upgradeStoreRedPoint, false);
}

// An empty target or the tab already open changes nothing and plays no click. currentUI must be
// replaced before SelectTabButtons, which reads it to decide which button slides out.
void SystemStoreUI::ChangeTo(const Handle<BaseUI>& target) {
  BaseUI* next = target.Get();
  if (!next || next == currentUI.Get()) return;
  if (BaseUI* current = currentUI.Get()) current->Hide(true);
  currentUI = target;
  next->Show(false);
  SelectTabButtons();
  Click();
}

void SystemStoreUI::SelectTabButtons() {
  bool onEquip = IsEquipTab(currentUI);
  if (SelectToHorizontalMoveButton* tab = upgradeStoreBtn.Get()) tab->OnSelect(!onEquip);
  if (SelectToHorizontalMoveButton* tab = equipStoreBtn.Get()) tab->OnSelect(onEquip);
}

}  // namespace hw
