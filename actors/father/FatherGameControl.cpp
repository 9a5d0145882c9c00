/*
 * Moves the father along x, runs his drop and spit events on timers and decides when he dies. An
 * event enters through addDadEvent, asks the state control to start it and arms timers for the tip
 * and the fall. The animator's answers come back as state control events subscribed in Start,
 * which end tips, create the puke and are passed on to outside listeners. Death, revival and the
 * cart cut across this, so each of them cancels the three timers. The alive flag gates walking and
 * the child's support.
 */
#include "actors/father/FatherGameControl.h"

#include "actors/entity/CarParts.h"
#include "actors/entity/ICar.h"
#include "actors/entity/ShowShadowTail.h"
#include "actors/father/FatherStateControl.h"
#include "actors/father/FatherStatus.h"
#include "actors/father/FatherTipControl.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/timer/ITimer.h"
#include "foundation/timer/ITimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "run/event/GameEventMgr.h"
#include "run/level/IGameModeMgr.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/trigger/IChangeSpeedTrigger.h"
#include "run/world/GameWorld.h"

namespace hw {

namespace {
// Serves as the tip's run time and as the delay before Exigence, which keeps the two in step.
constexpr float kSpitTipSeconds = 2;

Transform* TransformOf(const Handle<GameObject>& h) {
  GameObject* g = h.Get();
  return g ? &g->transform() : nullptr;
}

// Yields null for a trigger component of another type too, so callers need only one check.
IChangeSpeedTrigger* SpeedTriggerOf(Collider2D& other) {
  auto* trigger = other.gameObject().GetComponent<IChangeSpeedTrigger>();
  return trigger && trigger->triggerType() == TriggerTypeEnum::CHANGE_SPEED ? trigger : nullptr;
}
}  // namespace

FatherGameControl::FatherGameControl() {
  RegisterHandler("OnDeath", [this] { OnDeath(); });
}

void FatherGameControl::InitDP(Container& container) {
  Collaborators c;
  c.game = HandleOf(container.TryResolve<GameWorld>());
  c.status = HandleOf(container.TryResolve<FatherStatus>());
  c.levelCtl = HandleOf(container.TryResolve<LevelControl>());
  c.gameDataMgr = HandleOf(container.TryResolve<GameDataMgr>());
  c.gameModeMgr = container.TryResolve<IGameModeMgr>();
  c.eventMgr = HandleOf(container.TryResolve<GameEventMgr>());
  c.timerMgr = container.TryResolve<ITimerMgr>();
  SetCollaborators(std::move(c));
}

void FatherGameControl::SetCollaborators(Collaborators collaborators) {
  c_ = std::move(collaborators);
  alive_ = true;
}

float FatherGameControl::BaseSpeed() const {
  const GameWorld* w = c_.game.Get();
  return originSpeed + (w ? w->levelSpeedAddtion() : 0.0f);
}

void FatherGameControl::SetSpeed(float value) {
  speed_ = value;
  if (FatherStateControl* s = stateControl.Get()) s->ChangeMoveSpeed(value);
}

// Rebuilds the speed from the base instead of correcting the current one. With a base of 3 and a
// trigger of -1 still around him the result is 2.
void FatherGameControl::ResetToBaseSpeed() { SetSpeed(speedTriggers_.Reapply(BaseSpeed())); }

// Only zero is taken literally. Another value just asks for the computed base speed, and its size
// is not used.
void FatherGameControl::ResetBaseSpeed(float value) {
  if (value == 0) {
    stopMove();
    return;
  }
  ResetToBaseSpeed();
}

void FatherGameControl::stopMove() {
  // The offsets belonged to the old speed. If a -1 were still recorded, leaving that trigger would
  // turn a speed of 0 into 1 and set him walking.
  speedTriggers_.Forget();
  SetSpeed(0);
}

void FatherGameControl::ChangeLevelDistance(float distance) {
  if (FatherStatus* s = c_.status.Get()) s->Walk(distance);
  if (GameDataMgr* d = c_.gameDataMgr.Get()) d->AddDistnce(distance);
}

void FatherGameControl::OnEnable() { ResetToBaseSpeed(); }

void FatherGameControl::Start() {
  // He stands still until the state control raises onMoveChanageEvent with true.
  canMve = false;
  alive_ = true;
  // Dropping the old connections first keeps a second Start from handling each event twice.
  subscriptions_.Clear();
  if (LevelControl* lc = c_.levelCtl.Get()) {
    subscriptions_ += lc->onResurgenceEvent.Subscribe([this] { OnResurgence(); });
    subscriptions_ += lc->onEnterShopEvent.Subscribe([this] { gameObject().SetActive(false); });
    subscriptions_ += lc->onLeaveShopEvent.Subscribe([this] { gameObject().SetActive(true); });
  }
  if (GameWorld* w = c_.game.Get())
    subscriptions_ += w->onStartGameEvent.Subscribe([this](int) { ResetToBaseSpeed(); });
  if (FatherStateControl* s = stateControl.Get()) {
    subscriptions_ += s->onMoveChanageEvent.Subscribe([this](bool v) { OnMoveChange(v); });
    subscriptions_ += s->onAttackPlayerEvent.Subscribe([this](int) {
      onAttackPlayerEvent.Raise();
      EndTips();
    });
    subscriptions_ += s->onEndSpitEvent.Subscribe([this] { OnEndSpit(); });
    subscriptions_ += s->onStartDropEvent.Subscribe([this](bool fake) { OnWrapperStartDrop(fake); });
    subscriptions_ += s->onEndDropEvent.Subscribe([this] {
      if (FatherTipControl* tip = DropTip()) tip->End();
    });
    subscriptions_ += s->onCreatePukeEvent.Subscribe([this](bool created) { OnCreatePuke(created); });
  }
  // The sound listens to the controller's own public event, so it plays whoever raises that event.
  subscriptions_ += onStartDropEvent.Subscribe([this](bool fake) { startDrop(fake); });
}

void FatherGameControl::Update() {
  if (!canMve) return;
  float walked = 0;
  if (alive_) {
    // The seat dictates his position and speed_ plays no part. Once the handle yields no seat he
    // walks again.
    if (GameObject* seat = vehicleBuckle_.Get()) {
      transform().SetPosition(seat->transform().position());
    } else {
      transform().Translate({speed_ * engine().time().deltaTime(), 0, 0});
    }
    float x = transform().position().x;
    // Only new ground counts. With a farthest x of 10, moving to 10.5 counts 0.5, and after a step
    // back to 10.2 nothing counts until he passes 10.5.
    if (x > lastMoveDistance) {
      walked = x - lastMoveDistance;
      lastMoveDistance = x;
    }
  }
  const GameEventMgr* events = c_.eventMgr.Get();
  // The farthest x has moved on even when nothing is reported here, so ground covered with the
  // switch off is not credited later.
  if ((events && events->eventSwitch) || forceRecordMove) ChangeLevelDistance(walked);
}

void FatherGameControl::OnMoveChange(bool canMove) {
  IGameModeMgr* mode = c_.gameModeMgr.get();
  // In Sprint mode a request to stand still is overruled.
  canMve = canMove || (mode && mode->GetCurrencyGameMode() == GameModeEnum::Sprint);
}

void FatherGameControl::addDadEvent(const OccurDadEvent& event) { addDadEvent(event.dadEvent); }

void FatherGameControl::addDadEvent(DadEvent event) {
  Random& random = engine().random();
  // The ranges keep the tip delay, duration minus tipRunTime, between 1 and 2 seconds. With 3.8
  // and 2.3 the tip appears after 1.5 seconds and its time is up at 3.8, just as the drop
  // animation is triggered.
  float duration = random.Range(3.5f, 4.0f);
  float tipRunTime = random.Range(2.0f, 2.5f);
  curEvnet = event;
  switch (event) {
    case DadEvent::FrontDrop:
      StartDropEvent(1, false, duration, tipRunTime);
      break;
    case DadEvent::BehindDrop:
      StartDropEvent(-1, false, duration, tipRunTime);
      break;
    case DadEvent::FrontDropFake:
      StartDropEvent(1, true, duration, tipRunTime);
      break;
    case DadEvent::BehindDropFake:
      StartDropEvent(-1, true, duration, tipRunTime);
      break;
    case DadEvent::Spit:
      StartSpitEvent();
      break;
    case DadEvent::None:
      break;
  }
}

void FatherGameControl::StartDropEvent(int direction, bool fake, float duration, float tipRunTime) {
  if (FatherStatus* s = c_.status.Get()) ++s->dropCount;
  FatherStateControl* state = stateControl.Get();
  // A refused drop returns before the timers and the drop side are touched, so an event already
  // under way keeps its own.
  if (!state || !state->StartDrop(direction, fake)) return;
  Cancel(dropTimerHandle);
  Cancel(tipTimerHandle);
  dropTimerHandle = Arm(duration, [this, direction, fake] {
    if (FatherStateControl* s = stateControl.Get()) s->PlayDropAnimation(direction, fake);
  });
  // The tip callback picks its side through DropTip when it fires, so this must hold the new
  // direction by then.
  dropDirection_ = direction;
  tipTimerHandle = Arm(duration - tipRunTime, [this, fake, tipRunTime] {
    if (FatherTipControl* tip = DropTip()) tip->Show(fake, tipRunTime);
    if (FatherStateControl* s = stateControl.Get()) s->OpenSupportDrop();
  });
}

void FatherGameControl::StartSpitEvent() {
  if (GameWorld* w = c_.game.Get()) {
    // Swaps the old level addition for the new one and so keeps what speed triggers added. At 2.4
    // with a trigger of -1, an addition growing from 0.4 to 0.6 gives 2.6, where a plain base
    // speed would lose the trigger.
    float before = w->levelSpeedAddtion();
    w->SetSpeedLevel(w->speedLevel() + 1);
    SetSpeed(speed_ - before + w->levelSpeedAddtion());
  }
  if (FatherStatus* s = c_.status.Get()) ++s->spitCount;
  FatherStateControl* state = stateControl.Get();
  if (!state || !state->StartSpit()) return;
  PostSound(SoundIds::EVENTS::PLAY_SPIT);
  // Each accepted spit starts as not caught; OnCreatePuke reads this flag later.
  catchSpit = false;
  if (FatherTipControl* tip = rightTip.Get()) tip->Show(false, kSpitTipSeconds);
  Cancel(spitTimerHandle);
  spitTimerHandle = Arm(kSpitTipSeconds, [this] {
    if (FatherTipControl* tip = rightTip.Get()) tip->Exigence();
  });
}

// Only a negative direction means the left tip. The initial 0, before a first drop, falls to the
// right one.
FatherTipControl* FatherGameControl::DropTip() const { return dropDirection_ < 0 ? leftTip.Get() : rightTip.Get(); }

bool FatherGameControl::canSupportDrop() const {
  const FatherStateControl* s = stateControl.Get();
  return alive_ && s && s->canSupportDrop();
}

bool FatherGameControl::SupportDrop(bool& perfect, SupportDegree& degree) {
  perfect = false;
  FatherTipControl* tip = DropTip();
  // The degree depends on the running tip, so it is read before End is called on it below. Without
  // a tip the support counts as Normal.
  degree = tip ? tip->getSupportDegree() : SupportDegree::Normal;
  FatherStateControl* s = stateControl.Get();
  if (!alive_ || !s || !s->canSupportDrop() || !s->SupportDrop(degree)) return false;
  // Support can come before the fall has begun. Left armed, this timer would still trigger the
  // drop animation after he was held.
  Cancel(dropTimerHandle);
  onCompleteEvent.Raise(curEvnet);
  perfect = s->dropping();
  if (degree != SupportDegree::Normal)
    if (GameObject* effect = supportSuccessEffect.Get()) {
      // Switching off first makes an effect still active from the last support start again.
      effect->SetActive(false);
      effect->SetActive(true);
    }
  if (tip) tip->End();
  return true;
}

bool FatherGameControl::canSupportSpit() const {
  const FatherStateControl* s = stateControl.Get();
  return s && s->canSuportSpit();
}

bool FatherGameControl::SupportSpit() {
  if (!alive_) return false;
  // Keeps OnCreatePuke from placing a puke object for this spit.
  catchSpit = true;
  if (FatherTipControl* tip = rightTip.Get()) tip->End();
  Cancel(spitTimerHandle);
  const FatherStateControl* s = stateControl.Get();
  return s && s->SupportSpit();
}

void FatherGameControl::CatchSpitSuccessfully() {
  if (FatherStateControl* s = stateControl.Get()) s->CatchSpitSuccess();
}

void FatherGameControl::OnWrapperStartDrop(bool fake) {
  // The tip changes before outside listeners hear of the fall.
  if (FatherTipControl* tip = DropTip()) tip->Exigence();
  onStartDropEvent.Raise(fake);
}

void FatherGameControl::startDrop(bool fake) {
  PostSound(fake ? SoundIds::EVENTS::PLAY_DROP_FAKE : SoundIds::EVENTS::PLAY_DROP);
}

// Runs with true when the puke should appear and with false at the end of the spit. Both end the
// tip and are passed on, but only true with an uncaught spit and a named template creates an
// object.
void FatherGameControl::OnCreatePuke(bool created) {
  if (FatherTipControl* tip = rightTip.Get()) tip->End();
  if (created && !catchSpit && !pukePrefab.empty()) {
    InstantiateParams params;
    params.hasPosition = true;
    Transform* at = TransformOf(pukePos);
    // Without a pukePos object the puke appears at his own position.
    params.position = at ? at->position() : transform().position();
    if (!engine().Instantiate(pukePrefab, params))
      log::Warn("[FatherGameControl].[OnCreatePuke]: no template ", pukePrefab);
  }
  onCreatePukeEvent.Raise(created);
}

void FatherGameControl::OnEndSpit() {
  onCompleteEvent.Raise(curEvnet);
  onEndSpitEvent.Raise();
}

void FatherGameControl::OnTriggerEnter2D(Collider2D& other) {
  // The puke layer is settled first and returns, so such an object is not looked at as a speed
  // trigger.
  if (other.gameObject().layer() == Layers::NameToLayer("Puke")) {
    if (!invincibility) OnSlip();
    return;
  }
  if (IChangeSpeedTrigger* trigger = SpeedTriggerOf(other))
    SetSpeed(speedTriggers_.Enter(trigger, trigger->speedValue(), speed_));
}

void FatherGameControl::OnTriggerExit2D(Collider2D& other) {
  if (IChangeSpeedTrigger* trigger = SpeedTriggerOf(other)) SetSpeed(speedTriggers_.Exit(trigger, speed_));
}

// Checked while contact lasts and not just at its start, so a car that reached him during a bomb
// or invincibility can still hit him when that ends.
void FatherGameControl::OnTriggerStay2D(Collider2D& other) {
  bool byWeapon = false;
  ICar* car = CarParts::EntityOf(other.gameObject(), &byWeapon);
  if (!car) return;
  if (car->CanAttack(byWeapon) && !isDuringBoom && !invincibility && alive_)
    OnCarCash(static_cast<int>(car->moveDirect()));
}

void FatherGameControl::OnSlip() {
  if (!alive_) return;
  if (FatherStateControl* s = stateControl.Get()) s->OnSlip();
  Die();
}

void FatherGameControl::OnCarCash(int direction) {
  if (!alive_) return;
  if (FatherStateControl* s = stateControl.Get()) s->SetCarCashEvent(direction);
  PostSound(SoundIds::EVENTS::PLAY_DAD_TRAFFIC_ACCIDENT);
  Die();
}

void FatherGameControl::OnDeath() { Die(); }

// Stops him through the flag alone and leaves speed_ as it is. The run is not ended here: that
// waits for the state control's onDeathEvent, which Father listens to. A second call changes
// nothing more.
void FatherGameControl::Die() {
  alive_ = false;
  SetShadowActive(false);
  CancelTimers();
}

void FatherGameControl::OnResurgence() {
  SetShadowActive(true);
  CancelTimers();
  // CancelDropping can store the Run action only while the animator reports Run, which is why
  // Father's revival handler has to come first.
  if (FatherStateControl* s = stateControl.Get()) s->CancelDropping();
  EndTips();
  alive_ = true;
}

void FatherGameControl::GetOnCart(Transform* buckle) {
  // Saved only when he steps on from the road. Moving from one seat to another must not record the
  // cart's height as his own.
  if (!vehicleBuckle_ && buckle) originPosition = transform().position();
  vehicleBuckle_ = buckle ? buckle->gameObject().GetHandle() : Handle<GameObject>{};
  if (FatherStateControl* s = stateControl.Get()) {
    // Also raises the move event, without which Update would return early and he would not follow
    // the seat.
    s->GetOnCart();
    CancelTimers();
    s->CancelDropping();
  } else {
    CancelTimers();
  }
  SetShadowActive(false);
  EndTips();
}

void FatherGameControl::GetOffCart() {
  if (vehicleBuckle_) {
    Vec3 p = transform().position();
    // Keeps the distance ridden but restores height and depth. From (40, 1.2, 0) with an origin of
    // (10, 0, 0) he lands at (40, 0, 0).
    transform().SetPosition({p.x, originPosition.y, originPosition.z});
  }
  vehicleBuckle_.Reset();
  invincibility = false;
  if (FatherStateControl* s = stateControl.Get()) s->EndSprint();
  CancelTimers();
  SetShadowActive(true);
  EndTips();
}

void FatherGameControl::SetTailShadow(bool enable) {
  if (ShowShadowTail* t = tail.Get()) t->SetEnabled(enable);
}

float FatherGameControl::PositionX() const { return transform().position().x; }
Transform& FatherGameControl::fatherTransform() { return transform(); }
Transform* FatherGameControl::frontHelpPos() const { return TransformOf(frontHelpPosObject); }
Transform* FatherGameControl::backHelpPos() const { return TransformOf(backHelpPosObject); }
Transform* FatherGameControl::catchPos() const { return TransformOf(catchPosObject); }

void FatherGameControl::EndTips() {
  if (FatherTipControl* tip = rightTip.Get()) tip->End();
  if (FatherTipControl* tip = leftTip.Get()) tip->End();
}

void FatherGameControl::CancelTimers() {
  Cancel(dropTimerHandle);
  Cancel(spitTimerHandle);
  Cancel(tipTimerHandle);
}

void FatherGameControl::SetShadowActive(bool active) {
  // Looked up by name at each call; a father without such a child simply has no shadow to switch.
  if (Transform* shadow = transform().Find("Shadow")) shadow->gameObject().SetActive(active);
}

void FatherGameControl::PostSound(std::uint32_t event) {
  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->PostEvent(event, &gameObject());
}

// The callbacks capture this, so the component's handle goes along as the timer's owner. Both
// paths pass the same arguments.
std::shared_ptr<ITimer> FatherGameControl::Arm(float seconds, std::function<void()> fn) {
  auto owner = GetHandle<Component>();
  if (c_.timerMgr) return c_.timerMgr->Register(seconds, std::move(fn), {}, false, false, owner);
  return TimerUtil::Register(seconds, std::move(fn), {}, false, false, owner);
}

// Accepts an empty pointer and leaves the caller's empty, so cancelling twice or with nothing
// armed does no harm.
void FatherGameControl::Cancel(std::shared_ptr<ITimer>& timer) {
  if (timer) timer->Cancel();
  timer.reset();
}

}  // namespace hw
