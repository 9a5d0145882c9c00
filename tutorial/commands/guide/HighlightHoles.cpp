/*
 * Reads, writes and animates the radius of a highlight hole, finding the hole anew by its target
 * on each access. The tween therefore keeps no pointer into the effect's item list, which may
 * change while it runs.
 */
#include "tutorial/commands/guide/HighlightHoles.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "tutorial/effect/DarkEffect.h"

namespace hw {

namespace {
// Null when the effect or target is gone or no hole follows the target; with duplicates the first
// match wins.
DarkEffect::Item* HoleOf(const Handle<DarkEffect>& effect, const Handle<GameObject>& target) {
  DarkEffect* e = effect.Get();
  GameObject* t = target.Get();
  if (!e || !t) return nullptr;
  for (auto& item : e->_items)
    if (item.target.Get() == t) return &item;
  return nullptr;
}
}  // namespace

// Does nothing when the hole no longer exists.
void SetHoleRadius(const Handle<DarkEffect>& effect, const Handle<GameObject>& target, int radius) {
  if (DarkEffect::Item* hole = HoleOf(effect, target)) hole->radius = radius;
}

int HoleRadius(const Handle<DarkEffect>& effect, const Handle<GameObject>& target) {
  DarkEffect::Item* hole = HoleOf(effect, target);
  return hole ? hole->radius : 0;
}

std::shared_ptr<Tween> TweenHoleRadius(Engine& engine, const Handle<DarkEffect>& effect,
                                       const Handle<GameObject>& target, int radius, float seconds) {
  auto tween = Tweens::To(
      engine, [effect, target] { return static_cast<float>(HoleRadius(effect, target)); },
      [effect, target](const float& r) { SetHoleRadius(effect, target, static_cast<int>(std::lround(r))); },
      static_cast<float>(radius), seconds);
  tween->SetTarget(effect);
  return tween;
}

}  // namespace hw
