/*
 * Reports the course of a run to the user-behaviour service. Injection gathers the collaborators,
 * sends the player's identity and subscribes to world, level and ad events, which the handlers
 * turn into upload calls. The subscriptions share one holder, emptied on re-injection and on
 * destruction. A support count cached at game start is the baseline that a restart subtracts from.
 */
#include "startup/UserBehaviourDispose.h"

#include "actors/father/FatherStatus.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/contracts/ITutorialMgr.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/store/CacheStore.h"
#include "foundation/user/UserInfo.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/world/GameWorld.h"

namespace hw {

// Each collaborator is optional: one that cannot be resolved stays empty, and the overload below
// leaves out the reports or values that depend on it.
void UserBehaviourDispose::InitDP(Container& container) {
  Collaborators c;
  c.userBehaviour = container.TryResolve<IUserBehaviorUpload>();
  c.tutorialMgr = container.TryResolve<ITutorialMgr>();
  c.gameWorld = HandleOf(container.TryResolve<GameWorld>());
  c.fatherStatus = HandleOf(container.TryResolve<FatherStatus>());
  c.levelCtl = HandleOf(container.TryResolve<LevelControl>());
  c.dayMgr = HandleOf(container.TryResolve<DayLevelMgr>());
  c.adServer = container.TryResolve<IADServer>();
  c.dataMgr = HandleOf(container.TryResolve<GameDataMgr>());
  c.userInfo = container.TryResolve<UserInfo>();
  InitDP(std::move(c));
}

void UserBehaviourDispose::InitDP(Collaborators collaborators) {
  // Dropping the old subscriptions before the collaborators are replaced keeps a second injection
  // from reporting every event twice.
  subscriptions_.Clear();
  c_ = std::move(collaborators);
  // The handlers use userBehaviour without a null check and rely on this return: without the
  // service they are never subscribed.
  if (!c_.userBehaviour) return;
  if (c_.userInfo) {
    // Reading the identity creates and stores it on first use.
    DayLevelMgr* days = c_.dayMgr.Get();
    c_.userBehaviour->SetUserInfo(c_.userInfo->createdTimestamp(), days ? days->getDay() : 0);
    c_.userBehaviour->ProfileSignIn(c_.userInfo->userId());
  }
  if (GameWorld* world = c_.gameWorld.Get()) {
    subscriptions_ += world->onStartGameEvent.Subscribe([this](int day) { OnStartGame(day); });
    subscriptions_ += world->onEndGameEvent.Subscribe([this](int day, bool victory, bool) { OnEndGame(day, victory); });
    subscriptions_ += world->onRestartGameEvnet.Subscribe([this](int) { OnRestartGame(); });
  }
  if (LevelControl* level = c_.levelCtl.Get())
    subscriptions_ += level->onResurgenceEvent.Subscribe([this] { OnResurgence(); });
  if (c_.adServer) {
    subscriptions_ += c_.adServer->onADFinishedEvent.Subscribe(
        [this](const ADCloseMsg& msg) { c_.userBehaviour->FinishADEvent(msg.placement, msg.validity); });
    subscriptions_ += c_.adServer->onADPlayEvent.Subscribe(
        [this](ADPlacementEnum placement) { c_.userBehaviour->PlayADEvent(placement); });
  }
}

// The subscribed lambdas capture this, so they must be disconnected before the component is gone.
void UserBehaviourDispose::OnDestroy() { subscriptions_.Clear(); }

int UserBehaviourDispose::ChosenDay() const {
  DayLevelMgr* days = c_.dayMgr.Get();
  return days ? days->GetChosenDay() : 0;
}

float UserBehaviourDispose::SumDistance() const {
  FatherStatus* father = c_.fatherStatus.Get();
  return father ? father->sumDistance() : 0.0f;
}

int UserBehaviourDispose::PerfectSupportCount() const {
  GameDataMgr* data = c_.dataMgr.Get();
  return data ? data->perfectSupportCount() : 0;
}

void UserBehaviourDispose::OnStartGame(int day) {
  // A level started from a tutorial's resume point is not a new start.
  if (!c_.tutorialMgr || !c_.tutorialMgr->recurTutorial()) c_.userBehaviour->StartLevel(day);
  // Stored for resumed tutorial levels too, because OnRestartGame needs a baseline however the
  // level began.
  CacheStore::SetInt(kPrefectDropCountKey, PerfectSupportCount());
}

void UserBehaviourDispose::OnResurgence() { c_.userBehaviour->ResurgenceEvet(ChosenDay(), SumDistance()); }

// A defeat sends only the death and the distance run; the failed level itself is reported from
// OnRestartGame.
void UserBehaviourDispose::OnEndGame(int day, bool victory) {
  if (victory) {
    c_.userBehaviour->FinishLevel(day);
  } else {
    c_.userBehaviour->PlayDeathEvent(day, SumDistance());
  }
}

void UserBehaviourDispose::OnRestartGame() {
  int day = ChosenDay();
  c_.userBehaviour->FailLevel(day);
  FatherStatus* father = c_.fatherStatus.Get();
  // Counts only the supports made since the start: with 12 cached and 15 now, 3 is uploaded. If
  // nothing was cached, the baseline is 0 and the whole count is sent.
  int perfect = PerfectSupportCount() - CacheStore::GetInt(kPrefectDropCountKey, 0);
  c_.userBehaviour->UploadDropStatue(father ? father->dropCount : 0, perfect, day);
}

}  // namespace hw
