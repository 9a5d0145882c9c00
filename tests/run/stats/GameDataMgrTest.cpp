/*
 * Follows a run's statistics from the counters that gather them to the achievement records they
 * are handed to when the game ends. The fixture puts a real day manager and a real data manager on
 * one object and surrounds them with fakes. Tests raise counters on the data manager, call
 * OnGameEndCB and then read the fake's call list, where the order of calls matters as well as
 * their values.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "tests/run/support/FakeAchievementMgr.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/event/IFatherStatus.h"
#include "run/stats/GameDataMgr.h"
#include "tests/run/support/FakeDirectoryMgr.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using A = AchievementType;
using Call = FakeAchievementMgr::Call;

// Only the summed distance can be set by a test; the other readings stay at zero.
class WalkRecord : public IFatherStatus {
 public:
  float sum = 0;
  float SumDistance() const override { return sum; }
  float LevelDistance() const override { return 0; }
  int SpitCount() const override { return 0; }
  int DropCount() const override { return 0; }
};

class GameDataMgrTest : public EngineFixture {
 protected:
  void SetUp() override {
    GameObject* g = engine.CreateGameObject("World");
    days->days = {Day(1, {Entry("NightScene", 1)}), Day(2, {Entry("NightScene", 1)}), Day(3, {Entry("NightScene", 1)})};
    // The list is indexed from 0, so index 1 is day 2 (Endless) and index 2 is day 3 (Halloween).
    // Day 1 keeps the default type and serves as the ordinary level day.
    days->days[1].levelType = LevelType::Endless;
    days->days[2].levelType = LevelType::Halloween;
    dayMgr = g->AddComponent<DayLevelMgr>();
    dayMgr->Setup({}, nullptr, nullptr, days, nullptr);
    data = g->AddComponent<GameDataMgr>();
    data->SetCollaborators({}, father, achievements, dayMgr->GetHandle<DayLevelMgr>(), directory);
  }
  // Leaves out the closing Write call, which carries no amount and would otherwise look like a
  // distance record.
  std::vector<Call> Records() const {
    std::vector<Call> out;
    for (auto& c : achievements->calls())
      if (c.op != "Write") out.push_back(c);
    return out;
  }

  std::shared_ptr<DaysInCode> days = std::make_shared<DaysInCode>();
  std::shared_ptr<WalkRecord> father = std::make_shared<WalkRecord>();
  std::shared_ptr<FakeAchievementMgr> achievements = std::make_shared<FakeAchievementMgr>();
  std::shared_ptr<FakeDirectoryMgr> directory = std::make_shared<FakeDirectoryMgr>();
  DayLevelMgr* dayMgr = nullptr;
  GameDataMgr* data = nullptr;
};

TEST_F(GameDataMgrTest, ComboAndItsBest) {
  std::vector<int> raised;
  auto c = data->onChangeComboEvent.Subscribe([&](int v) { raised.push_back(v); });
  for (int i = 0; i < 5; ++i) data->AddCombo(1);
  data->ResetCombo();
  EXPECT_EQ(data->AddCombo(1), 1);
  EXPECT_EQ(data->gameData().combo, 1);
  EXPECT_EQ(data->gameData().maxCombo, 5);
  // The reset raises the event too, with 0, and the next combo starts again from 1.
  EXPECT_THAT(raised, ElementsAre(1, 2, 3, 4, 5, 0, 1));
  // A new run's record keeps only the combo and its best.
  data->AddKickCount();
  data->AddDistnce(3);
  data->CleanAddData();
  EXPECT_EQ(data->gameData().kickCount, 0);
  EXPECT_EQ(data->gameData().distance, 0);
  EXPECT_EQ(data->gameData().maxCombo, 5);
}

TEST_F(GameDataMgrTest, TheHandOverOrderAndSuccessDayOnlyForAWonLevelDay) {
  data->AddDistnce(12.9f);
  data->AddKickCount();
  data->AddKickCount();
  data->AddCombo(3);
  data->AddPerfectSupportCount();
  data->AddGrandmaPurchaseCount();
  data->AddEatPlaneDropCount();
  data->AddKickMonkeyCount();
  data->AddKickFishCount();
  // The maximum distance comes from the father's own sum, not from the distance added above. Both
  // lose their fraction on the way: 40.7 is recorded as 40 and 12.9 as 12.
  father->sum = 40.7f;
  data->OnGameEndCB(1, true, true);
  EXPECT_THAT(
      achievements->calls(),
      ElementsAre(Call{"Set", A::SuccessDay, 1}, Call{"Add", A::SumDistance, 12}, Call{"Add", A::SumKickBarrier, 2},
                  Call{"Set", A::MaxDistance, 40}, Call{"Set", A::MaxCombo, 3}, Call{"Add", A::PerfectSupport, 1},
                  Call{"Add", A::GrandmaPurchase, 1}, Call{"Add", A::PlaneDrop, 1}, Call{"Add", A::KickMonkeyCount, 1},
                  Call{"Add", A::KickFishCount, 1}, Call{"Write", A::SumDistance, 0}));
  EXPECT_TRUE(directory->IsUnlocked(DirectoryEnum::Father));
  EXPECT_TRUE(directory->IsUnlocked(DirectoryEnum::Child));

  struct Case {
    int day;
    bool victory;
    bool successDay;
  };
  for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, false}, Case{1, true, true}}) {
    SCOPED_TRACE(std::to_string(c.day) + (c.victory ? " won" : " lost"));
    auto before = achievements->calls().size();
    data->OnGameEndCB(c.day, c.victory, false);
    // The size taken before the call is the index of the first call this game end adds, which is
    // where SuccessDay stands when it is sent at all.
    EXPECT_EQ(achievements->calls()[before].type == A::SuccessDay, c.successDay);
    // Nine records and the Write make 10 calls, and SuccessDay makes 11. Nothing was gained since
    // the previous end, so records are sent even without a new gain.
    EXPECT_EQ(achievements->calls().size() - before, c.successDay ? 11u : 10u) << "every record is handed over";
  }
}

TEST_F(GameDataMgrTest, ARevivedRunHandsOverOnlyWhatWasGainedSinceItsLastEnd) {
  data->AddDistnce(100);
  data->AddKickCount();
  data->OnGameEndCB(1, false, true);
  data->AddDistnce(50);
  data->OnGameEndCB(1, false, false);
  std::int64_t distance = 0, kicks = 0;
  for (auto& c : Records()) {
    if (c.type == A::SumDistance) distance += c.value;
    if (c.type == A::SumKickBarrier) kicks += c.value;
  }
  // The first end hands over 100 and the second only the 50 gained after it. Sending the running
  // total again would give 250, and the single kick would count twice.
  EXPECT_EQ(distance, 150);
  EXPECT_EQ(kicks, 1);
}

}  // namespace
}  // namespace hw::test
