#pragma once
// Runs the free tweens of one engine in Phase::Tween. Tweens made before that phase run
// in the same frame; tweens made by tween callbacks start in the next frame.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace hw {

class Engine;

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The engine's manager, made and hooked into the frame on first use.
  static TweenManager& Of(Engine& engine);

  void Add(std::shared_ptr<Tween> tween);
  // One frame: game-clock tweens take dt, real-time tweens unscaledDt.
  void Update(float dt, float unscaledDt);

  // Tweens bound to target (see Tween::SetTarget); returns how many.
  int Kill(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  std::size_t ActiveCount() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> added_;
  bool updating_ = false;
  ScopedConnection system_;
};

}  // namespace hw
