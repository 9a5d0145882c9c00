/*
 * Releases road entities on a timer. Update waits until nextCarEvent is due, makes it
 * runningCarEvent, draws its successor by weight and hands the running record to notifyCarEvent,
 * which creates, places and catalogues the object. Init must come first: it takes over the config,
 * subscribes to speed-level and unlock changes and fills the rate list the draw reads; Destory
 * drops the subscriptions. The gap between cars is carEventInterval, set by speed level, times
 * carIntervalScale, set by the carSN rhythm and also read by the father-event module.
 */
#include "run/event/CarEventModule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IGameProgress.h"
#include "foundation/factory/PrefabPool.h"
#include "run/camera/CameraControl.h"
#include "run/event/CarCatalogue.h"
#include "run/event/DadEventModule.h"
#include "run/event/IEventRunContext.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IRoadEntity.h"
#include "run/level/IGameModeMgr.h"

namespace hw {

GameEventMgr::CarEventModule::CarEventModule(std::shared_ptr<IGameModeMgr> gameModeMgr,
                                             std::shared_ptr<IFatherGameControl> father,
                                             std::shared_ptr<CameraControl> camera,
                                             std::shared_ptr<IDirectoryMgr> directory,
                                             std::shared_ptr<PrefabPool> prefabPool,
                                             std::shared_ptr<IGameProgress> progress)
    : gameModeMgr_(std::move(gameModeMgr)),
      father_(HandleOf(father)),
      camera_(HandleOf(camera)),
      directory_(std::move(directory)),
      prefabPool_(HandleOf(prefabPool)),
      progress_(std::move(progress)) {}

// Idle kinds follow stricter rules: their side draw gives the front, they need a living father to
// be eligible, and one is not drawn while another of its kind is the running record.
bool GameEventMgr::CarEventModule::IsIdleKind(CarType kind) {
  switch (kind) {
    case CarType::Block:
    case CarType::Plumber:
    case CarType::Monkey:
    case CarType::WaterCar:
    case CarType::Fish:
    case CarType::Plumber2:
    case CarType::Pumpkin:
    case CarType::Mummy:
    case CarType::TakewayCarIdle:
    case CarType::TakewayCar2Idle:
      return true;
    default:
      return false;
  }
}

bool GameEventMgr::CarEventModule::IsSameKind(CarType a, CarType b) {
  auto plumber = [](CarType k) { return k == CarType::Plumber || k == CarType::Plumber2; };
  return a == b || (plumber(a) && plumber(b));
}

// Two quartic halves meet at 0.5: an input of 0.25 gives about 0.03, 0.5 gives 0.5 and 0.75 gives
// about 0.97, so the change is slow at both ends and steep in the middle. Inputs are expected from
// 0 to 1.
float GameEventMgr::CarEventModule::QuartInOut(float p) {
  if (p < 0.5f) return 8 * p * p * p * p;
  float q = p - 1;
  return 1 - 8 * q * q * q * q;
}

void GameEventMgr::CarEventModule::Init() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return;
  config = mgr->config;
  sceneDiffcultyInfo = mgr->sceneDiffcultyInfo;
  carEventInterval = config->baseCarEventInterval;
  // Assigning a scoped connection drops the previous one: a second Init subscribes once.
  IEventRunContext* run = mgr->run();
  if (Event<int>* speed = run ? run->SpeedLevelChangeEvent() : nullptr)
    speedLevelChanged_ = speed->Subscribe([this](int level) { OnChangeSpeedLevel(level); });
  // The current level is applied by hand because the subscription hears only later changes;
  // without a run context level 0 is used.
  OnChangeSpeedLevel(run ? run->speedLevel() : 0);
  if (progress_) carRateChanged_ = progress_->onUpdateCarTypeOrSceneEvent.Subscribe([this] { OnUpdateCarRate(); });
  OnUpdateCarRate();
}

void GameEventMgr::CarEventModule::Destory() {
  speedLevelChanged_.Disconnect();
  carRateChanged_.Disconnect();
}

int GameEventMgr::CarEventModule::subscriptionCount() const {
  return static_cast<int>(speedLevelChanged_.Connected()) + static_cast<int>(carRateChanged_.Connected());
}

