#pragma once
// The child's contract: what the big-car battle, the level triggers, the tutorial and the
// HUD use of his controller.
#include "actors/child/ChildTypes.h"
#include "actors/entity/IMoveable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/types/GameTypes.h"
#include "run/hud/IChildSupportEvents.h"
#include "run/trigger/IPlayerInteractTriggerListener.h"

namespace hw {

class IBigCarBattleMgr;

class IChildGameControl : public IMoveable, public IPlayerInteractTriggerListener, public IChildSupportEvents {
 public:
  virtual SprintStateEnum sprintStateEnum() const = 0;
  virtual void SetSprintStateEnum(SprintStateEnum value) = 0;
  virtual Event<>& onPickDadOnCartEvent() = 0;
  virtual void EnterKickBigCarMode() = 0;
  virtual void SetBigCarBattleMgr(Handle<IBigCarBattleMgr> mgr) = 0;
  virtual void SetBigCarConfrontVigour(float vigour, float coordX) = 0;
  // Forces the walking direction (None releases it) and raises onChangeFoceMoveEvent.
  virtual void SetMoveDirect(DirectEnum direct) = 0;
};

}  // namespace hw
