/*
 * Schedules the father's spits and drops and hands them to him when due. Update runs only while he
 * is alive: it guards the pending record against cars, releases it once its time has come, then
 * draws the next one. What is drawn depends on distance walked against the config lists, with a
 * spit taking precedence over a drop. The module writes the manager's forbidCarEventTimestamp and
 * reads the car module's carIntervalScale, so the two timers influence each other.
 */
#include "run/event/DadEventModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "run/event/CarEventModule.h"
#include "run/event/IEventRunContext.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/IFatherStatus.h"
#include "run/level/IGameModeMgr.h"

namespace hw {

namespace {

// Whether some entry from position `from` on lies within the distance walked.
bool AnyReached(const std::vector<SpitInfo>& list, int from, float walked) {
  // The count of past events serves as the start index. With distances 50 and 120, one event done
  // and 100 walked, only 120 is left to test and the answer is false.
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < list.size(); ++i)
    if (list[i].distance <= walked) return true;
  return false;
}
}  // namespace

GameEventMgr::DadEventModule::DadEventModule(std::shared_ptr<IFatherGameControl> father,
                                             std::shared_ptr<IGameModeMgr> gameModeMgr,
                                             std::shared_ptr<IFatherStatus> status)
    : father_(HandleOf(father)), gameModeMgr_(std::move(gameModeMgr)), status_(HandleOf(status)) {}

bool GameEventMgr::DadEventModule::IsDropKind(DadEvent kind) {
  return kind == DadEvent::FrontDrop || kind == DadEvent::BehindDrop || kind == DadEvent::FrontDropFake ||
         kind == DadEvent::BehindDropFake;
}

float GameEventMgr::DadEventModule::IntervalFor(float base, float least, int speedLevel) {
  float sum = 0;
  // Each level takes off less than the one before: level 3 removes 2 + 1 + 0.67, so a base of 10
  // falls to about 6.33 unless the least interval is higher.
  for (int k = 1; k <= speedLevel; ++k) sum += 2.0f / static_cast<float>(k);
  return std::max(base - sum, least);
}

void GameEventMgr::DadEventModule::Init() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return;
  config = mgr->config;
  dadEventInterval = config->baseDadEventInterval;
  IEventRunContext* run = mgr->run();
  if (Event<int>* speed = run ? run->SpeedLevelChangeEvent() : nullptr)
    speedLevelChanged_ = speed->Subscribe([this](int level) { OnChangeSpeedLevel(level); });
  OnChangeSpeedLevel(run ? run->speedLevel() : 0);
}

void GameEventMgr::DadEventModule::Destory() { speedLevelChanged_.Disconnect(); }

void GameEventMgr::DadEventModule::OnChangeSpeedLevel(int speedLevel) {
  dadEventInterval = IntervalFor(config->baseDadEventInterval, config->leastDadEventInterval, speedLevel);
}

bool GameEventMgr::DadEventModule::SpitDue() const {
  const IFatherStatus* status = status_.Get();
  if (!status) return false;
  return AnyReached(config->spitlist, status->SpitCount(), status->SumDistance());
}

bool GameEventMgr::DadEventModule::DropAllowed() const {
  if (!config->dropEventSwitch) return false;
  // An empty list puts no distance limit on drops; with entries, a missing status refuses them.
  if (config->dropList.empty()) return true;
  const IFatherStatus* status = status_.Get();
  if (!status) return false;
  return AnyReached(config->dropList, status->DropCount(), status->SumDistance());
}

DadEvent GameEventMgr::DadEventModule::calculateDadEvent(bool allowSpit) {
  if (allowSpit && SpitDue()) return DadEvent::Spit;
  if (!DropAllowed()) return DadEvent::None;
  GameEventMgr* mgr = eventMgr();
  if (!mgr) return DadEvent::None;
  Random& random = mgr->engine().random();
  // Both numbers are drawn before either is used, so each drop takes the same two steps of the
  // random sequence. With a fakeDropRate of 0.2, values of a below 20 make a fake.
  const int a = random.Range(0, 100);
  const int b = random.Range(0, 100);
  const bool fake = config->fakeDropRate * 100 > static_cast<float>(a);
  const bool front = config->frontDropRate * 100 > static_cast<float>(b);
  if (fake) return front ? DadEvent::FrontDropFake : DadEvent::BehindDropFake;
  return front ? DadEvent::FrontDrop : DadEvent::BehindDrop;
}

