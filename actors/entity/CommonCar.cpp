/*
 * Drives a road entity from injection to removal. Start turns the base speed into curSpeed_, and
 * Update moves the object by it, then checks for the warning sound and for distance from the
 * father. A hit comes in through Hit and goes on to the virtual destroyCar, which sets carState to
 * KickOff; the speed, warning and hit code test that state, so a hit entity is neither sped up nor
 * hit twice. Collaborators are optional and tested where they are used, so a missing one costs
 * only its own effect.
 */
#include "actors/entity/CommonCar.h"

#include <cmath>

#include "actors/child/ChildStatus.h"
#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "actors/father/FatherTypes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "foundation/anim/IAnimationDispose.h"
#include "foundation/factory/PrefabPool.h"
#include "foundation/timer/ITimerMgr.h"
#include "foundation/timer/TimerUtil.h"
#include "run/camera/CameraControl.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/event/CarEventModule.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IFatherGameControl.h"
#include "run/level/IGameModeMgr.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/BuffEffectType.h"
#include "run/tables/GameSetting.h"
#include "run/world/GameWorld.h"

namespace hw {

void CommonCar::Register() { AddFields(ComponentRegistry::Instance().Register<CommonCar>("CommonCar")); }

// Takes a number as it stands, without checking that it names a kind, or a string that equals an
// enum name exactly. On failure `out` is left untouched, so the entity keeps the kind it had.
bool CommonCar::ReadCarType(CarType& out, const nlohmann::json& value) {
  if (value.is_number_integer()) {
    out = static_cast<CarType>(value.get<int>());
    return true;
  }
  if (value.is_string()) {
    for (const auto& entry : EnumNames<CarType>::entries)
      if (entry.name == value.get<std::string>()) {
        out = entry.value;
        return true;
      }
  }
  log::Warn("[CommonCar].[carType]: not a kind: ", value.dump());
  return false;
}

void CommonCar::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<IFatherGameControl>()),
                   HandleOf(container.TryResolve<ChildStatus>()), HandleOf(container.TryResolve<GameSetting>()),
                   HandleOf(container.TryResolve<GameDataMgr>()), HandleOf(container.TryResolve<PrefabPool>()),
                   container.TryResolve<IGameModeMgr>());
  // Built from scratch and moved over kind_ as a whole, so anything given earlier through
  // SetKindCollaborators is lost.
  KindCollaborators k;
  if (auto days = container.TryResolve<DayLevelMgr>()) k.eventConfig = days->getEventConfig();
  k.camCtl = HandleOf(container.TryResolve<CameraControl>());
  k.levelCtl = HandleOf(container.TryResolve<LevelControl>());
  k.eventMgr = HandleOf(container.TryResolve<GameEventMgr>());
  if (auto dad = container.TryResolve<FatherGameControl>()) {
    Handle<FatherGameControl> weak = HandleOf(dad);
    // The closure holds a handle instead of the shared pointer, so it does not keep the father
    // alive; once he is gone it answers Run.
    k.fatherAction = [weak] {
      const FatherGameControl* f = weak.Get();
      const FatherStateControl* state = f ? f->stateControl.Get() : nullptr;
      return state ? state->actionEnum() : FatherActionEnum::Run;
    };
  }
  k.timerMgr = container.TryResolve<ITimerMgr>();
  kind_ = std::move(k);
}

void CommonCar::SetCollaborators(Handle<GameWorld> gameIn, Handle<IFatherGameControl> fatherIn,
                                 Handle<ChildStatus> childStatusIn, Handle<GameSetting> settingIn,
                                 Handle<GameDataMgr> gameDataMgrIn, Handle<PrefabPool> prefabPoolIn,
                                 std::shared_ptr<IGameModeMgr> gameModeMgrIn) {
  game = std::move(gameIn);
  father = std::move(fatherIn);
  childStatus = std::move(childStatusIn);
  setting = std::move(settingIn);
  gameDataMgr = std::move(gameDataMgrIn);
  prefabPool = std::move(prefabPoolIn);
  gameModeMgr = std::move(gameModeMgrIn);
}

// Takes the first component that can play animations, in component order. Kinds that override
// Awake must call this one, or destroyCar has nothing to play "Hit" on.
void CommonCar::Awake() {
  for (const auto& c : Component::gameObject().components())
    if (dynamic_cast<IAnimationDispose*>(c.get())) {
      boneAnimationDispose = c->GetHandle<IAnimationDispose>();
      break;
    }
}

void CommonCar::Start() {
  isPlayVoice_ = false;
  speed_ = defaultSpeed;
  // carState can come from the document, so an entity placed as KickOff keeps a current speed of
  // 0.
  if (carState != CarState::KickOff) calculateCarSpeed();
}

