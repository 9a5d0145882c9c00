/*
 * Turns action calls into animator triggers and flags, and tells listeners when the child is
 * locked or operable. Sprint and Catch raise the lock themselves and their end calls raise the
 * unlock, while the attacks set a trigger and raise nothing. Clip events come in through the
 * handlers registered in the constructor and are passed on without checks. hasCatch_ pairs Catch
 * with EndCatch, so a catch locks and unlocks once however often either is called.
 */
#include "actors/child/ChildStateControl.h"

#include "engine/core/GameObject.h"

namespace hw {

// Clip events find their handler by these strings, so a name must stay spelled exactly as the
// clips have it, even if the method is renamed.
ChildStateControl::ChildStateControl() {
  RegisterHandler("OnMoventEvent", std::function<void()>([this] { OnMoventEvent(); }));
  RegisterHandler("OnNotMoveEvent", std::function<void()>([this] { OnNotMoveEvent(); }));
  RegisterHandler("OnHit", std::function<void()>([this] { OnHit(); }));
  RegisterHandler("Skill", std::function<void()>([this] { Skill(); }));
}

void ChildStateControl::Start() {
  hasCatch_ = false;
  if (Animator* a = Anim()) baseLayerIndex = a->GetLayerIndex(kBaseLayer);
}

// Looks the animator up on each call and may return null; Trigger, Reset and SetFlag then do
// nothing.
Animator* ChildStateControl::Anim() {
  if (Animator* a = animator.Get()) return a;
  return GetComponent<Animator>();
}

void ChildStateControl::Trigger(ChildAnimatorParam p) {
  if (Animator* a = Anim()) a->SetTrigger(EnumName(p));
}

void ChildStateControl::Reset(ChildAnimatorParam p) {
  if (Animator* a = Anim()) a->ResetTrigger(EnumName(p));
}

void ChildStateControl::SetFlag(ChildAnimatorParam p, bool value) {
  if (Animator* a = Anim()) a->SetBool(EnumName(p), value);
}

// Checks the current state and, during a blend, the next one. Blending from another state into
// Boom is true through the second test; blending out of it is still true through the first. Before
// Start has found the layer, baseLayerIndex is -1 and layer 0 is used.
bool ChildStateControl::InBoomClip() const {
  Animator* a = animator.Get();
  if (!a) a = GetComponent<Animator>();
  if (!a) return false;
  int layer = baseLayerIndex >= 0 ? baseLayerIndex : 0;
  if (a->GetCurrentAnimatorStateInfo(layer).IsName(kBoomState)) return true;
  return a->IsInTransition(layer) && a->GetNextAnimatorStateInfo(layer).IsName(kBoomState);
}

void ChildStateControl::Attack() { Trigger(ChildAnimatorParam::Attack); }
void ChildStateControl::RangeAttack() { Trigger(ChildAnimatorParam::Attack2); }
void ChildStateControl::Attack3() { Trigger(ChildAnimatorParam::Attack3); }
void ChildStateControl::Attack4() { Trigger(ChildAnimatorParam::Attack4); }

void ChildStateControl::Help() {
  Trigger(ChildAnimatorParam::Help);
  Trigger(ChildAnimatorParam::HelpFinished);
}

void ChildStateControl::Catch() {
  if (hasCatch_) return;
  // Set before the events are raised, so a listener that calls Catch again returns at once.
  hasCatch_ = true;
  // Locked once here; the looping catch clip carries no lock event of its own.
  onChangeOperateStateEvent.Raise(false);
  // An EndCatch trigger left over from before could end the new catch as soon as it starts.
  Reset(ChildAnimatorParam::EndCatch);
  Trigger(ChildAnimatorParam::Catch);
  onCreatePocket.Raise();
}

// Without a running catch nothing is raised, so a stray call cannot undo a lock set by something
// else, such as Sprint.
void ChildStateControl::EndCatch() {
  if (!hasCatch_) return;
  hasCatch_ = false;
  onChangeOperateStateEvent.Raise(true);
  Trigger(ChildAnimatorParam::EndCatch);
}

void ChildStateControl::LeaveCatchForRevive() {
  // The spit the catch waited for ended with the run; without this the child stays locked.
  if (hasCatch_) EndCatch();
}

void ChildStateControl::Skill2() { Trigger(ChildAnimatorParam::Skill2); }
void ChildStateControl::Hit() { Trigger(ChildAnimatorParam::Hit); }
void ChildStateControl::EndHit() { Trigger(ChildAnimatorParam::EndHit); }
void ChildStateControl::KickBigCar() { Trigger(ChildAnimatorParam::KickBigCarTrigger); }
void ChildStateControl::EnterBigCarModule() { SetFlag(ChildAnimatorParam::BigCarStatus, true); }

void ChildStateControl::ExitBigCarModuleByResult(bool victory) {
  SetFlag(ChildAnimatorParam::BigCarStatus, false);
  if (victory) {
    Trigger(ChildAnimatorParam::EndSprint);
    onChangeOperateStateEvent.Raise(true);
    return;
  }
  // A lost fight stays locked until a clip makes the child operable again.
  Trigger(ChildAnimatorParam::Hit);
  SetFlag(ChildAnimatorParam::BigCarStatus, false);
}

void ChildStateControl::Sprint() {
  Trigger(ChildAnimatorParam::Sprint);
  onChangeOperateStateEvent.Raise(false);
}

void ChildStateControl::EndSprint() {
  Trigger(ChildAnimatorParam::EndSprint);
  onChangeOperateStateEvent.Raise(true);
}

void ChildStateControl::CelebrateWin() { Trigger(ChildAnimatorParam::Win); }
void ChildStateControl::AddSpeed() { SetFlag(ChildAnimatorParam::AddSpeed, true); }
void ChildStateControl::ReduceSpeed() { SetFlag(ChildAnimatorParam::AddSpeed, false); }

void ChildStateControl::SetMoveDirection(int direction, float speed) {
  if (Animator* a = Anim()) {
    a->SetInteger(EnumName(ChildAnimatorParam::MoveDirection), direction);
    a->SetFloat(EnumName(ChildAnimatorParam::MoveSpeed), speed);
  }
}

// Drops a running catch without raising the unlock, and a later EndCatch or LeaveCatchForRevive
// then does nothing, so the caller has to see to the operable state. BigCarStatus, AddSpeed and
// the movement values keep their settings.
void ChildStateControl::ResetAnimationState() {
  hasCatch_ = false;
  for (auto p : {ChildAnimatorParam::EndCatch, ChildAnimatorParam::Help, ChildAnimatorParam::HelpFinished,
                 ChildAnimatorParam::Attack, ChildAnimatorParam::Attack2, ChildAnimatorParam::Attack3,
                 ChildAnimatorParam::Attack4, ChildAnimatorParam::Skill2, ChildAnimatorParam::Catch,
                 ChildAnimatorParam::EndHit, ChildAnimatorParam::Sprint, ChildAnimatorParam::EndSprint})
    Reset(p);
}

void ChildStateControl::OnMoventEvent() { onChangeOperateStateEvent.Raise(true); }
void ChildStateControl::OnNotMoveEvent() { onChangeOperateStateEvent.Raise(false); }
void ChildStateControl::OnHit() { onHitEnemyEvent.Raise(); }
void ChildStateControl::Skill() { onBoomBeginEvent.Raise(true); }

}  // namespace hw
