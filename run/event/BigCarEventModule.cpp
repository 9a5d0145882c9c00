/*
 * Keeps one pending big-car record and releases it through the car module when its time comes.
 * After a release the same record is moved on to the next arrival, and the manager's two forbid
 * timestamps are then raised around the pending time. Without a run context or a room count,
 * Update does nothing.
 */
#include "run/event/BigCarEventModule.h"

#include "engine/core/Engine.h"
#include "run/event/CarEventModule.h"
#include "run/event/IEventRunContext.h"
#include "run/event/IFatherStatus.h"

namespace hw {

GameEventMgr::BigCarEventModule::BigCarEventModule(std::shared_ptr<IFatherStatus> status)
    : status_(status ? Handle<IFatherStatus>(status) : Handle<IFatherStatus>{}) {}

void GameEventMgr::BigCarEventModule::Init() {
  if (GameEventMgr* mgr = eventMgr()) config = mgr->config;
}

CarType GameEventMgr::BigCarEventModule::FeatchBigCarType() const {
  const GameEventMgr* mgr = eventMgr();
  const IEventRunContext* run = mgr ? mgr->run() : nullptr;
  return config->BigCarTypeOf(run ? run->sceneType() : SceneType::Night);
}

void GameEventMgr::BigCarEventModule::Update() {
  GameEventMgr* mgr = eventMgr();
  IEventRunContext* run = mgr ? mgr->run() : nullptr;
  std::optional<int> rooms = run ? run->roomMaxNum() : std::nullopt;
  if (!rooms) return;
  const IFatherStatus* status = status_.Get();
  const float walked = status ? status->LevelDistance() : 0;
  // With 5 rooms the level is 200 long, so at 176 walked the remaining 24 drops the pending car.
  if (static_cast<float>(*rooms) * kRoomWidth - walked < kEndMargin) {
    nextBigCarEvent.reset();
    return;
  }
  const double now = mgr->Now();
  if (!nextBigCarEvent)
    nextBigCarEvent = OccurCarEvent(now + config->bigCarAppearTimeByRoom, VectorEvent::Front, FeatchBigCarType());
  if (nextBigCarEvent->beginTime <= now) {
    CarEventModule* cars = mgr->carModule();
    GameObject* created = cars ? cars->notifyCarEvent(*nextBigCarEvent) : nullptr;
    const int a = mgr->engine().random().Range(40, 60);
    if (created) mgr->onTriggerBigCarEvent.Raise(*created);
    // Moved on even when no car was created, so a refused release is not retried on the next
    // update.
    nextBigCarEvent->beginTime += a + config->bigCarAppearTimeByRoom;
  }
  // Read after the move, so the windows guard the coming car: for begin 100 and a protect time of
  // 3, cars are forbidden until 101 from time 97 on.
  const double begin = nextBigCarEvent->beginTime;
  if (now >= begin - config->bigCarProtectTime && mgr->forbidCarEventTimestamp < begin)
    mgr->forbidCarEventTimestamp = begin + 1;
  if (now >= begin - kDadWindow && mgr->forbidDadEventTimestamp < begin) mgr->forbidDadEventTimestamp = begin + 1;
}

}  // namespace hw
