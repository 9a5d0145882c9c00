#include "progression/shop/Goods.h"

#include <atomic>
#include <cstdio>
#include <random>

#include "actors/child/ChildGameControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "progression/shop/ShopLookup.h"
#include "progression/widgets/ImageOutlineEffect.h"
#include "run/level/LevelControl.h"

namespace hw {

namespace {
// Unique for the life of the process: a random start and a counter. Kept off the engine's
// seeded random, so a seeded run's road does not change with the goods on the shelves.
std::string FreshId() {
  static const unsigned start = std::random_device{}();
  static std::atomic<unsigned> counter{0};
  char buf[24];
  std::snprintf(buf, sizeof buf, "%08x-%08x", start, counter.fetch_add(1));
  return buf;
}
}  // namespace

void Goods::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<ChildGameControl>()), HandleOf(container.TryResolve<LevelControl>()));
}

void Goods::SetCollaborators(Handle<ChildGameControl> child, Handle<LevelControl> level) {
  child_ = std::move(child);
  level_ = std::move(level);
}

void Goods::Awake() {
  // Made at once: the shop hands the id to the child before this goods' first frame.
  if (id.empty()) id = FreshId();
  if (!effect)
    if (auto* e = gameObject().GetComponent<ImageOutlineEffect>()) effect = e->GetHandle<ImageOutlineEffect>();
  // The outline shows only while the child stands here.
  if (auto* e = effect.Get()) e->SetEnabled(false);
}

void Goods::Start() {
  if (started_) return;
  started_ = true;
  originPosition = transform().localPosition();
  originScale = transform().localScale();
  child_ = FindChildControl(engine(), child_);
  if (ChildGameControl* child = child_.Get()) {
    Handle<Goods> self = GetHandle<Goods>();
    subscriptions_ += child->OnTouchGoods.Subscribe([self](std::string goodsId) {
      if (Goods* g = self.Get()) g->OnTouch(goodsId);
    });
    subscriptions_ += child->OnExitGoods.Subscribe([self](std::string goodsId) {
      if (Goods* g = self.Get()) g->OnExit(goodsId);
    });
  }
}

bool Goods::InShop() const {
  LevelControl* level = level_.Get();
  return level && level->inShop;
}

void Goods::KillTweens() {
  if (auto m = std::move(move_)) m->Kill();
  if (auto s = std::move(scale_)) s->Kill();
}

void Goods::Show(GameObject* g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}

void Goods::OnTouch(const std::string& goodsId) {
  if (goodsId != id || goodsShowState != GoodsShowState::Normal || !InShop()) return;
  goodsShowState = GoodsShowState::Up;
  // Aimed from the resting place, so a re-touch mid-tween never grows it further.
  KillTweens();
  Vec3 up = originPosition;
  up.y += kLift;
  move_ = Tweens::LocalMove(transform(), up, kSeconds);
  scale_ = Tweens::Scale(transform(), Vec3{originScale.x * kGrow, originScale.y * kGrow, 1}, kSeconds);
  Show(priceTag.Get(), true);
  if (auto* e = effect.Get()) e->SetEnabled(true);
}

void Goods::OnExit(const std::string& goodsId) {
  if (goodsId != id || goodsShowState != GoodsShowState::Up || !InShop()) return;
  goodsShowState = GoodsShowState::Normal;
  KillTweens();
  move_ = Tweens::LocalMove(transform(), originPosition, kSeconds);
  scale_ = Tweens::Scale(transform(), originScale, kSeconds);
  Show(priceTag.Get(), false);
  if (auto* e = effect.Get()) e->SetEnabled(false);
}

}  // namespace hw
