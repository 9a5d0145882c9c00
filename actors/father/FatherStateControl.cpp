/*
 * Translates the controller's requests into animator parameters and the animator's named callbacks
 * into events. Two sources describe the current action: the state the animator reports and the
 * stored _actionEnum, and Run on the animator wins. StartDrop and StartSpit set the stored action,
 * and the support checks require it together with a window flag. The handlers registered in the
 * constructor open or close these windows and tell the controller when to move, fall, create the
 * puke or end the run.
 */
#include "actors/father/FatherStateControl.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hw {

namespace {
std::string_view Name(FatherAnimatorParamEnum p) { return EnumName(p); }
constexpr std::string_view kRunState = EnumName(FatherActionNameEnum::Run);
}  // namespace

FatherStateControl::FatherStateControl() {
  RegisterHandler("Dropping", [this] {
    // Set before the event, so a listener asking canSupportDrop during a fake fall already gets
    // false.
    dropping_ = true;
    onStartDropEvent.Raise(fakeDrop);
    SetBool(FatherAnimatorParamEnum::Dropping, true);
  });
  RegisterHandler("setCanSupportDrop", [this] { _canSupportDrop = true; });
  RegisterHandler("NotSupperDropEvent", [this] {
    _canSupportDrop = false;
    onEndDropEvent.Raise();
  });
  RegisterHandler("OnAttackEvent", [this] { onAttackPlayerEvent.Raise(dropDirection); });
  RegisterHandler("OnCreatePukeEvent", [this] { onCreatePukeEvent.Raise(true); });
  RegisterHandler("OnNotSupperSpitEvent", [this] { _canSuportSpit = false; });
  RegisterHandler("OnEndSpitEvent", [this] {
    onCreatePukeEvent.Raise(false);
    onEndSpitEvent.Raise();
  });
  RegisterHandler("OnMoventEvent", [this] { onMoveChanageEvent.Raise(true); });
  RegisterHandler("OnNotMoveEvent", [this] { onMoveChanageEvent.Raise(false); });
  RegisterHandler("OnDeathEvent", [this] {
    SetBool(FatherAnimatorParamEnum::Death, true);
    onDeathEvent.Raise();
  });
}

void FatherStateControl::Awake() {
  if (!animator) {
    if (auto* a = GetComponent<Animator>()) animator = a->GetHandle<Animator>();
  }
}

void FatherStateControl::Start() {
  BaseLayer();
  _canSupportDrop = false;
  _canSuportSpit = false;
}

Animator* FatherStateControl::Anim() const { return animator.Get(); }

int FatherStateControl::BaseLayer() const {
  // A negative index is looked up again at each call, so an animator that arrives late still
  // works. A found index is kept.
  if (baseLayerIndex < 0)
    if (Animator* a = Anim()) baseLayerIndex = a->GetLayerIndex(kBaseLayer);
  return baseLayerIndex;
}

bool FatherStateControl::isRun() const {
  Animator* a = Anim();
  int layer = BaseLayer();
  return a && layer >= 0 && a->GetCurrentAnimatorStateInfo(layer).IsName(kRunState);
}

// The stored action may outlast its clip: with Drop stored and the animator back in Run this
// returns Run.
FatherActionEnum FatherStateControl::actionEnum() const { return isRun() ? FatherActionEnum::Run : _actionEnum; }

void FatherStateControl::SetActionEnum(FatherActionEnum a) {
  // Outside Run the request is dropped without a message. Callers that must get through use
  // StoreAction.
  if (!isRun()) return;
  StoreAction(a);
}

void FatherStateControl::StoreAction(FatherActionEnum a) {
  _actionEnum = a;
  SetInteger(FatherAnimatorParamEnum::Action, static_cast<int>(a));
}

void FatherStateControl::SetTrigger(FatherAnimatorParamEnum p) {
  if (Animator* a = Anim()) a->SetTrigger(Name(p));
}
void FatherStateControl::SetBool(FatherAnimatorParamEnum p, bool v) {
  if (Animator* a = Anim()) a->SetBool(Name(p), v);
}
void FatherStateControl::SetInteger(FatherAnimatorParamEnum p, int v) {
  if (Animator* a = Anim()) a->SetInteger(Name(p), v);
}