void GameEventMgr::CarEventModule::OnChangeSpeedLevel(int speedLevel) {
  // With a base of 2 and a least interval of 1, level 3 gives 1.4, while level 6 would give 0.8
  // and is held at 1.
  carEventInterval =
      std::max(config->baseCarEventInterval - 0.2f * static_cast<float>(speedLevel), config->leastCarEventInterval);
}

void GameEventMgr::CarEventModule::OnUpdateCarRate() {
  curSceneCarRate.clear();
  // The list has been cleared by now, so without progress data it stays empty and each draw yields
  // None.
  if (!progress_) return;
  const std::set<CarType>& unlocked = progress_->unlockCarTypeSet();
  for (const CarRate& rate : sceneDiffcultyInfo.carRates)
    if (unlocked.count(rate.carType)) curSceneCarRate.push_back(rate);
#ifdef HW_DEBUG
  std::string list;
  for (const CarRate& rate : curSceneCarRate)
    list += log::Concat(list.empty() ? "" : ",", "\"", EnumName(rate.carType), ":", rate.rate, "\"");
  log::Debug("[EventMgr]: [CarEvent] [OnUpdateCarRate][", list, "]");
#endif
}

GameEventMgr::CarEventModule::SpawnPoints GameEventMgr::CarEventModule::GetCreateCarPos() const {
  const IFatherGameControl* father = father_.Get();
  float x = father ? father->PositionX() : 0;
  const CameraControl* camera = camera_.Get();
  float w = camera && camera->halfScreenWidth() > 0 ? camera->halfScreenWidth() : kDefaultHalfScreenWidth;
  // With the father at 10 and a half width of 8, cars start at -3 behind him and 23 in front,
  // outside a view centred on him.
  return {x - w - kSpawnMargin, x + w + kSpawnMargin};
}

void GameEventMgr::CarEventModule::Update() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return;
  const double now = mgr->Now();
  const bool sprint = mgr->gameMode() == GameModeEnum::Sprint;
  // The minimum only pulls a waiting car closer; one due sooner than the sprint delay keeps its
  // time.
  if (sprint && nextCarEvent) nextCarEvent->beginTime = std::min(nextCarEvent->beginTime, now + kSprintDelay);
  if (nextCarEvent && nextCarEvent->beginTime > now) return;

  bool excludeIdle = false;
  // Once the front spawn point reaches forbidCarPosX, idle kinds are left out, since they come
  // only from the front.
  if (mgr->forbidCarPosX) excludeIdle = *mgr->forbidCarPosX <= GetCreateCarPos().front;

  // With either record absent, as on the first update, a car is drawn here and released in this
  // same call.
  if (runningCarEvent && nextCarEvent) {
    runningCarEvent = nextCarEvent;
  } else {
    CarType kind = calculateCarType(excludeIdle);
    runningCarEvent = OccurCarEvent(now, excludeIdle ? VectorEvent::Behind : calculateCarVectorEvent(kind), kind);
  }
  // The record pulled forward into a sprint had its side drawn before it; sprint cars come
  // from the front.
  if (sprint && !excludeIdle) runningCarEvent->vectorEvent = VectorEvent::Front;

  Random& random = mgr->engine().random();
  const int r = random.Range(0, 100);
  // Drawn after runningCarEvent is set, because Eligible compares each candidate with the running
  // record.
  const CarType nextKind = calculateCarType(excludeIdle);
  double delay;
  if (sprint) {
    // Resets the rhythm, so the first car after the sprint starts a new cycle.
    carSN = -1;
    carIntervalScale = 1;
    delay = kSprintDelay;
  } else {
    calculateCarIntervalScale();
    // With an interval of 2, a random maximum of 1 and r at 50 the delay is 2.5; a scale of 1.5
    // then stretches it to 3.75.
    delay = config->randomMaxCarEventInterval * static_cast<float>(r) / 100.0f + carEventInterval;
  }
  VectorEvent side = calculateCarVectorEvent(nextKind);
  // When a sprint can no longer use the front, cars come from behind and the 0.3 delay grows to
  // 0.45.
  if (excludeIdle && sprint) {
    carIntervalScale *= 1.5f;
    side = VectorEvent::Behind;
  }
  nextCarEvent = OccurCarEvent(now + delay * carIntervalScale, side, nextKind);
  // The call gets its own copy, so its reference stays valid even if runningCarEvent is replaced
  // meanwhile.
  OccurCarEvent releasing = *runningCarEvent;
  notifyCarEvent(releasing);
}

