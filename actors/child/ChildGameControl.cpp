/*
 * Turns input, buffs and level events into the child's movement and actions. InitDP gathers the
 * collaborators, Start connects the events, and Update calls Step, which picks one mode per frame:
 * cart crash, cart confrontation, beatback, free control or a sprint phase. In free control the
 * action button runs a sorted list of handlers until one accepts, while Move and ClampToFather
 * settle the position. The state control and boom manager call back into this object, so those
 * links are dropped when they are replaced or it is destroyed.
 */
#include "actors/child/ChildGameControl.h"

#include <algorithm>
#include <cmath>

#include "actors/child/ChildEffectState.h"
#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/IBigCarBattleMgr.h"
#include "actors/child/IGrandmaShop.h"
#include "actors/child/ISupportableFather.h"
#include "actors/entity/IDestoryableEntity.h"
#include "actors/entity/IStepOnEntity.h"
#include "actors/input/PlayerInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IItemLevelManager.h"
#include "foundation/factory/PrefabPool.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/buff/IChildBuffSource.h"
#include "run/camera/CameraControl.h"
#include "run/coin/CoinManager.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IFatherGameControl.h"
#include "run/level/IGameModeMgr.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"
#include "run/trigger/IPlayerInteractTrigger.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"

namespace hw {

// The shared pointer gives a handler an identity: std::function objects cannot be compared, but
// RegisterAction and UnregisterAction need to tell whether two handlers are the same.
ChildGameControl::ActionHandler ChildGameControl::MakeAction(std::function<bool()> fn) {
  return std::make_shared<const std::function<bool()>>(std::move(fn));
}

ChildGameControl::ChildGameControl() {
  // The order of these calls does not set the priority; RegisterAction sorts by the enum value.
  RegisterAction(ChildActionEnum::Kick, MakeAction([this] { return Kick(); }));
  RegisterAction(ChildActionEnum::Support, MakeAction([this] { return Support(); }));
  RegisterAction(ChildActionEnum::CatchSpit, MakeAction([this] { return CatchSpit(); }));
  RegisterAction(ChildActionEnum::EnterShop, MakeAction([this] { return EnterShop(); }));
  RegisterAction(ChildActionEnum::WatchTV, MakeAction([this] { return WatchTV(); }));
  RegisterAction(ChildActionEnum::TalkWithNPC, MakeAction([this] { return TalkWithNPC(); }));
  RegisterAction(ChildActionEnum::BuyGoods, MakeAction([this] { return BuyGoods(); }));
  RegisterAction(ChildActionEnum::InteractTrigger, MakeAction([this] { return InteractTrigger(); }));
}

ChildGameControl::~ChildGameControl() {
  // The handle captures this, so it must not stay in a boom manager that outlives the controller.
  if (BoomManager* boom = Boom()) boom->UseSkillHandle = nullptr;
}

void ChildGameControl::InitDP(Container& container) {
  Collaborators c;
  c.status = HandleOf(container.TryResolve<ChildStatus>());
  c.father = HandleOf(container.TryResolve<ISupportableFather>());
  c.gameDataMgr = HandleOf(container.TryResolve<GameDataMgr>());
  c.levelCtl = HandleOf(container.TryResolve<LevelControl>());
  c.uiCtl = HandleOf(container.TryResolve<UIControl>());
  c.screenMessageMgr = HandleOf(container.TryResolve<ScreenMessageMgr>());
  c.playerInput = HandleOf(container.TryResolve<PlayerInput>());
  c.cameraCtl = HandleOf(container.TryResolve<CameraControl>());
  c.game = HandleOf(container.TryResolve<GameWorld>());
  c.directoryMgr = container.TryResolve<IDirectoryMgr>();
  c.gameModeMgr = container.TryResolve<IGameModeMgr>();
  c.eventMgr = HandleOf(container.TryResolve<GameEventMgr>());
  c.hitboxDebugPool = container.TryResolve<HitboxDebug::Pool>();
  c.factory = HandleOf(container.TryResolve<PrefabPool>());
  c.setting = HandleOf(container.TryResolve<GameSetting>());
  c.coins = HandleOf(container.TryResolve<CoinManager>());
  c.itemLevels = container.TryResolve<IItemLevelManager>();
  c.fatherControl = HandleOf(container.TryResolve<IFatherGameControl>());
  c.adServer = container.TryResolve<IADServer>();
  c.netStatus = container.TryResolve<INetConnectStatus>();
  SetCollaborators(std::move(c));
  SetGrandmaShop(HandleOf(container.TryResolve<IGrandmaShop>()));
}

void ChildGameControl::SetCollaborators(Collaborators c) {
  // Has to come before c_ is replaced, because Boom() finds the manager through c_.status and
  // would give the new one afterwards.
  if (BoomManager* old = Boom()) old->UseSkillHandle = nullptr;
  c_ = std::move(c);
  if (BoomManager* boom = Boom()) boom->UseSkillHandle = [this] { ThrowBoom(); };
  // Disconnected even when the new set has no ad server, so a former server no longer calls in.
  adFinished_.Disconnect();
  if (c_.adServer)
    adFinished_ = c_.adServer->onADFinishedEvent.Subscribe([this](const ADCloseMsg& m) { OnADFinished(m); });
}

void ChildGameControl::Start() {
  // The collider and the state control are taken from the same object only when nothing has set
  // them yet.
  if (!boxCollider2D_)
    if (auto* box = GetComponent<BoxCollider2D>()) boxCollider2D_ = box->GetHandle<BoxCollider2D>();
  if (!stateControl)
    if (auto* state = GetComponent<ChildStateControl>()) stateControl = state->GetHandle<ChildStateControl>();
  sprintState_ = SprintStateEnum::None;
  // Keeps the events from being connected twice if Start runs again.
  subscriptions_.Clear();
  if (ISupportableFather* father = c_.father.Get()) {
    subscriptions_ += father->AttackPlayerEvent().Subscribe([this] { OnFatherAttack(); });
    subscriptions_ += father->EndSpitEvent().Subscribe([this] { OnEndSpit(); });
  }
  if (ChildStateControl* state = State()) {
    // Despite its name, animationLockOperate is true while the child may act: Step runs the action
    // button and Move only when it is set.
    subscriptions_ +=
        state->onChangeOperateStateEvent.Subscribe([this](bool operable) { animationLockOperate = operable; });
    subscriptions_ += state->onBoomBeginEvent.Subscribe([this](bool consume) { BeginBoom(consume); });
    subscriptions_ += state->onHitEnemyEvent.Subscribe([this] { KickHit(); });
    subscriptions_ += state->onCreatePocket.Subscribe([this] { OnCreatePocket(); });
  }
  if (BuffManager* buffs = BuffMgr()) {
    subscriptions_ += buffs->onAddNewBuff.Subscribe([this](BuffEffectType t) { OnAddNewBuff(t); });
    subscriptions_ += buffs->onCleanUpBuff.Subscribe([this](BuffEffectType t) { OnCleanUpBuff(t); });
  }
  if (LevelControl* level = c_.levelCtl.Get()) {
    subscriptions_ += level->onResurgenceEvent.Subscribe([this] { OnResurgence(); });
    subscriptions_ += level->onEnterShopEvent.Subscribe([this] {
      // Drops any forced direction on entering the shop, so Move goes back to the player's input.
      SetMoveDirect(DirectEnum::None);
      animationLockOperate = true;
    });
    subscriptions_ += level->onLeaveShopFinishEvent.Subscribe([this] { animationLockOperate = true; });
  }
  if (GameWorld* game = c_.game.Get())
    subscriptions_ += game->onEndGameEvent.Subscribe([this](int, bool victory, bool) { OnEndGame(victory); });
}

void ChildGameControl::Update() { Step(engine().time().deltaTime()); }

float ChildGameControl::Now() const { return static_cast<float>(engine().time().time()); }

IChildBuffSource* ChildGameControl::Buffs() const {
  ChildStatus* status = c_.status.Get();
  return status ? status->buffs() : nullptr;
}

BoomManager* ChildGameControl::Boom() const {
  ChildStatus* status = c_.status.Get();
  return status ? status->boomManager.Get() : nullptr;
}

ChildStateControl* ChildGameControl::State() const { return stateControl.Get(); }

void ChildGameControl::PostSound(std::uint32_t event) {
  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->PostEvent(event, &gameObject());
}

// ---- facing and position

DirectEnum ChildGameControl::moveDirect() const {
  // The facing is stored only in the sign of the x scale; a scale of exactly 0 reads as left.
  return transform().localScale().x > 0 ? DirectEnum::Right : DirectEnum::Left;
}

void ChildGameControl::SetFacing(DirectEnum direct) {
  if (direct == DirectEnum::None) return;
  Vec3 s = transform().localScale();
  // Keeps the size and changes only the sign: a scale of -1.5 turned right becomes 1.5.
  float magnitude = std::fabs(s.x);
  s.x = direct == DirectEnum::Right ? magnitude : -magnitude;
  transform().SetLocalScale(s);
}

// Forces a direction that takes the place of input in Move until None is set; listeners are told
// even when the value is unchanged.
void ChildGameControl::SetMoveDirect(DirectEnum direct) {
  foceDirect = direct;
  onChangeFoceMoveEvent.Raise(direct);
}

// Only x is used; y and z keep their present values whatever is passed.
void ChildGameControl::FixPosition(float x, float, float) {
  Vec3 p = transform().position();
  transform().SetPosition({x, p.y, p.z});
}

void ChildGameControl::TurnToFather() {
  ISupportableFather* father = c_.father.Get();
  if (!father) return;
  float fx = father->fatherTransform().position().x;
  float cx = transform().position().x;
  // Turns only when the father is on the other side; at equal x the child keeps his facing.
  if ((fx > cx && moveDirect() == DirectEnum::Left) || (fx < cx && moveDirect() == DirectEnum::Right))
    SetFacing(moveDirect() == DirectEnum::Left ? DirectEnum::Right : DirectEnum::Left);
}

// ---- the frame

void ChildGameControl::Step(float dt) {
  // Comes before the early returns below, so a running tween advances in every mode.
  StepTween(dt);
  // A pending boom waits for its clip to be seen and then left. If the clip never starts, the
  // cooldown ends the wait: with lastBoomTime 10 and boomCD 0.5, it is dropped from time 10.5 on.
  // Without a state control it is dropped at once.
  if (boomPending_) {
    ChildStateControl* state = State();
    bool inClip = state && state->InBoomClip();
    if (inClip)
      boomClipSeen_ = true;
    else if (boomClipSeen_ || !state || Now() >= lastBoomTime + boomCD)
      DropPendingBoom();
  }
  // During a crash no input is read and no other movement runs.
  if (fightBigCarStatus == BigCarBattleEnum::Crash) {
    CrashBigCar(dt);
    return;
  }
  PlayerInput* input = c_.playerInput.Get();
  // Only fresh presses count here, so holding a button gives one kick.
  if (fightBigCarStatus == BigCarBattleEnum::Confront) {
    if (input && (input->left().down || input->right().down || input->actionA().down)) KickBigCarOnce();
    return;
  }
  // Read ahead of the branches, so inputDirect is current for whichever of them runs.
  ReadInputDirection();
  // Beatback is tested first and so holds back actions and movement even while
  // animationLockOperate is true.
  if (isBeingBeatback) {
    Beatback(dt);
  } else if (animationLockOperate) {
    if (input && input->actionA().down) RunActionPipeline();
    if (input && input->boom().down && c_.gameModeMgr && c_.gameModeMgr->GetCurrencyGameMode() == GameModeEnum::Normal)
      ThrowBoom();
    Move(dt);
    // Has to follow Move, so that a step past the limit is corrected in the same frame.
    ClampToFather();
  } else if (sprintState_ == SprintStateEnum::FatherOnCart) {
    RideCart(dt);
  } else if (sprintState_ == SprintStateEnum::RushingToFather) {
    RushToFather(dt);
  }
}

void ChildGameControl::ReadInputDirection() {
  PlayerInput* input = c_.playerInput.Get();
  float now = Now();
  // A held side gets the present time and a free one 0. At time 12, left alone gives 12 against 0
  // and means left; both held gives 12 against 12 and means None. The middle element is not used
  // here.
  inputTime[0] = input && input->left().state ? now : 0;
  inputTime[2] = input && input->right().state ? now : 0;
  if (inputTime[0] > inputTime[2])
    inputDirect = DirectEnum::Left;
  else if (inputTime[0] < inputTime[2])
    inputDirect = DirectEnum::Right;
  else
    inputDirect = DirectEnum::None;
}

void ChildGameControl::Move(float dt) {
  if (!canOperate()) return;
  DirectEnum direct = foceDirect != DirectEnum::None ? foceDirect : inputDirect;
  if (direct != DirectEnum::None) SetFacing(direct);
  // Also called when standing still, with 0, so the animator leaves its walk.
  if (ChildStateControl* state = State()) state->SetMoveDirection(Facing(), direct != DirectEnum::None ? 1.0f : 0.0f);
  // With a facing of 1, a summed speed of 4 and dt 0.05, the child moves 0.2 to the right.
  if (direct != DirectEnum::None) FixPosition(transform().position().x + Facing() * SummedSpeed() * dt, 0, 0);
}

float ChildGameControl::SummedSpeed() const {
  // A forced walk ignores buffs, so its pace stays predictable.
  if (foceDirect != DirectEnum::None) return speed;
  float sum = speed;
  IChildBuffSource* buffs = Buffs();
  if (!buffs) return sum;
  sum += buffs->GetBuffEffectSum(BuffEffectType::AddSpeed);
  float chase = buffs->GetBuffEffectSum(BuffEffectType::ChaseDadAddSpeed);
  ISupportableFather* father = c_.father.Get();
  // The chase bonus counts only while the child faces right and the father is further right, so it
  // ends once he has caught up.
  if (chase > 0 && father && moveDirect() == DirectEnum::Right &&
      transform().position().x < father->fatherTransform().position().x)
    sum += chase;
  // The combo bonus grows with the count: speed 4, AddSpeed 1 and ComboSpeed 0.1 at combo 5 give 4
  // + 1 + 0.5 = 5.5.
  if (GameDataMgr* data = c_.gameDataMgr.Get())
    sum += buffs->GetBuffEffectSum(BuffEffectType::ComboSpeed) * static_cast<float>(data->combo());
  return sum;
}

void ChildGameControl::ClampToFather() {
  LevelControl* level = c_.levelCtl.Get();
  ISupportableFather* father = c_.father.Get();
  CameraControl* camera = c_.cameraCtl.Get();
  // Without a father or a camera there is no range to keep to, and other move rules leave the
  // child free.
  if (moveRule != MoveRuleEnum::FollowFather || !father || !camera) return;
  if (level && level->sceneType == SceneType::Tunnel) return;
  float h = camera->halfScreenWidth();
  // Before the camera has measured the view there is nothing to clamp to.
  if (h <= 0) return;
  float fx = father->fatherTransform().position().x;
  float x = transform().position().x;
  // Keeps the child within half a screen of the father: with fx 20 and h 8 the range is 12 to 28,
  // so x 10 becomes 12.
  if (x < fx - h)
    FixPosition(fx - h, 0, 0);
  else if (x > fx + h)
    FixPosition(fx + h, 0, 0);
}

void ChildGameControl::Beatback(float dt) {
  // beatbackSpeed is a magnitude; the direction supplies the sign.
  float step = (beatbackDirec == DirectEnum::Right ? beatbackSpeed : -beatbackSpeed) * dt;
  FixPosition(transform().position().x + step, 0, 0);
  float x = transform().position().x;
  // The test is strict and comes after the step, so the child can end slightly beyond the target:
  // from 9.5 with a step of 0.6 and a target of 10 he stops at 10.1.
  bool passed = beatbackDirec == DirectEnum::Right ? x > beatbackTargetX : x < beatbackTargetX;
  if (!passed) return;
  // Cleared before EndHit, so code called from there already sees the beatback as over.
  isBeingBeatback = false;
  if (ChildStateControl* state = State()) state->EndHit();
}

// ---- the action pipeline

bool ChildGameControl::RegisterAction(ChildActionEnum type, ActionHandler handler) {
  if (!handler) return false;
  // The same handler may be registered under different types, but only once under each.
  for (auto& e : actions_)
    if (e.type == type && e.handler == handler) return false;
  // Inserting before the first larger type keeps the list sorted and leaves handlers of equal type
  // in the order they came.
  auto at = std::find_if(actions_.begin(), actions_.end(), [type](const ActionEntry& e) { return e.type > type; });
  actions_.insert(at, ActionEntry{type, std::move(handler)});
  return true;
}

bool ChildGameControl::UnregisterAction(ChildActionEnum type, const ActionHandler& handler) {
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [&](const ActionEntry& e) { return e.type == type && e.handler == handler; });
  if (it == actions_.end()) return false;
  actions_.erase(it);
  return true;
}