void CommonCar::Update() {
  Transform& t = transform();
  // The speed rule can give a negative result: facing left with base 2 and no level addition it is
  // 2 - 3 = -1. Such an entity stands still instead of driving backwards.
  if (curSpeed_ > 0) {
    Vec3 p = t.position();
    p.x += static_cast<float>(moveDirect()) * curSpeed_ * engine().time().deltaTime();
    t.SetPosition(p);
  }
  checkPlayingWarningVoice();
  IFatherGameControl* dad = father.Get();
  if (dad && std::fabs(dad->PositionX() - t.position().x) > kRemoveDistance) engine().Destroy(&gameObject());
}

// The sign of the x scale is the only record of direction, so flipping the object also turns its
// travel. A scale of 0 counts as left.
DirectEnum CommonCar::moveDirect() const {
  return transform().localScale().x > 0 ? DirectEnum::Right : DirectEnum::Left;
}

bool CommonCar::CanDestory(bool hasBoom) {
  switch (carState) {
    case CarState::KickOff:
      return false;
    case CarState::Hide:
      return hasBoom;
    default:
      return true;
  }
}

bool CommonCar::CanDestoryBySprint() { return carState != CarState::KickOff; }

bool CommonCar::CanAttack(bool attackByWeapon) {
  if (carState != CarState::Normal) return false;
  return attackByWeapon || isAttackBoxSelf;
}

void CommonCar::Hit(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  destroyCar(moveComp, hasBoom, hasDeathAnim);
}

// After a hit the new base speed is stored but curSpeed_ stays as it was.
void CommonCar::SetSpeed(float value) {
  speed_ = value;
  if (carState != CarState::KickOff) calculateCarSpeed();
}

void CommonCar::notifyDestroy() { onCarDestroyed.Raise(); }

// The father's speed only tells whether he moves. With base 5, addition 1 and father base 3, a
// right-facing entity gets 5 + 1.5 = 6.5 and a left-facing one 5 - 3 + 2 = 4. A base of 0 gives 0
// whatever the rest, which is how SetSpeed(0) stops an entity.
float CommonCar::fetchCarSpeedByBaseSpeed(float base, float a, float fatherBaseSpeed, float fatherSpeed,
                                          DirectEnum direction) {
  if (base <= 0) return 0;
  if (fatherSpeed <= 0) return base;
  if (direction == DirectEnum::Right) return base + 1.5f * a;
  return base - fatherBaseSpeed + 2 * a;
}

// Undoes the rule above: 6.5 facing right and 4 facing left both lead back to 5. It holds only
// while the result is positive; v = 1 facing right with addition 1 gives -0.5, which the forward
// rule turns into 0.
float CommonCar::fetchCarBaseSpeedBySpeed(float v, float a, float fatherBaseSpeed, float fatherSpeed,
                                          DirectEnum direction) {
  if (v <= 0 || fatherSpeed <= 0) return v;
  if (direction == DirectEnum::Right) return v - 1.5f * a;
  return v + fatherBaseSpeed - 2 * a;
}

// Takes a snapshot: a later change of the father's speed or the level addition has no effect until
// this runs again.
void CommonCar::calculateCarSpeed() {
  // No father counts as a standing one: the entity keeps its plain base speed.
  const IFatherGameControl* dad = father.Get();
  float fatherSpeed = dad ? dad->CurrentSpeed() : 0;
  curSpeed_ = fetchCarSpeedByBaseSpeed(speed_, levelSpeedAddition(), kFatherOriginSpeed, fatherSpeed, moveDirect());
}

float CommonCar::levelSpeedAddition() const {
  const GameWorld* world = game.Get();
  return world ? world->levelSpeedAddtion() : 0;
}

float CommonCar::fatherX() const {
  const IFatherGameControl* dad = father.Get();
  return dad ? dad->PositionX() : 0;
}

float CommonCar::fatherSpeed() const {
  const IFatherGameControl* dad = father.Get();
  return dad ? dad->CurrentSpeed() : 0;
}

FatherActionEnum CommonCar::fatherAction() const {
  return kind_.fatherAction ? kind_.fatherAction() : FatherActionEnum::Run;
}

float CommonCar::halfScreenWidth() const {
  const CameraControl* camera = kind_.camCtl.Get();
  return camera && camera->halfScreenWidth() > 0 ? camera->halfScreenWidth()
                                                 : GameEventMgr::CarEventModule::kDefaultHalfScreenWidth;
}

double CommonCar::now() const { return engine().time().time(); }

std::shared_ptr<ITimer> CommonCar::AttachTimer(float seconds, std::function<void()> fn) {
  if (kind_.timerMgr) return kind_.timerMgr->AttachTimer(GetHandle(), seconds, std::move(fn));
  return TimerUtil::AttachTimer(GetHandle(), seconds, std::move(fn));
}