bool FatherStateControl::StartDrop(int direction, bool fake) {
  // Either sign of Run is enough. A leftover Drop does not block a new event once the animator is
  // in Run, and a stored Run is accepted while the animator is in another state.
  if (!isRun() && _actionEnum != FatherActionEnum::Run) {
    log::Warn("FatherStateControl.StartDrop: state invalid (", EnumName(actionEnum()), ")");
    return false;
  }
  dropDirection = direction;
  dropping_ = false;
  fakeDrop = fake;
  SetInteger(FatherAnimatorParamEnum::DropDirection, direction);
  SetBool(FatherAnimatorParamEnum::Dropping, false);
  // SetActionEnum would refuse here when only the stored action was Run, so the value is written
  // directly.
  StoreAction(FatherActionEnum::Drop);
  SetTrigger(FatherAnimatorParamEnum::StartDrop);
  return true;
}

// The direction is ignored because StartDrop has already given it to the animator.
void FatherStateControl::PlayDropAnimation(int, bool fake) {
  SetBool(FatherAnimatorParamEnum::FakeDrop, fake);
  SetTrigger(FatherAnimatorParamEnum::BeginDrop);
}

bool FatherStateControl::canSupportDrop() const {
  // A fake drop can be supported only until its fall begins, a real one also during the fall while
  // the window is open.
  if (dropping_ && fakeDrop) return false;
  return !isRun() && _actionEnum == FatherActionEnum::Drop && _canSupportDrop;
}

bool FatherStateControl::SupportDrop(SupportDegree degree) {
  if (isRun() || _actionEnum != FatherActionEnum::Drop || !canSupportDrop()) return false;
  // Closes the window, so a second support of the same drop is refused.
  _canSupportDrop = false;
  SetTrigger(FatherAnimatorParamEnum::Support);
  SetBool(FatherAnimatorParamEnum::GoodSupport, degree != SupportDegree::Normal);
  return true;
}

void FatherStateControl::CancelDropping() {
  dropping_ = false;
  _canSupportDrop = false;
  _canSuportSpit = false;
  SetInteger(FatherAnimatorParamEnum::DropDirection, 0);
  SetBool(FatherAnimatorParamEnum::Dropping, false);
  // Takes effect only if the animator is already in Run; otherwise the stored action stays,
  // although the flags above are cleared.
  SetActionEnum(FatherActionEnum::Run);
}

bool FatherStateControl::StartSpit() {
  if (!isRun() && _actionEnum != FatherActionEnum::Run) {
    log::Warn("FatherStateControl.StartSpit: state invalid (", EnumName(actionEnum()), ")");
    return false;
  }
  // The spit window opens at once, unlike the drop's, and stays open until OnNotSupperSpitEvent or
  // CancelDropping.
  _canSuportSpit = true;
  StoreAction(FatherActionEnum::Spit);
  SetTrigger(FatherAnimatorParamEnum::StartSpit);
  return true;
}

bool FatherStateControl::canSuportSpit() const {
  return !isRun() && _actionEnum == FatherActionEnum::Spit && _canSuportSpit;
}

void FatherStateControl::OnSlip() {
  // Fired from any state: a slip that played no clip would leave him dead without a death.
  SetActionEnum(FatherActionEnum::Slip);
  SetTrigger(FatherAnimatorParamEnum::Slip);
}

void FatherStateControl::SetCarCashEvent(int direction) {
  SetInteger(FatherAnimatorParamEnum::CarDirection, direction);
  SetTrigger(FatherAnimatorParamEnum::StartCarCrash);
}

void FatherStateControl::GetOnCart() {
  onMoveChanageEvent.Raise(true);
  SetTrigger(FatherAnimatorParamEnum::Sprint);
}

void FatherStateControl::EndSprint() { SetTrigger(FatherAnimatorParamEnum::EndSprint); }

void FatherStateControl::Resurgence() {
  // Plays the state outright, so reviving needs no transition out of the one he died in.
  if (Animator* a = Anim()) a->Play(kRunState, BaseLayer());
}

void FatherStateControl::CelebrateWin() {
  // The trigger's name comes from the action names, not from the parameter enum used elsewhere.
  if (Animator* a = Anim()) a->SetTrigger(EnumName(FatherActionNameEnum::Win));
}

void FatherStateControl::StartUp() { SetTrigger(FatherAnimatorParamEnum::StartUp); }
void FatherStateControl::Drink() { SetTrigger(FatherAnimatorParamEnum::Drink); }

void FatherStateControl::PlayAnimationByName(std::string_view name) {
  if (Animator* a = Anim()) a->Play(name, BaseLayer());
}

void FatherStateControl::ChangeMoveSpeed(float speed) {
  // The animator learns only whether he moves: speeds of 3 and 4.5 both give 1, and just an exact
  // 0 gives 0.
  if (Animator* a = Anim()) a->SetFloat(Name(FatherAnimatorParamEnum::MoveSpeed), speed == 0 ? 0.0f : 1.0f);
}

}  // namespace hw
