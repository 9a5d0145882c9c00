/*
 * Shows the exit sign and the shop overlay when the level reports that the child enters the shop,
 * and hides them when he leaves. Both subscribe as soon as their collaborators are set, and
 * setting them again replaces the earlier subscriptions. The overlay also hands its reward popup
 * to the screen controller and passes taps on its TV button to the child's controller.
 */
#include "progression/shop/ShopScene.h"

#include "actors/child/ChildGameControl.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "progression/shop/ShopLookup.h"
#include "run/level/LevelControl.h"
#include "run/ui/CommonRewardUI.h"
#include "run/ui/UIControl.h"

namespace hw {

namespace {
void SetActive(GameObject* g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void ShopExit::InitDP(Container& container) { SetLevel(HandleOf(container.TryResolve<LevelControl>())); }

void ShopExit::SetLevel(Handle<LevelControl> level) {
  // Cleared before the null check: a new level must not add to the old subscriptions, and no level
  // at all must leave none behind.
  subscriptions_.Clear();
  LevelControl* lc = level.Get();
  if (!lc) return;
  // The sign's object is inactive until the shop opens, so it cannot wait for Start.
  Handle<GameObject> self = gameObject().GetHandle();
  subscriptions_ += lc->onEnterShopEvent.Subscribe([self] { SetActive(self.Get(), true); });
  subscriptions_ += lc->onLeaveShopEvent.Subscribe([self] { SetActive(self.Get(), false); });
}

void GrandmaShopUI::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<ChildGameControl>()),
                   HandleOf(container.TryResolve<UIControl>()));
}

void GrandmaShopUI::SetCollaborators(Handle<LevelControl> level, Handle<ChildGameControl> child,
                                     Handle<UIControl> uiCtl) {
  level_ = std::move(level);
  child_ = std::move(child);
  if (UIControl* ui = uiCtl.Get()) {
    ui->apoRewardUI = apoRewardUI;
    // An overlay that is already registered keeps its place, while the popup above is replaced
    // each time.
    if (!ui->grandmaShopUI) ui->grandmaShopUI = GetHandle<BaseUI>();
  }
  subscriptions_.Clear();
  // The overlay is inactive until the shop opens, so it cannot wait for Start.
  if (LevelControl* lc = level_.Get()) {
    Handle<GrandmaShopUI> self = GetHandle<GrandmaShopUI>();
    subscriptions_ += lc->onEnterShopEvent.Subscribe([self] {
      if (GrandmaShopUI* ui = self.Get()) ui->Open();
    });
    subscriptions_ += lc->onLeaveShopEvent.Subscribe([self] {
      if (GrandmaShopUI* ui = self.Get()) ui->Close();
    });
  }
}

bool GrandmaShopUI::shown() const { return gameObject().activeInHierarchy(); }

void GrandmaShopUI::Start() {
  BaseUI::Start();
  LevelControl* lc = level_.Get();
  // Start may come only after the overlay has been opened for the first time, as it is inactive
  // until then. Hiding it without this test would close it just as the child enters.
  if (!lc || !lc->inShop) Hide(true);
}

void GrandmaShopUI::OnCreated() {
  if (Button* b = tvButton.Get())
    b->onClick.AddListener([self = GetHandle<GrandmaShopUI>()] {
      if (GrandmaShopUI* ui = self.Get()) ui->OnTapTv();
    });
}

void GrandmaShopUI::OnTapTv() {
  LevelControl* lc = level_.Get();
  if (!lc || !lc->inShop) return;
  // Looked up again at the tap, since injection may have given no controller.
  child_ = FindChildControl(engine(), child_);
  if (ChildGameControl* child = child_.Get()) child->WatchTVADByTapScreen();
}

void GrandmaShopUI::OnHide(bool) {
  if (CommonRewardUI* popup = apoRewardUI.Get()) popup->gameObject().SetActive(false);
}

}  // namespace hw
