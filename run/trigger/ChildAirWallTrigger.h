#pragma once
// An invisible wall for the child while he roams freely (MoveInRange): walking into it
// pushes him back the other way with an eased speed. It tells its kind but is not an
// ITrigger, so the father ignores it.
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class ChildAirWallTrigger : public Component {
 public:
  // Editor values.
  float startSpeed = -1;
  float endSpeed = -1;
  float duraction = 0.2f;
  Ease ease = Ease::InQuart;
  DirectEnum direct = DirectEnum::Right;

  TriggerTypeEnum triggerType() const { return TriggerTypeEnum::CHILD_AIR_WALL; }
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hw
