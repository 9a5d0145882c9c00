#pragma once
// Moves its object through a list of local positions, one step per point, from data: the
// object is placed on the first point when it starts, then a sequence of local moves runs
// through the rest. The sequence is bound to the object, so it dies with it, and it holds
// still while the object is inactive.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hw {

class Sequence;

class TweenPath : public Component {
 public:
  std::vector<Vec3> points;
  // Seconds per step between two points.
  float duration = 1;
  // -1 repeats for ever.
  int loops = -1;
  // Back along the path on every other loop instead of jumping to the first point.
  bool yoyo = false;
  // An easing curve name ("InOutSine"); the tween default when empty or unknown.
  std::string ease;

  // The running sequence once started (nullptr with fewer than two points).
  const std::shared_ptr<Sequence>& sequence() const { return sequence_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Sequence> sequence_;
};

}  // namespace hw