void GameEventMgr::DadEventModule::DropProtection() {
  GameEventMgr* mgr = eventMgr();
  if (!mgr || !nextDadEvent) return;
  // A spit holds the father and the catch holds the child until it ends, so a car released
  // into it could not be answered: spits are kept clear of cars like drops.
  const bool spit = nextDadEvent->dadEvent == DadEvent::Spit;
  if (!spit && !IsDropKind(nextDadEvent->dadEvent)) return;
  const float before = spit ? config->prespitProtectTime : config->predropProtectTime;
  const float after = spit ? config->spitProtectTime : config->dropProtectTime;
  // An after time of zero or less switches the protection off for that kind of event.
  if (!(after > 0)) return;
  // A drop's window is set once; a spit's also outlasts a shorter window already running
  // (a drop's just before it), so no car comes in before the spit is over.
  if (mgr->forbidCarEventTimestamp >= 0 && !spit) return;
  const double now = mgr->Now();
  // An overdue event counts from now. With begin 100, before 2 and after 3, the window opens at 98
  // and forbids cars until 103; with begin 90 at time 98 it runs until 101.
  const double t = std::max(nextDadEvent->beginTime, now);
  const bool due = (before > 0 && now >= t - before) || nextDadEvent->beginTime <= now;
  if (due) mgr->forbidCarEventTimestamp = std::max(mgr->forbidCarEventTimestamp, t + after);
}

void GameEventMgr::DadEventModule::Update() {
  GameEventMgr* mgr = eventMgr();
  const IFatherGameControl* father = father_.Get();
  if (!mgr || !father || !father->IsAlive()) return;
  DropProtection();
  const double now = mgr->Now();
  const CarEventModule* cars = mgr->carModule();
  // While cars are sparse, a pending spit is worked out again and keeps its time: it stays a spit
  // if still due, otherwise it becomes a drop or None.
  if (cars && cars->carIntervalScale > 0.95f && nextDadEvent && nextDadEvent->dadEvent == DadEvent::Spit)
    nextDadEvent->dadEvent = calculateDadEvent(true);
  if (nextDadEvent) {
    if (nextDadEvent->beginTime > now) return;
    runningDadEvent = nextDadEvent;
    OccurDadEvent releasing = *runningDadEvent;
    notifyDadEvent(releasing);
  }
  const int r = mgr->engine().random().Range(0, 100);
  // With an interval of 6, a random maximum of 4 and r at 25, the next event comes in 7.
  const double begin = now + dadEventInterval + config->randomMaxDadEventInterval * static_cast<float>(r) / 100.0f;
  nextDadEvent = OccurDadEvent(begin, calculateDadEvent(true));
  // Called again for the new record, whose protection may have to start at once when the before
  // time exceeds the delay.
  DropProtection();
}

void GameEventMgr::DadEventModule::notifyDadEvent(const OccurDadEvent& event) {
  log::Debug("[TT] [EventMgr] notifyDadEvent: ", EnumName(event.dadEvent));
  GameEventMgr* mgr = eventMgr();
  // An event that falls into a sprint is dropped, not postponed, as Update schedules the next one
  // regardless.
  if (event.dadEvent == DadEvent::None || !mgr || mgr->gameMode() == GameModeEnum::Sprint) return;
  IFatherGameControl* father = father_.Get();
  if (!father) return;
  // Drops stop when the limit lies within five times the current speed ahead: at position 80 and
  // speed 4, a limit of 100 or less refuses them. Spits are exempt.
  if (mgr->forbidCarPosX && event.dadEvent != DadEvent::Spit &&
      *mgr->forbidCarPosX <= father->PositionX() + father->CurrentSpeed() * 5)
    return;
  if (father->IsAlive()) father->addDadEvent(event);
}

}  // namespace hw
