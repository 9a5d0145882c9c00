/*
 * Holds the free tweens of an engine and advances them once per Phase::Tween. Of creates the
 * manager as an engine service on first use, Add shares ownership of a tween, and Update advances
 * the list, then drops tweens that ended or gained a parent. Tweens added during an update wait in
 * added_, so the kill and count methods look through both lists.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace hw {

TweenManager::TweenManager(Engine& engine) {
  system_ = engine.AddSystem(Phase::Tween,
                             [this, &engine] { Update(engine.time().deltaTime(), engine.time().unscaledDeltaTime()); });
}

TweenManager& TweenManager::Of(Engine& engine) {
  if (auto* m = engine.GetService<TweenManager>()) return *m;
  auto m = std::make_shared<TweenManager>(engine);
  engine.SetService<TweenManager>(m);
  return *m;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (!tween) return;
  (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update(float dt, float unscaledDt) {
  updating_ = true;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (!t->IsPlaying() || t->IsNested()) continue;
    if (!t->TargetAlive()) {
      t->Kill();
      continue;
    }
    t->Advance(t->unscaled() ? unscaledDt : dt);
  }
  updating_ = false;
  // Erasing waits until the loop is over so that its indices stay valid. Paused tweens are still
  // active and stay in the list.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  for (auto* list : {&tweens_, &added_}) {
    // A callback run by Kill may add tweens and reallocate the list, so the walk uses a copy,
    // which also keeps each tween alive.
    auto copy = *list;
    for (auto& t : copy)
      if (t->IsActive() && !t->IsNested() && t->target() == target) {
        t->Kill(complete);
        ++n;
      }
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  for (auto* list : {&tweens_, &added_}) {
    auto copy = *list;
    for (auto& t : copy)
      if (t->IsActive() && !t->IsNested()) {
        t->Kill(complete);
        ++n;
      }
  }
  return n;
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t n = 0;
  for (auto* list : {&tweens_, &added_})
    for (auto& t : *list) n += (t->IsActive() && !t->IsNested()) ? 1 : 0;
  return n;
}

}  // namespace hw
