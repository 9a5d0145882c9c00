#pragma once
// A debugging aid: a translucent marker showing a hit box, taken from its pool and given
// back 3 s after its last arming. Re-arming a marker that is out restarts the 3 s; giving
// back a marker already in the pool does nothing (one object twice in the pool would be
// handed out twice).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/di/MemoryPool.h"

namespace hw {

class HitboxDebug : public Component {
 public:
  static constexpr float kShowSeconds = 3.0f;
  class Pool;

  HitboxDebug();

  std::weak_ptr<Pool> pool;

  void InitDP(Container& container) override;
  void Init(std::shared_ptr<Pool> markerPool) { pool = std::move(markerPool); }
  void Reset(Rect rect);
  void ActivateHitbox(Rect rect);
  void Recyles();

  bool isOut() const { return out_; }

  // Called by the memory pool.
  void OnSpawned(Rect rect);
  void OnDespawned();

 private:
  bool out_ = false;
};

// The markers of a level, re-initialised with a rectangle at each spawn.
class HitboxDebug::Pool : public MemoryPool<HitboxDebug, Rect> {
 public:
  using MemoryPool::MemoryPool;

  static void Reinitialize(Rect rect, HitboxDebug& marker);
  static void OnDespawned(HitboxDebug& marker);
};

}  // namespace hw
