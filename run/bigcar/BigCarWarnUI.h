#pragma once
// The warning arrow before a big car arrives: shown on the side it comes from once the game
// clock is within the tuning record's warning time of it, hidden when a later car takes its
// place or none is planned.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/types/GameTypes.h"
#include "run/event/OccurCarEvent.h"

namespace hw {

class GameEventMgr;

class BigCarWarnUI : public Component {
 public:
  Handle<GameObject> leftNode;
  Handle<GameObject> rightNode;
  bool hasShowWarn = false;

  void InitDP(Container& container) override;
  void SetEventMgr(Handle<GameEventMgr> events) { events_ = std::move(events); }

  // One frame's decision for the next planned big car (none when none is planned).
  void Step(const std::optional<OccurCarEvent>& next, double now, float warnTime);
  void OnShow(VectorEvent side);
  void OnHide();

 protected:
  void Update() override;

 private:
  Handle<GameEventMgr> events_;
};

}  // namespace hw