bool ChildGameControl::RunActionPipeline() {
  // A handler may change the list; run over a copy.
  auto snapshot = actions_;
  // The copy shares ownership of the handlers, so one that is unregistered during the run stays
  // alive and can still be called. The first to return true ends the run.
  for (auto& e : snapshot)
    if ((*e.handler)()) return true;
  // Reached only when no handler accepted the press.
  PostSound(SoundIds::EVENTS::PLAY_INVALID);
  return false;
}

bool ChildGameControl::RegisterPlayerInteractTrigger(Handle<IPlayerInteractTrigger> trigger) {
  IPlayerInteractTrigger* t = trigger.Get();
  if (!t) return false;
  // Dead handles go first, because the search below reads the priority through each handle.
  std::erase_if(triggers_, [](const Handle<IPlayerInteractTrigger>& h) { return !h; });
  for (auto& h : triggers_)
    if (h.Get() == t) return false;
  int priority = t->priority();
  // A smaller priority number comes first; a trigger with an equal number goes behind those
  // already there.
  auto at = std::find_if(triggers_.begin(), triggers_.end(),
                         [priority](const Handle<IPlayerInteractTrigger>& h) { return h->priority() > priority; });
  triggers_.insert(at, std::move(trigger));
  return true;
}

bool ChildGameControl::UnregisterPlayerInteractTrigger(const IPlayerInteractTrigger* trigger) {
  auto it = std::find_if(triggers_.begin(), triggers_.end(),
                         [trigger](const Handle<IPlayerInteractTrigger>& h) { return h.Get() == trigger; });
  // A null pointer is refused separately, since it would match a handle whose trigger has gone.
  if (it == triggers_.end() || !trigger) return false;
  triggers_.erase(it);
  return true;
}

