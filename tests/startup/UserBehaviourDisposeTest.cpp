/*
 * Checks which reports the run's and the ads' events turn into. RecordingUpload writes each call
 * as a line of text into one list, so a test compares content and order together. The fixture
 * makes the run's owners on one object and Listener() injects them, with fakes for the services,
 * into a UserBehaviourDispose; the tests then raise events by hand. Listener() has to come before
 * the events, and again after ReloadSystem(), because it takes the handles of the owners that
 * exist at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/father/FatherStatus.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/channel/UserBehaviorUpload.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/contracts/ITutorialMgr.h"
#include "foundation/store/CacheStore.h"
#include "foundation/store/LocalStore.h"
#include "foundation/user/UserInfo.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/world/GameWorld.h"
#include "startup/UserBehaviourDispose.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class RecordingUpload : public UserBehaviorUpload {
 public:
  std::vector<std::string> calls;
  // The user id is left out of the line, so the expected lists do not depend on it.
  void SetUserInfo(long long, int level) override { calls.push_back("userInfo " + std::to_string(level)); }
  void ProfileSignIn(const std::string&) override { calls.push_back("signIn"); }
  void StartLevel(int level) override { calls.push_back("start " + std::to_string(level)); }
  void FinishLevel(int level) override { calls.push_back("finish " + std::to_string(level)); }
  void FailLevel(int level) override { calls.push_back("fail " + std::to_string(level)); }
  void UploadDropStatue(int drops, int perfect, int level) override {
    calls.push_back("drops " + std::to_string(drops) + " " + std::to_string(perfect) + " " + std::to_string(level));
  }
  void PlayDeathEvent(int level, float distance) override {
    // The distance is cut to a whole number, which keeps the text exact: 12.9 would read as 12.
    calls.push_back("death " + std::to_string(level) + " " + std::to_string(static_cast<int>(distance)));
  }
  void ResurgenceEvet(int level, float) override { calls.push_back("resurgence " + std::to_string(level)); }
  void PlayADEvent(ADPlacementEnum p) override { calls.push_back("playAD " + std::to_string(static_cast<int>(p))); }
  void FinishADEvent(ADPlacementEnum p, bool ok) override {
    calls.push_back("finishAD " + std::to_string(static_cast<int>(p)) + (ok ? " ok" : " failed"));
  }
};

class FakeTutorial : public ITutorialMgr {
 public:
  // Empty means no tutorial to resume; a test fills it to act as a player who comes back in the
  // middle of one.
  std::optional<RecurTutorialData> resume;
  std::optional<RecurTutorialData> recurTutorial() const override { return resume; }
  void SaveRecurIndex(const std::string&, int, bool) override {}
  void CancelRecurIndex() override {}
  bool HasCompleteGuide(const std::string&) const override { return false; }
  void CompleteGuide(const std::string&) override {}
  void StartTutorial(const std::string&) override {}
};

// Does nothing when asked to load or play. The tests raise the events it inherits themselves,
// which lets them choose the placement and the outcome.
class SilentAds : public IADServer {
 public:
  bool hasPlayingAD() const override { return false; }
  void LoadAD(ADPlacementEnum) override {}
  void PlayAD(ADPlacementEnum) override {}
  void PlayADError() override {}
  bool GetPlayableByPlacement(ADPlacementEnum) override { return true; }
};

class UserBehaviourDisposeTest : public test::EngineFixture {
 protected:
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  std::shared_ptr<RecordingUpload> upload = std::make_shared<RecordingUpload>();
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<SilentAds> ads = std::make_shared<SilentAds>();
  GameObject* system = nullptr;
  GameWorld* world = nullptr;
  GameDataMgr* data = nullptr;
  DayLevelMgr* days = nullptr;

  void SetUp() override {
    LocalStore::SetStore(store);
    // The cache outlives a single test, so it is emptied before ReloadSystem() creates components
    // that might read a count left there.
    CacheStore::DeleteAll();
    ReloadSystem();
  }
  void TearDown() override {
    CacheStore::DeleteAll();
    LocalStore::SetStore(nullptr);
  }
  // A fresh set of the run's owners, as a "SystemScene" load makes them.
  void ReloadSystem() {
    // The old owners go before the new ones are made, so two worlds never exist side by side. On
    // the first call there is nothing to destroy.
    if (system) engine.DestroyImmediate(system);
    system = engine.CreateGameObject("World");
    world = system->AddComponent<GameWorld>();
    data = system->AddComponent<GameDataMgr>();
    days = system->AddComponent<DayLevelMgr>();
    days->autoChooseLevel = 1;
  }
  UserBehaviourDispose* Listener() {
    auto* listener = engine.CreateGameObject("UserBehaviourDispose")->AddComponent<UserBehaviourDispose>();
    UserBehaviourDispose::Collaborators c;
    c.userBehaviour = upload;
    c.tutorialMgr = tutorial;
    c.gameWorld = world->GetHandle<GameWorld>();
    c.dayMgr = days->GetHandle<DayLevelMgr>();
    c.dataMgr = data->GetHandle<GameDataMgr>();
    c.adServer = ads;
    c.userInfo = std::make_shared<UserInfo>();
    listener->InitDP(std::move(c));
    return listener;
  }
};

TEST_F(UserBehaviourDisposeTest, AResumedLevelSendsNoStartButItsRestartStillCountsAsAFailure) {
  Listener();
  // Set after the listener was injected, so the listener must ask for the resume point when the
  // level starts, not keep an earlier answer.
  tutorial->resume = RecurTutorialData{"T1", 2};
  // Drops what the injection may have sent, leaving only the answers to the two events below.
  upload->calls.clear();
  world->onStartGameEvent.Raise(1);
  world->onRestartGameEvnet.Raise(1);
  EXPECT_EQ(upload->calls, (std::vector<std::string>{"fail 1", "drops 0 0 1"}));
}

TEST_F(UserBehaviourDisposeTest, RelaysTheRunAndTheAdsInOrder) {
  Listener();
  world->onStartGameEvent.Raise(1);
  world->onEndGameEvent.Raise(1, true, true);
  world->onRestartGameEvnet.Raise(1);
  world->onEndGameEvent.Raise(1, false, false);
  ads->onADPlayEvent.Raise(ADPlacementEnum::ResurgenceAD);
  ads->onADFinishedEvent.Raise(ADCloseMsg{ADPlacementEnum::ResurgenceAD, false});
  // The list is not cleared after Listener(), so it covers the whole exchange. The ads' lines end
  // it: 2 is the number of ResurgenceAD, and "failed" comes from the false in ADCloseMsg.
  EXPECT_EQ(upload->calls, (std::vector<std::string>{"userInfo 1", "signIn", "start 1", "finish 1", "fail 1",
                                                     "drops 0 0 1", "death 1 0", "playAD 2", "finishAD 2 failed"}));
  // The identity was made at the injection.
  EXPECT_TRUE(store->HasKey(UserInfo::USER_ID_STORE_KEY));
  EXPECT_TRUE(store->HasKey(UserInfo::CREATED_TIMESTAMP_KEY));
}

TEST_F(UserBehaviourDisposeTest, ThePerfectDropsAreTheRunsOwnAcrossASystemSceneReload) {
  UserBehaviourDispose* first = Listener();
  data->AddPerfectSupportCount();
  world->onStartGameEvent.Raise(1);  // 1 already counted before the start
  data->AddPerfectSupportCount();
  data->AddPerfectSupportCount();
  upload->calls.clear();
  world->onRestartGameEvnet.Raise(1);
  // Three perfect supports were counted, one of them before the start, so the run's own share is 3
  // - 1 = 2. The line reads as drops, perfect supports, level.
  EXPECT_EQ(upload->calls.back(), "drops 0 2 1");

  // The reload makes new run statistics; the cached count is the new run's start.
  ReloadSystem();
  UserBehaviourDispose* second = Listener();
  world->onStartGameEvent.Raise(1);
  for (int i = 0; i < 4; ++i) data->AddPerfectSupportCount();
  upload->calls.clear();
  world->onRestartGameEvnet.Raise(1);
  // Only the 4 counted since this start belong to the run, whatever the new statistics began with.
  // The first listener is still alive and shares the upload, so comparing the whole list also
  // shows that it does not answer for the new world.
  EXPECT_EQ(upload->calls, (std::vector<std::string>{"fail 1", "drops 0 4 1"}));

  // Destroyed listeners hear nothing more.
  engine.DestroyImmediate(&first->gameObject());
  engine.DestroyImmediate(&second->gameObject());
  upload->calls.clear();
  world->onStartGameEvent.Raise(1);
  // The ads server belongs to the fixture and outlives both listeners, so they must have left its
  // events as well as the world's.
  ads->onADPlayEvent.Raise(ADPlacementEnum::Coin1);
  EXPECT_TRUE(upload->calls.empty());
}

}  // namespace
}  // namespace hw
