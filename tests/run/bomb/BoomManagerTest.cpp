/*
 * Feeds BoomManager energy, uses and taps, then compares its bombs, leftover energy and events
 * with expected values. Three subscriptions write the events as strings to one shared log, so a
 * test checks their order as well as their content. Hold sets the starting state and empties the
 * log, which leaves the events of the step under test. Buffs come from a BuffManager that finds
 * rows appended to the setting's table.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/tables/GameSetting.h"
#include "tests/support/BombRig.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class BoomManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    GameObject* system = engine.CreateGameObject("SystemScene");
    setting = system->AddComponent<GameSetting>();
    const BombRig rig = AddBombRig(*system, *setting);
    boom = rig.boom;
    buffs = rig.buffs;
    boom->SetBuffManager(buffs->GetHandle<BuffManager>());
    Listen();
  }
  void Listen() {
    added = boom->OnBoomNumAdd.Subscribe([this](int n) { log.push_back("num " + std::to_string(n)); });
    energy = boom->OnBoomEnergyAdd.Subscribe(
        [this](float e) { log.push_back("energy " + std::to_string(static_cast<int>(e))); });
    used = boom->OnBoomUse.Subscribe([this](int n) { log.push_back("use " + std::to_string(n)); });
  }
  // Brings the manager to n bombs and e energy without recording it.
  void Hold(int n, float e) {
    // A bomb costs 100 energy, so Hold(2, 10) adds 210. The call adds to what is there, so the
    // state comes out as asked only if the manager starts empty.
    boom->addEnergy(static_cast<float>(n) * 100 + e);
    log.clear();
  }

  GameSetting* setting = nullptr;
  BuffManager* buffs = nullptr;
  BoomManager* boom = nullptr;
  std::vector<std::string> log;
  // Declared after log, so they are destroyed before the vector their callbacks write to.
  ScopedConnection added, energy, used;
};

TEST_F(BoomManagerTest, EnergyBecomesBombsUpToThree) {
  struct Case {
    int bombs;
    float energy;
    float add;
    int wantBombs;
    float wantEnergy;
    std::vector<std::string> events;
  };
  // Energy past the third bomb is dropped: 90 + 50 = 140 pays for that bomb and the other 40 is
  // lost. A full manager takes nothing and stays silent.
  for (const Case& c : {
           Case{2, 90, 50, 3, 0, {"num 3", "energy 0"}},
           Case{0, 50, 260, 3, 0, {"num 3", "energy 0"}},
           Case{0, 30, 40, 0, 70, {"energy 70"}},
           Case{1, 60, 40, 2, 0, {"num 2", "energy 0"}},
           Case{3, 0, 50, 3, 0, {}},
       }) {
    SCOPED_TRACE(std::to_string(c.bombs) + " bombs + " + std::to_string(c.energy) + " then " + std::to_string(c.add));
    // Hold needs an empty manager, so a case gets a new one, and Listen moves the subscriptions to
    // it.
    boom = engine.CreateGameObject("Fresh")->AddComponent<BoomManager>();
    Listen();
    Hold(c.bombs, c.energy);
    boom->addEnergy(c.add);
    EXPECT_EQ(boom->boomNum(), c.wantBombs);
    EXPECT_FLOAT_EQ(boom->boomEnergy(), c.wantEnergy);
    EXPECT_EQ(log, c.events);
  }
}

TEST_F(BoomManagerTest, UsingSpendsOneAndNothingWithoutABomb) {
  boom->usedBoom();
  EXPECT_TRUE(log.empty());
  Hold(2, 10);
  boom->usedBoom();
  EXPECT_EQ(boom->boomNum(), 1);
  EXPECT_FLOAT_EQ(boom->boomEnergy(), 10);
  EXPECT_EQ(log, (std::vector<std::string>{"use 1"}));
}

TEST_F(BoomManagerTest, ANoConsumeBuffOfOneAlwaysKeepsTheBombAndStillReportsTheUse) {
  setting->buffConfigs.push_back(Buff("KEEP", 9999, 1, BuffEffectType::BoomNoConsume));
  buffs->addBuff("KEEP", 0);
  Hold(1, 0);
  // The use event carries the bombs left, which stays at 1 because none is spent.
  for (int i = 0; i < 5; ++i) boom->usedBoom();
  EXPECT_EQ(boom->boomNum(), 1);
  EXPECT_EQ(log, (std::vector<std::string>(5, "use 1")));
}

TEST_F(BoomManagerTest, AReturnEnergyBuffRefillsAfterTheUse) {
  setting->buffConfigs.push_back(Buff("BACK", 9999, 0.15f, BuffEffectType::BoomReturnEnergy));
  buffs->addBuff("BACK", 0);
  // 0.15 of a bomb's 100 energy comes back: 90 + 15 = 105, one bomb and 5 over. The log truncates
  // to int, so a result just under 5 would read as 4.
  Hold(1, 90);
  boom->usedBoom();
  EXPECT_EQ(boom->boomNum(), 1) << "the bomb is spent, then 15 energy tops 90 up to a new one";
  EXPECT_NEAR(boom->boomEnergy(), 5, 1e-3);
  EXPECT_EQ(log, (std::vector<std::string>{"use 0", "num 1", "energy 5"}));
}

TEST_F(BoomManagerTest, ATapThrowsOnlyWithABombAndAnAction) {
  int thrown = 0;
  boom->useBoom();  // no action, no bomb
  boom->UseSkillHandle = [&] { ++thrown; };
  boom->useBoom();
  EXPECT_EQ(thrown, 0) << "no bomb held";
  Hold(1, 0);
  boom->UseSkillHandle = nullptr;
  boom->useBoom();
  boom->UseSkillHandle = [&] { ++thrown; };
  boom->useBoom();
  EXPECT_EQ(thrown, 1);
  EXPECT_EQ(boom->boomNum(), 1) << "the tap only asks; the blast spends";
}

}  // namespace
}  // namespace hw::test