bool GameEventMgr::CarEventModule::Eligible(const CarRate& candidate, bool excludeIdle) const {
  const CarType kind = candidate.carType;
  const bool runningIdle = runningCarEvent && IsIdleKind(runningCarEvent->carType);
  if (runningIdle && IsSameKind(kind, runningCarEvent->carType)) return false;
  if (IsIdleKind(kind)) {
    const IFatherGameControl* father = father_.Get();
    if (!father || !father->IsAlive() || excludeIdle) return false;
  }
  const GameEventMgr* mgr = eventMgr();
  if (kind == CarType::Ghost && GhostCount() >= config->ghostCountMax) return false;
  if (kind == CarType::WaterCar && mgr && mgr->gameMode() == GameModeEnum::Sprint) return false;
  // While an idle car is the running record and the father's running event is a spit, every
  // candidate fails. The draw then gives None, and that turn passes without a car.
  if (runningIdle && mgr) {
    std::optional<OccurDadEvent> dad = mgr->runningDadEvent();
    if (dad && dad->dadEvent == DadEvent::Spit) return false;
  }
  return true;
}

int GameEventMgr::CarEventModule::GhostCount() const {
  const GameEventMgr* mgr = eventMgr();
  if (!mgr) return 0;
  int count = 0;
  for (GameObject* g : mgr->engine().FindGameObjectsWithTag("Car")) {
    const IRoadEntity* entity = g->GetComponent<IRoadEntity>();
    if (entity && entity->GetCarType() == CarType::Ghost) ++count;
  }
  return count;
}

CarType GameEventMgr::CarEventModule::calculateCarType(bool excludeIdle) {
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return CarType::None;
  // The eligibility is worked out once per draw, so the sum and the walk agree.
  std::vector<const CarRate*> eligible;
  float sum = 0;
  for (const CarRate& rate : curSceneCarRate) {
    if (!Eligible(rate, excludeIdle)) continue;
    eligible.push_back(&rate);
    sum += rate.rate;
  }
  if (eligible.empty()) return CarType::None;
  // With rates 3 and 1 the sum is 4: a draw of 2 falls to -1 at the first candidate and picks it,
  // while 3.5 leaves 0.5 and goes on to the second.
  float r = mgr->engine().random().Range(0.0f, sum);
  for (const CarRate* rate : eligible) {
    r -= rate->rate;
    if (r <= 0) return rate->carType;
  }
  // Rounding may leave a crumb of the sum after the last candidate.
  return eligible.back()->carType;
}

VectorEvent GameEventMgr::CarEventModule::DrawSide() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return VectorEvent::Front;
  const int r = mgr->engine().random().Range(0, 100);
  // A leftCarRate of 0.3 sends draws below 30 behind the father and the others to the front.
  return config->leftCarRate * 100 > static_cast<float>(r) ? VectorEvent::Behind : VectorEvent::Front;
}

VectorEvent GameEventMgr::CarEventModule::calculateCarVectorEvent(CarType kind) {
  const GameEventMgr* mgr = eventMgr();
  if (IsIdleKind(kind) || (mgr && mgr->gameMode() == GameModeEnum::Sprint)) return VectorEvent::Front;
  return DrawSide();
}

void GameEventMgr::CarEventModule::calculateCarIntervalScale() {
  if (!config->enableCarTick) {
    carIntervalScale = 1;
    return;
  }
  // The cycle length follows the current interval. At 2, b is 5: counts 0 to 5 are sparse with
  // scale 1.5, 6 to 15 are dense, and 16 wraps to 0. A reset counter starts at 5, so one sparse
  // gap comes before the dense stretch.
  const int b = static_cast<int>(std::ceil(10.0f / carEventInterval));
  if (carSN == -1) {
    carSN = b;
    log::Debug("[EventMgr]: idleCar-", b, ", roundCar-", 2 * b);
  } else {
    ++carSN;
  }
  if (carSN > 3 * b) {
    carSN = 0;
    GameEventMgr* mgr = eventMgr();
    if (DadEventModule* dad = mgr ? mgr->dadModule() : nullptr) {
      const double now = mgr->Now();
      // As a sparse stretch begins, a father event that is overdue or due within a second is set
      // to exactly one second from now.
      if (dad->nextDadEvent && dad->nextDadEvent->beginTime <= now + 1) dad->nextDadEvent->beginTime = now + 1;
    }
  }
  // The scale eases from nearly 1 down to 0.5: with b at 5, count 10 is halfway and gives 0.75,
  // and count 15 gives 0.5.
  if (carSN > b)
    carIntervalScale = 1 - 0.5f * QuartInOut(static_cast<float>(carSN - b) / static_cast<float>(2 * b));
  else
    carIntervalScale = 1.5f;
}

