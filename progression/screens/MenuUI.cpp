/*
 * Runs a sliding menu whose buttons open other screens through UIControl, and keeps the buttons'
 * badges in step with the stores behind them. OnCreated binds the clicks and subscribes to the
 * stores, so the collaborators must be set before it runs. A store event recomputes one badge from
 * its HasNews query and then the arrow's. Opening the menu refreshes all the badges, which also
 * picks up news that came without an event. The unlocked functions decide which buttons are
 * visible and which news reaches the arrow.
 */
#include "progression/screens/MenuUI.h"

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/IAchievementMgr.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/INotifyMgr.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "progression/progress/GameProgressMgr.h"
#include "run/coin/CoinManager.h"
#include "run/ui/UIControl.h"

namespace hw {
namespace {
using F = GameProgressFunctionEnum;
// Gives null when the button is gone or has no such child, so SetBadge also copes with a button
// that carries no badge.
GameObject* RedPointOf(const Handle<Button>& b) {
  Button* button = b.Get();
  if (!button) return nullptr;
  Transform* t = button->transform().Find("RedPoint");
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

void MenuUI::InitDP(Container& container) {
  SetCollaborators({container.TryResolve<IUpgradeStore>(), HandleOf(container.TryResolve<UIControl>()),
                    container.TryResolve<IDirectoryMgr>(), container.TryResolve<IAchievementMgr>(),
                    container.TryResolve<IRepository>(), container.TryResolve<IEquipStore>(),
                    HandleOf(container.TryResolve<CoinManager>()), container.TryResolve<INotifyMgr>(),
                    container.TryResolve<GameProgressMgr>()});
}

void MenuUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

void MenuUI::Awake() {
  RegisterHandler("OpenMenu", [this] { OpenMenu(); });
  RegisterHandler("CloseMeunu", [this] { CloseMeunu(); });
}

void MenuUI::OnCreated() {
  // The click listeners hold a handle and look it up at each click, so a click that arrives after
  // the menu is gone does nothing.
  Handle<MenuUI> self = GetHandle<MenuUI>();
  auto bind = [self](const Handle<Button>& b, void (MenuUI::*fn)()) {
    if (Button* button = b.Get())
      button->onClick.AddListener([self, fn] {
        if (MenuUI* m = self.Get()) (m->*fn)();
      });
  };
  bind(arrowBtn, &MenuUI::OnClickArrowBtn);
  bind(shopBtn, &MenuUI::OnClickShopBtn);
  bind(achievementBtn, &MenuUI::OnClickAchievementBtnBtn);
  bind(bagBtn, &MenuUI::OnClickBagBtn);
  bind(settingBtn, &MenuUI::OnClickSettingBtn);
  bind(directoryBtn, &MenuUI::OnClickDirectoryBtn);
  bind(notifyBtn, &MenuUI::OnClickNotifyBtn);

  RefreshArrowBadge();
  if (auto* rect = gameObject().GetComponent<RectTransform>()) menuUI = rect->GetHandle<RectTransform>();

  // The callbacks below capture a bare this. Their connections live in links_, which OnDestroy
  // clears so that no event reaches a destroyed menu.
  if (c_.repository) {
    links_.push_back(c_.repository->onNewRepositoryEvent.Subscribe([this] { RefreshBagBadge(); }));
    links_.push_back(c_.repository->OnCheckNewItems.Subscribe([this] { RefreshBagBadge(); }));
  }
  if (c_.directoryMgr)
    links_.push_back(c_.directoryMgr->OnDirectoryNeedRefresh.Subscribe([this] { RefreshDirectoryBadge(); }));
  if (c_.achievementMgr)
    links_.push_back(c_.achievementMgr->OnGetAchievementReward.Subscribe([this] { RefreshAchievementBadge(); }));
  // The shop badge covers both upgrades and equipment, so purchases of either kind and changes of
  // the coin sum all recompute it.
  if (c_.upgradeStore) links_.push_back(c_.upgradeStore->OnBuyUpgrade.Subscribe([this] { RefreshShopBadge(); }));
  if (c_.equipStore) links_.push_back(c_.equipStore->OnBuyEquip.Subscribe([this] { RefreshShopBadge(); }));
  if (CoinManager* coins = c_.coinMgr.Get())
    links_.push_back(coins->onChangeSumCoinEvent.Subscribe([this](int) { RefreshShopBadge(); }));

  RefreshButtonVisibility();
  if (c_.progressMgr)
    links_.push_back(c_.progressMgr->onUnlcokFunctionEvent.Subscribe(
        [this](GameProgressFunctionEnum) { RefreshButtonVisibility(); }));
  RefreshButtonVisibility();
}

void MenuUI::OnDestroy() {
  BaseUI::OnDestroy();
  links_.clear();
  // A running slide would otherwise go on moving the rect of a menu that is being torn down.
  if (slide_) slide_->Kill();
}

// Takes an int so that the header needs no definition of the enum. Without a progress manager
// nothing counts as unlocked, which hides the function buttons and keeps their news from the
// arrow.
bool MenuUI::Unlocked(int function) const {
  return c_.progressMgr && c_.progressMgr->unlockFunctionSet().count(static_cast<F>(function)) > 0;
}

// Each half needs its own unlock: with Plane unlocked and EquipShop locked, only canUpgradeOneItem
// can light the badge and new equipment is ignored.
bool MenuUI::ShopHasNews() const {
  return (Unlocked(static_cast<int>(F::Plane)) && c_.upgradeStore && c_.upgradeStore->canUpgradeOneItem()) ||
         (Unlocked(static_cast<int>(F::EquipShop)) && c_.equipStore && c_.equipStore->HaveNewEquip());
}
bool MenuUI::BagHasNews() const { return c_.repository && c_.repository->HaveNewItem(); }
bool MenuUI::AchievementHasNews() const { return c_.achievementMgr && c_.achievementMgr->CheckNewAchievement(); }
bool MenuUI::DirectoryHasNews() const { return c_.directoryMgr && c_.directoryMgr->checkNewDirectory(); }
bool MenuUI::NotifyHasNews() const { return c_.notifyMgr && c_.notifyMgr->hasNewMail(); }

// An open menu shows the buttons' own badges, so the arrow needs none. Notice mail is not part of
// this sum.
bool MenuUI::ArrowHasNews() const {
  if (isOpen) return false;
  return ShopHasNews() || (Unlocked(static_cast<int>(F::Bag)) && BagHasNews()) ||
         (Unlocked(static_cast<int>(F::Achievement)) && AchievementHasNews()) ||
         (Unlocked(static_cast<int>(F::Directory)) && DirectoryHasNews());
}

void MenuUI::SetBadge(const Handle<Button>& button, bool shown) {
  GameObject* dot = RedPointOf(button);
  if (dot) {
    dot->SetActive(false);
    // Reactivated, so its animation starts again.
    if (shown) dot->SetActive(true);
  }
  if (shown && !isOpen)
    if (GameObject* arrow = arrowRedPoint.Get()) arrow->SetActive(true);
  // Needed when a badge is cleared too: on a closed menu the arrow goes dark only once no unlocked
  // function has news left.
  RefreshArrowBadge();
}

void MenuUI::RefreshArrowBadge() {
  if (GameObject* arrow = arrowRedPoint.Get()) arrow->SetActive(ArrowHasNews());
}

void MenuUI::RefreshShopBadge() { SetBadge(shopBtn, ShopHasNews()); }
void MenuUI::RefreshBagBadge() { SetBadge(bagBtn, BagHasNews()); }
void MenuUI::RefreshAchievementBadge() { SetBadge(achievementBtn, AchievementHasNews()); }
void MenuUI::RefreshDirectoryBadge() { SetBadge(directoryBtn, DirectoryHasNews()); }
void MenuUI::RefreshNotifyBadge() { SetBadge(notifyBtn, NotifyHasNews()); }

void MenuUI::RefreshAllBadges() {
  RefreshShopBadge();
  RefreshBagBadge();
  RefreshAchievementBadge();
  RefreshDirectoryBadge();
  RefreshNotifyBadge();
}

// The shop button appears as soon as either of its two functions is unlocked; settings and notice
// do not depend on progress.
void MenuUI::RefreshButtonVisibility() {
  auto show = [](const Handle<Button>& b, bool on) {
    if (Button* button = b.Get()) button->gameObject().SetActive(on);
  };
  show(achievementBtn, Unlocked(static_cast<int>(F::Achievement)));
  show(bagBtn, Unlocked(static_cast<int>(F::Bag)));
  show(directoryBtn, Unlocked(static_cast<int>(F::Directory)));
  show(shopBtn, Unlocked(static_cast<int>(F::EquipShop)) || Unlocked(static_cast<int>(F::Plane)));
  show(settingBtn, true);
  show(notifyBtn, true);
}

void MenuUI::SlideTo(float x) {
  // A tap during a slide stops it and slides from where the menu stands.
  if (slide_) slide_->Kill();
  // Emptied as well, so that slide_ does not keep the killed tween when menuUI is gone and no new
  // one is made.
  slide_.reset();
  if (RectTransform* rect = menuUI.Get()) slide_ = UiTweens::AnchorPosX(*rect, x, kSlideSeconds);
}

void MenuUI::OnClickArrowBtn() {
  Click();
  if (isOpen) {
    // With the default positions the rect moves from -144 to 75. isOpen flips at once, not at the
    // end of the slide, so a second tap reverses the move.
    SlideTo(closePosX);
    if (GameObject* img = arrowImg.Get()) img->transform().SetLocalScale({1, 1, 1});
    isOpen = false;
  } else {
    RefreshAllBadges();
    SlideTo(openPosX);
    if (GameObject* img = arrowImg.Get()) img->transform().SetLocalScale({-1, 1, 1});
    isOpen = true;
  }
  // Has to follow the change of isOpen, which ArrowHasNews reads: opening clears the arrow's
  // badge, and closing brings it back if news remains.
  RefreshArrowBadge();
}

// Goes through the arrow's toggle, click sound included; the isOpen check makes a repeated call do
// nothing.
void MenuUI::OpenMenu() {
  if (!isOpen) OnClickArrowBtn();
}

void MenuUI::CloseMeunu() {
  if (isOpen) OnClickArrowBtn();
}

void MenuUI::Click() {
  if (UIControl* ui = c_.uiCtl.Get()) ui->playClickBtnCommonAudio();
}

void MenuUI::OnClickShopBtn() {
  Click();
  if (UIControl* ui = c_.uiCtl.Get()) ui->OpenStoreUI();
}

void MenuUI::OnClickAchievementBtnBtn() {
  Click();
  if (UIControl* ui = c_.uiCtl.Get()) ui->OpenAchievementUI();
}

void MenuUI::OnClickBagBtn() {
  Click();
  if (UIControl* ui = c_.uiCtl.Get()) ui->OpenRepositoryUI();
}

void MenuUI::OnClickSettingBtn() {
  Click();
  if (UIControl* ui = c_.uiCtl.Get()) ui->OpenSettingUI();
}

void MenuUI::OnClickDirectoryBtn() {
  Click();
  if (UIControl* ui = c_.uiCtl.Get()) ui->OpenDirectoryUI();
}

void MenuUI::OnClickNotifyBtn() {
  Click();
  if (UIControl* ui = c_.uiCtl.Get()) ui->OpenNotifyUI();
  // Called before the check below, so the badge goes out only if the manager then reports no new
  // mail.
  if (c_.notifyMgr) c_.notifyMgr->readMail();
  if (!NotifyHasNews()) SetBadge(notifyBtn, false);
}

}  // namespace hw