bool ChildGameControl::InteractTrigger() {
  // After this the front handle, if there is one, refers to a live trigger.
  std::erase_if(triggers_, [](const Handle<IPlayerInteractTrigger>& h) { return !h; });
  if (triggers_.empty()) return false;
  // Held through the call, because Trigger receives this controller and may unregister itself.
  auto first = triggers_.front().Lock();
  // Only the front trigger is tried; if it returns false, the ones behind it are not asked and the
  // pipeline moves on.
  return first->Trigger(*this);
}

// ---- hit boxes

std::pair<Vec2, Vec2> ChildGameControl::KickBox(Vec3 p, float facing, float w) {
  // The pair is a centre and a size. With p.x 10, facing 1 and w 3 the centre is 11 and the box
  // spans 9.5 to 12.5, so it reaches half a unit behind the child; facing left mirrors it to 7.5
  // to 10.5.
  return {{p.x + (w - 1) * facing * 0.5f, p.y + 2}, {w, 4}};
}

std::pair<Vec2, Vec2> ChildGameControl::SprintBox(Vec3 p, float facing, float w) {
  // Starts at the child's own x and lies wholly in front: with p.x 10, facing 1 and w 3 it spans
  // 10 to 13.
  return {{p.x + facing * w * 0.5f, p.y + 2}, {w, 4}};
}

