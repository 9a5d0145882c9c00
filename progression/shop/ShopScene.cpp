#include "progression/shop/ShopScene.h"

#include "actors/child/ChildGameControl.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "run/level/LevelControl.h"

namespace hw {

namespace {
void SetActive(GameObject* g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void ShopExit::InitDP(Container& container) { SetLevel(HandleOf(container.TryResolve<LevelControl>())); }

void ShopExit::SetLevel(Handle<LevelControl> level) {
  subscriptions_.Clear();
  LevelControl* lc = level.Get();
  if (!lc) return;
  // The sign's object is inactive until the shop opens, so it cannot wait for Start.
  Handle<GameObject> self = gameObject().GetHandle();
  subscriptions_ += lc->onEnterShopEvent.Subscribe([self] { SetActive(self.Get(), true); });
  subscriptions_ += lc->onLeaveShopEvent.Subscribe([self] { SetActive(self.Get(), false); });
}

void GrandmaShopUI::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<ChildGameControl>()));
}

void GrandmaShopUI::SetCollaborators(Handle<LevelControl> level, Handle<ChildGameControl> child) {
  level_ = std::move(level);
  child_ = std::move(child);
  subscriptions_.Clear();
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

GameObject* GrandmaShopUI::Panel() { return panel ? panel.Get() : &gameObject(); }

bool GrandmaShopUI::shown() const {
  GameObject* p = panel ? panel.Get() : &gameObject();
  return p && p->activeInHierarchy();
}

void GrandmaShopUI::Start() {
  if (!bound_) {
    bound_ = true;
    if (Button* b = tvButton.Get()) {
      Handle<GrandmaShopUI> self = GetHandle<GrandmaShopUI>();
      b->onClick.AddListener([self] {
        GrandmaShopUI* ui = self.Get();
        LevelControl* lc = ui ? ui->level_.Get() : nullptr;
        // The TV button works only in the shop.
        if (!lc || !lc->inShop) return;
        ui->onTapTv.Raise();
      });
    }
  }
  LevelControl* lc = level_.Get();
  if (!lc || !lc->inShop) Close();
}

void GrandmaShopUI::Open() { SetActive(Panel(), true); }

void GrandmaShopUI::Close() {
  SetActive(Panel(), false);
  SetActive(apoRewardUI.Get(), false);
}

}  // namespace hw
