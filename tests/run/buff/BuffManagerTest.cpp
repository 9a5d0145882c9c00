/*
 * Drives BuffManager through adding, stacking, refreshing, chaining, removal and expiry, using a
 * small table of rows with different traits. The fixture writes the manager's events as label and
 * type number to a shared list; Take hands the list out and empties it, so an expectation covers
 * what happened since the last Take. Expiry follows the engine's game clock, so those tests
 * advance frames instead of calling the manager.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "run/buff/BuffManager.h"
#include "run/tables/GameSetting.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using B = BuffEffectType;

std::string Name(B type) { return std::to_string(static_cast<int>(type)); }

class BuffManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    // A row reads id, seconds, effect value, type, whether it has a visual, whether it stacks, and
    // for CHAIN the id of the buff it triggers. The manager is given the table's address, so the
    // table must stay in place while the manager is used.
    table = {
        BuffConfig("STACK", 5, 2, B::AddSpeed, false, true),
        BuffConfig("SHOWN", 8, 3, B::AddKickRange, true, false),
        BuffConfig("PLAIN", 4, 1, B::AddEnergy, false, false),
        BuffConfig("FOREVER", BuffConfig::kRunLong, 0.5f, B::AddSpeed, false, false),
        BuffConfig("SPEED8", 8, 6, B::AddSpeed, true, false),
        BuffConfig("CHAIN", BuffConfig::kRunLong, 0, B::KickAddSpeed, false, false, "CHAINED"),
        BuffConfig("CHAINED", 2, 1, B::AddSpeed, true, false),
        BuffConfig("CART", 4, 0, B::SprintByCart, true, false),
    };
    mgr = engine.CreateGameObject("World")->AddComponent<BuffManager>();
    mgr->SetBuffConfigs(&table);
    for (auto [event, label] : std::vector<std::pair<Event<B>*, std::string>>{{&mgr->onAddBuff, "add"},
                                                                              {&mgr->onAddNewBuff, "new"},
                                                                              {&mgr->onRefreshBuff, "refresh"},
                                                                              {&mgr->onCleanUpBuff, "cleanup"},
                                                                              {&mgr->onBuffEffectReactive, "reactive"},
                                                                              {&mgr->onAddBuffShowDispose, "show"},
                                                                              {&mgr->onRemoveBuffShowDispose, "hide"}})
      connections += event->Subscribe([this, label](B type) { t.Add(label + ":" + Name(type)); });
  }
  std::vector<std::string> Take() {
    auto out = t.lines;
    t.lines.clear();
    return out;
  }
  float Clock() const { return static_cast<float>(engine.time().time()); }

  std::vector<BuffConfig> table;
  BuffManager* mgr = nullptr;
  ConnectionBag connections;
};

TEST_F(BuffManagerTest, EventSequencesOfAddingStackingReplacingAndRemoving) {
  struct Step {
    const char* what;
    std::function<void(BuffManager&)> act;
    std::vector<std::string> events;
  };
  const std::string speed = Name(B::AddSpeed), kick = Name(B::AddKickRange), energy = Name(B::AddEnergy);
  // The steps share one manager, so their events depend on what earlier steps left. Removal by id
  // raises hide, then cleanup if no buff of the type remains. FOREVER is not live here, yet its
  // hide comes, and the two STACK buffs hold back the cleanup. Removal by type raises cleanup
  // first, and one pair for both STACK buffs.
  std::vector<Step> steps = {
      {"a stacking id, first", [](BuffManager& m) { m.addBuff("STACK", 0); }, {"add:" + speed, "new:" + speed}},
      {"a stacking id, second", [](BuffManager& m) { m.addBuff("STACK", 0); }, {"add:" + speed, "new:" + speed}},
      {"a buff with a visual",
       [](BuffManager& m) { m.addBuff("SHOWN", 0); },
       {"add:" + kick, "new:" + kick, "show:" + kick}},
      {"the same again replaces it", [](BuffManager& m) { m.addBuff("SHOWN", 0); }, {"add:" + kick, "refresh:" + kick}},
      {"an unknown id", [](BuffManager& m) { m.addBuff("NOPE", 0); }, {}},
      {"by id while another of the type lives", [](BuffManager& m) { m.removeBuff("FOREVER"); }, {"hide:" + speed}},
      {"by id, the last of its type",
       [](BuffManager& m) { m.removeBuff("SHOWN"); },
       {"hide:" + kick, "cleanup:" + kick}},
      {"by type with none live", [](BuffManager& m) { m.removeBuff(B::AddEnergy); }, {}},
      {"by type", [](BuffManager& m) { m.removeBuff(B::AddSpeed); }, {"cleanup:" + speed, "hide:" + speed}},
      {"level end without a cart buff",
       [](BuffManager& m) { m.PassLevelDestoryBuff(); },
       {"hide:" + Name(B::SprintByCart)}},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(*mgr);
    EXPECT_EQ(Take(), s.events);
  }
  EXPECT_TRUE(mgr->buffList().empty());
}

TEST_F(BuffManagerTest, SumsAndDurations) {
  mgr->addBuff("STACK", 0);
  mgr->addBuff("STACK", 0);
  EXPECT_FLOAT_EQ(mgr->getSumEffectByProperty(B::AddSpeed), 4);
  mgr->removeBuff(B::AddSpeed);
  mgr->addBuff("FOREVER", 0);
  mgr->addBuff("SPEED8", 0);
  // Counts run-long buffs alone: 0.5 from FOREVER. SPEED8 adds its 6 to the full sum, 6.5.
  EXPECT_FLOAT_EQ(mgr->getForeverSumEffectByProperty(B::AddSpeed), 0.5f);
  EXPECT_FLOAT_EQ(mgr->getSumEffectByProperty(B::AddSpeed), 6.5f);
  EXPECT_FLOAT_EQ(mgr->getSumEffectByProperty(B::BoomNoConsume), 0);
  EXPECT_FALSE(mgr->hasBuff(B::BoomNoConsume));
  EXPECT_TRUE(mgr->hasBuff(std::string("SPEED8")));
  // Created at game clock 0, the cart buff's duration is still found.
  ASSERT_EQ(Clock(), 0);
  // The second argument lengthens the buff by that share: 4 s * (1 + 0.5) = 6 s.
  mgr->addBuff("CART", 0.5f);
  EXPECT_FLOAT_EQ(mgr->getBuffDuration(B::SprintByCart), 6);
  EXPECT_FLOAT_EQ(mgr->getBuffDuration(B::BoomNoConsume), 0);
}

TEST_F(BuffManagerTest, ABuffExpiresAfterItsStretchedDurationOnTheGameClockAndNotDuringAPause) {
  Frames(60);                    // clock 1 s
  mgr->addBuff("SPEED8", 0.4f);  // 11.2 s
  float created = Clock();
  Seconds(5);
  // At time scale 0 these 20 seconds of frames leave the game clock still; if they counted, the
  // 11.2 s buff would end during the pause.
  engine.time().SetTimeScale(0);
  Seconds(20);
  engine.time().SetTimeScale(1);
  // Stops 0.02 s short, more than one frame of 1/60 s, so the last check comes at 11.18 + 0.017 =
  // 11.197 s at the latest and must still find the buff.
  while (Clock() <= created + 11.2f - 0.02f) {
    Frames(1);
    ASSERT_TRUE(mgr->hasBuff(B::AddSpeed)) << "at " << Clock();
  }
  Take();
  while (Clock() <= created + 11.2f + 1e-4f) Frames(1);
  Frames(1);
  EXPECT_FALSE(mgr->hasBuff(B::AddSpeed));
  EXPECT_THAT(Take(), ElementsAre("cleanup:" + Name(B::AddSpeed), "hide:" + Name(B::AddSpeed)));
}

TEST_F(BuffManagerTest, TwoStackedBuffsEachExpireAndRaiseTheirOwnEvents) {
  mgr->addBuff("STACK", 0);
  mgr->addBuff("STACK", 0);
  Take();
  // Past STACK's 5 s. Unlike removal by type, expiry raises a separate pair of events per buff.
  Seconds(5.5);
  // Both went in one frame: each removal raises its events, also the visual one.
  EXPECT_THAT(Take(), ElementsAre("cleanup:" + Name(B::AddSpeed), "hide:" + Name(B::AddSpeed),
                                  "cleanup:" + Name(B::AddSpeed), "hide:" + Name(B::AddSpeed)));
}

TEST_F(BuffManagerTest, ChainedBuffsRefreshAndReactivationShowsEveryVisual) {
  // No KickAddSpeed buff is live yet, so nothing is chained. Once CHAIN is live, the next call
  // adds CHAINED and the one after renews it, which leaves two entries.
  mgr->checkAndAddBuffEffect(B::KickAddSpeed);
  EXPECT_TRUE(mgr->buffList().empty());
  mgr->addBuff("CHAIN", 0);
  mgr->checkAndAddBuffEffect(B::KickAddSpeed);
  mgr->checkAndAddBuffEffect(B::KickAddSpeed);
  EXPECT_EQ(mgr->buffList().size(), 2u) << "the chained buff is refreshed, not stacked";
  mgr->addBuff("SHOWN", 0);
  Take();
  // CHAIN has no visual and raises nothing; CHAINED and SHOWN do, in the order they were added.
  mgr->ReactiveBuffEffect();
  EXPECT_THAT(Take(), ElementsAre("reactive:" + Name(B::AddSpeed), "reactive:" + Name(B::AddKickRange)));
}

TEST_F(BuffManagerTest, AListenerMayCallBackIntoTheManager) {
  // Each new speed buff adds another once; the re-entered add sees the list already changed.
  ScopedConnection again = mgr->onAddNewBuff.Subscribe([this](B type) {
    // The adds nest: the list holds 1, then 2, then 3 buffs when the event arrives, and at 3 the
    // listener stops. Without the size limit the recursion would not end.
    if (type == B::AddSpeed && mgr->buffList().size() < 3) mgr->addBuff("STACK", 0);
  });
  mgr->addBuff("STACK", 0);
  EXPECT_EQ(mgr->buffList().size(), 3u);
  // Removes PLAIN in the middle of the speed removal. This raises cleanup again, but by then no
  // energy buff is live, so the nested call raises nothing and the recursion ends.
  ScopedConnection removeOnCleanup = mgr->onCleanUpBuff.Subscribe([this](B) { mgr->removeBuff(B::AddEnergy); });
  mgr->addBuff("PLAIN", 0);
  mgr->removeBuff(B::AddSpeed);
  EXPECT_TRUE(mgr->buffList().empty());
}

TEST(BuffManagerSettingsTest, ABuffAddedBeforeTheManagerStartsIsKept) {
  Engine engine{1};
  GameObject* g = engine.CreateGameObject("World");
  auto* setting = g->AddComponent<GameSetting>();
  auto* mgr = g->AddComponent<BuffManager>();
  mgr->SetBuffConfigs(&setting->buffConfigs);  // what injection does
  mgr->addBuff("BANANA_BUFF", 0);              // an equipment holder's first start may come first
  // The steps come after the add, so whatever the manager does on its start must leave the list
  // intact.
  engine.Step();
  engine.Step();
  EXPECT_TRUE(mgr->hasBuff(std::string("BANANA_BUFF")));
}

}  // namespace
}  // namespace hw::test