void CommonCar::DestroyNow() {
  gameObject().SetActive(false);
  engine().Destroy(&gameObject());
}

void CommonCar::KillTweens() { TweenManager::Of(engine()).Kill(&gameObject()); }

// The flag is set even when the sound name is blank, so the virtual step runs once per Start. A
// distance equal to warningRange is still too far.
void CommonCar::checkPlayingWarningVoice() {
  const IFatherGameControl* dad = father.Get();
  if (!dad || carState == CarState::KickOff || isPlayVoice_) return;
  if (std::fabs(dad->PositionX() - transform().position().x) >= warningRange) return;
  playWariningVoice();
  isPlayVoice_ = true;
}

void CommonCar::playWariningVoice() { PostSound(warningSE); }

void CommonCar::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  if (carState == CarState::KickOff) return;
  // Must come before the state change, because SetSpeed leaves curSpeed_ alone once the state is
  // KickOff and the entity would slide on.
  SetSpeed(0);
  carState = CarState::KickOff;
  if (hasDeathAnim) {
    Transform& t = transform();
    auto flip = [&t] {
      Vec3 s = t.localScale();
      s.x = -s.x;
      t.SetLocalScale(s);
    };
    // The two flips are independent, so in Sprint mode the second can undo the first.
    if (hasNeedFilpDirector(moveComp, hasBoom)) flip();
    if (gameModeMgr && gameModeMgr->GetCurrencyGameMode() == GameModeEnum::Sprint &&
        engine().random().Range(0, 100) < 50)
      flip();
    if (auto* anim = boneAnimationDispose.Get()) anim->Play("Hit");
  }
  PostSound(destorySE);
  // A retained object gets no timed removal, but the distance check in Update still applies to it.
  if (!isKickRetainObject) engine().Destroy(&gameObject(), kKickOffLifetime);
  onCarDestroyed.Raise();
  createBottleCap(hasBoom);
  destroyShadow();
  if (auto* stats = gameDataMgr.Get()) stats->AddKickCount();
}

// Decides whether a flip is needed to face the hitter. A bomb counts by position: one at x 4
// against an entity at x 1 facing left needs a flip. Otherwise equal directions mean the hitter
// came from behind.
bool CommonCar::hasNeedFilpDirector(IMoveable* moveComp, bool hasBoom) {
  if (!moveComp) return false;
  if (hasBoom) {
    DirectEnum hitterSide =
        moveComp->transform().position().x > transform().position().x ? DirectEnum::Right : DirectEnum::Left;
    return moveDirect() != hitterSide;
  }
  return moveComp->moveDirect() == moveDirect();
}

void CommonCar::createBottleCap(bool hasBoom) {
  if (const GameSetting* s = setting.Get(); s && !s->bottleCapSwitch) return;
  createBottleCapObjects(BottleCapExtra(hasBoom));
}

// Doubling adds the worth once more and leaves the other buffs undoubled: worth 3 with an added
// sum of 2 gives 2 + 3 = 5 extra, 8 caps in all.
float CommonCar::BottleCapExtra(bool hasBoom) const {
  const ChildStatus* status = childStatus.Get();
  const IChildBuffSource* buffs = status ? status->buffs() : nullptr;
  if (!buffs) return 0;
  float extra = buffs->GetBuffEffectSum(BuffEffectType::AddBottleCap);
  if (buffs->HasBuff(BuffEffectType::DoubleBottleCap)) extra += static_cast<float>(worth_);
  if (hasBoom) extra += buffs->GetBuffEffectSum(BuffEffectType::BoomExtraBottleCap);
  return extra;
}

void CommonCar::createBottleCapObjects(float extra) {
  PrefabPool* pool = prefabPool.Get();
  if (!pool) return;
  const float x = transform().position().x;
  // A fractional total rounds up: 2 + 0.5 gives three caps. A cap the pool cannot supply is
  // skipped and not retried.
  for (int i = 0; static_cast<float>(i) < static_cast<float>(worth_) + extra; ++i) {
    GameObject* cap = pool->creatBottleCap(carType_);
    if (!cap) continue;
    cap->SetActive(true);
    cap->transform().SetPosition({x + engine().random().Range(-1.0f, 1.0f), coinPosY, 0});
  }
}

void CommonCar::destroyShadow() {
  if (Transform* shadow = transform().Find("Shadow")) shadow->gameObject().SetActive(false);
}

void CommonCar::PostSound(const std::string& event) {
  if (event.empty()) return;
  if (auto* audio = AudioEngine::Of(engine())) audio->PostEvent(event, &gameObject());
}

}  // namespace hw