// The created x acts as an offset into the view: with spawn points -3 and 23, an offset of 2 gives
// -1 behind or 21 in front. Front placement also flips the x scale, so a second call on the same
// object would turn it back.
void GameEventMgr::CarEventModule::Place(GameObject& obj, VectorEvent side, float createdX) const {
  const SpawnPoints points = GetCreateCarPos();
  Transform& t = obj.transform();
  Vec3 p = t.position();
  if (side == VectorEvent::Behind) {
    p.x = points.behind + createdX;
  } else {
    p.x = points.front - createdX;
    Vec3 s = t.localScale();
    s.x = -s.x;
    t.SetLocalScale(s);
  }
  t.SetPosition(p);
}

void GameEventMgr::CarEventModule::PlaceParts(GameObject& root, VectorEvent side) const {
  struct Part {
    IRoadEntity* entity;
    GameObject* object;
    float createdX;
  };
  // Every x is read as created, before any part moves; a part nested under another part moves
  // and mirrors with it, so only the outermost ones are placed.
  std::vector<Part> parts;
  for (IRoadEntity* entity : root.GetComponentsInChildren<IRoadEntity>(true))
    if (auto* component = dynamic_cast<Component*>(entity))
      parts.push_back({entity, &component->gameObject(), component->transform().position().x});
  auto nested = [&parts, &root](const GameObject* g) {
    for (const Transform* t = g->transform().parent(); t; t = t->parent()) {
      // The root is compared with the parts before the walk stops at it, so if the root is itself
      // a part, everything below it counts as nested.
      for (const Part& p : parts)
        if (&p.object->transform() == t) return true;
      if (t == &root.transform()) break;
    }
    return false;
  };
  for (const Part& p : parts) {
    if (!nested(p.object)) Place(*p.object, side, p.createdX);
    p.entity->SetVectorEvent(side);
  }
}

GameObject* GameEventMgr::CarEventModule::notifyCarEvent(const OccurCarEvent& event) {
  if (event.vectorEvent == VectorEvent::None || event.carType == CarType::None) return nullptr;
  const GameEventMgr* mgr = eventMgr();
  // Checked again at release, because the record was drawn an interval earlier and the father may
  // have moved on since. A point exactly at the limit still passes here.
  if (event.vectorEvent == VectorEvent::Front && mgr && mgr->forbidCarPosX &&
      GetCreateCarPos().front > *mgr->forbidCarPosX)
    return nullptr;
  PrefabPool* factory = prefabPool_.Get();
  if (!factory) return nullptr;
  GameObject* obj = factory->createCar(event.carType);
  if (!obj) return nullptr;
  obj->SetActive(true);
  if (event.carType == CarType::TractorCar) {
    PlaceParts(*obj, event.vectorEvent);
  } else {
    IRoadEntity* entity = obj->GetComponent<IRoadEntity>();
    const IFatherGameControl* father = father_.Get();
    // The father may have died between draw and release, so an entity with a static part is given
    // up here and the caller gets null.
    if (entity && entity->HasStatic() && !(father && father->IsAlive())) {
      obj->SetActive(false);
      obj->engine().Destroy(obj);
      return nullptr;
    }
    Place(*obj, event.vectorEvent, obj->transform().position().x);
    if (entity) entity->SetVectorEvent(event.vectorEvent);
  }
  // Reached only after a successful release, so a refused car unlocks nothing.
  if (directory_)
    for (DirectoryEnum entry : CarCatalogue::EntriesOf(event.carType)) directory_->unlockNewDirectory(entry);
  return obj;
}

}  // namespace hw