// Centred on the father's x, so it needs no facing.
std::pair<Vec2, Vec2> ChildGameControl::FatherBox(Vec3 f, float w) { return {{f.x, f.y + 2}, {w, 10}}; }

// ---- child effects

GameObject* ChildGameControl::CreateChildEffect(Vec3 position, const std::string& prefab, float duration,
                                                ChildEffectEnum effect) {
  if (prefab.empty()) return nullptr;
  GameObject* fx = nullptr;
  // With a factory, the attack effect is made by type and others by prefab name; the engine is
  // asked only when there is no factory.
  if (PrefabPool* factory = c_.factory.Get())
    fx = prefab == kChildAttackEffect ? factory->createEffect(PrefabPool::EffectType::ChildAttack)
                                      : factory->InstantiateByPrefab(prefab);
  else if (engine().HasPrefab(prefab))
    fx = engine().Instantiate(prefab);
  if (!fx) return nullptr;
  fx->SetActive(true);
  fx->transform().SetPosition(position);
  Vec3 s = fx->transform().localScale();
  // Multiplied, not assigned, so the prefab's own scale is kept: 1.2 becomes -1.2 for a facing of
  // -1.
  s.x *= static_cast<float>(Facing());
  fx->transform().SetLocalScale(s);
  // The end is scheduled here for every kind of effect, so a caller must not keep the returned
  // pointer beyond the duration.
  engine().Destroy(fx, duration);
  ChildEffectState* state = fx->GetComponent<ChildEffectState>();
  switch (effect) {
    case ChildEffectEnum::NormalAttack: {
      // Drawn before the state check, so the random sequence advances even when the effect has no
      // state component. Values 0 to 32 play Attack, 33 to 65 Attack3, and larger ones Attack4.
      int r = cosmeticRandom_.Range(0, 100);
      if (!state) break;
      if (r <= 32)
        state->Attack();
      else if (r > 65)
        state->Attack4();
      else
        state->Attack3();
      break;
    }
    case ChildEffectEnum::RangeAttack:
      if (state) state->Attack2();
      break;
    case ChildEffectEnum::SprintRun:
      if (state) state->SprintRun();
      // Attached to the child so that it runs along with him; the local position is then zeroed,
      // which replaces the position set above.
      fx->transform().SetParent(&transform(), false);
      fx->transform().SetLocalPosition({0, 0, 0});
      break;
    case ChildEffectEnum::SprintCombination:
      if (state) state->SprintCombination();
      break;
    case ChildEffectEnum::None:
      break;
  }
  return fx;
}

}  // namespace hw
