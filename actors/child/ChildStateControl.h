#pragma once
// The child's animator bridge: turns the controller's requests into animator parameters and
// relays the clip events of the child's clips back as events. Lives next to the Animator,
// since clip events call handlers on the animator's own object.
#include "actors/child/ChildAnimatorParam.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class ChildStateControl : public Component {
 public:
  static constexpr const char* kBaseLayer = "Base Layer";
  static constexpr const char* kBoomState = "Boom";

  // Editor value; the animator of the same object when not set.
  Handle<Animator> animator;
  int baseLayerIndex = -1;

  // The child becomes operable (true) or locked (false).
  Event<bool> onChangeOperateStateEvent;
  // The kick reaches its hit frame.
  Event<> onHitEnemyEvent;
  // A spit catch began.
  Event<> onCreatePocket;
  // The bomb clip reaches its blast frame (always true).
  Event<bool> onBoomBeginEvent;

  ChildStateControl();

  bool hasCatch() const { return hasCatch_; }
  // The bomb clip is playing or being blended in.
  bool InBoomClip() const;

  void Attack();
  void RangeAttack();
  void Attack3();
  void Attack4();
  void Help();
  void Catch();
  void EndCatch();
  // A revive leaves a running catch through its end clip and unlocks the child.
  void LeaveCatchForRevive();
  void Skill2();
  void Hit();
  void EndHit();
  void KickBigCar();
  void EnterBigCarModule();
  void ExitBigCarModuleByResult(bool victory);
  void Sprint();
  void EndSprint();
  void CelebrateWin();
  void AddSpeed();
  void ReduceSpeed();
  void SetMoveDirection(int direction, float speed);
  void ResetAnimationState();

  // Clip events.
  void OnMoventEvent();
  void OnNotMoveEvent();
  void OnHit();
  void Skill();

 protected:
  void Start() override;

 private:
  Animator* Anim();
  void Trigger(ChildAnimatorParam p);
  void Reset(ChildAnimatorParam p);
  void SetFlag(ChildAnimatorParam p, bool value);

  bool hasCatch_ = false;
};

}  // namespace hw
