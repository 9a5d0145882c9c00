/*
 * Pins the built-in game tables: goods, TV rewards, buffs and item levels. Each fixture test reads
 * a freshly constructed GameSetting, so the expectations describe its defaults. Beyond single
 * values, the tests check what ties the tables together: weight sums match their rows, ids are
 * unique, and buff ids named by goods, items or other buffs exist in the buff table. Adding or
 * reordering rows therefore means updating the counts, sums and indexes here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "run/tables/GameSetting.h"

namespace hw {
namespace {

class GameSettingTest : public ::testing::Test {
 protected:
  GameSetting setting;

  const BuffConfig& Buff(const std::string& id) {
    const BuffConfig* config = setting.FindBuffConfig(id);
    EXPECT_NE(config, nullptr) << id;
    // A missing id is reported but does not stop the test, so the caller still needs a row to
    // read. Being static, this default row outlives the call that returns a reference to it.
    static const BuffConfig missing;
    return config ? *config : missing;
  }
};

TEST_F(GameSettingTest, SwitchDefaults) {
  EXPECT_FLOAT_EQ(setting.supportNearLimiter, 1);
  EXPECT_FLOAT_EQ(setting.suppoerFarLimiter, 7);
  EXPECT_TRUE(setting.bottleCapSwitch);
  EXPECT_TRUE(setting.adSwitch);
  EXPECT_TRUE(setting.enableTutorial);
}

TEST_F(GameSettingTest, GoodsTableHasEveryRowAndItsWeightSum) {
  const auto& goods = setting.gameGoodsConfigContainer.configs;
  ASSERT_EQ(goods.size(), 26u);
  int sum = 0;
  std::set<GoodsType> types;
  for (const auto& row : goods) {
    sum += row.rate;
    EXPECT_TRUE(types.insert(row.goodsType).second) << "goods type twice";
    // A row may name a buff or a piece of equipment, or neither, but not both.
    EXPECT_TRUE(row.buffId.empty() || row.equipId.empty()) << row.goodsName;
  }
  EXPECT_EQ(sum, 356);
  // The stored sum is kept apart from the rows, so it has to change together with any rate; the
  // loop above adds the rates up independently.
  EXPECT_FLOAT_EQ(setting.gameGoodsConfigContainer.sumRate, 356);
  for (GoodsType missing :
       {GoodsType::Shoes, GoodsType::Balloon, GoodsType::HellBoyMask, GoodsType::FrogHat, GoodsType::CoinBadge})
    EXPECT_EQ(types.count(missing), 0u);

  EXPECT_EQ(goods.front().goodsType, GoodsType::Mimi);
  EXPECT_EQ(goods.front().goodsName, "goods/mini/name");
  // Rows are looked up by position here, so their order is pinned along with their values.
  const auto& fenda3 = goods[3];
  EXPECT_EQ(fenda3.goodsType, GoodsType::Fenda3);
  EXPECT_EQ(fenda3.rate, 15);
  EXPECT_FLOAT_EQ(fenda3.price, 250);
  EXPECT_FLOAT_EQ(fenda3.upgradePrice, 300);
  EXPECT_EQ(fenda3.desc, "goods/fenda3/desc");
  EXPECT_EQ(fenda3.buffId, "FENDA3_BUFF");
  const auto& suck = goods[14];
  EXPECT_EQ(suck.goodsType, GoodsType::SuckMachine);
  EXPECT_EQ(suck.goodsName, "goods/suckMachine/name");
  EXPECT_EQ(suck.equipId, "SuckMachine");
  EXPECT_EQ(goods.back().goodsType, GoodsType::PumpkinHat);
  EXPECT_FLOAT_EQ(goods.back().price, 450);
}

TEST_F(GameSettingTest, EveryGoodsBuffIsInTheBuffTable) {
  for (const auto& row : setting.gameGoodsConfigContainer.configs)
    if (!row.buffId.empty()) {
      EXPECT_NE(setting.FindBuffConfig(row.buffId), nullptr) << row.buffId;
    }
}

TEST_F(GameSettingTest, GoodsDrawCoversBothEndsOfTheRange) {
  const auto& table = setting.gameGoodsConfigContainer;
  ASSERT_NE(table.PickByRate(0), nullptr);
  EXPECT_EQ(table.PickByRate(0)->goodsType, GoodsType::Mimi);
  // A draw of exactly 35 still belongs to the first row and 35.5 to the next, so the border value
  // goes to the earlier row. In the same way, a draw equal to the full sum of 356 must reach the
  // last row and not run off the table.
  EXPECT_EQ(table.PickByRate(35)->goodsType, GoodsType::Mimi);
  EXPECT_EQ(table.PickByRate(35.5f)->goodsType, GoodsType::Fenda1);
  ASSERT_NE(table.PickByRate(356), nullptr);
  EXPECT_EQ(table.PickByRate(356)->goodsType, GoodsType::PumpkinHat);
}

TEST_F(GameSettingTest, TVRewardsAreThreeCapRewardsWeighted15And10And5) {
  const auto& tv = setting.tvADRewardConfigContainer;
  ASSERT_EQ(tv.configs.size(), 3u);
  const int weights[] = {15, 10, 5};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tv.configs[i].rate, weights[i]);
    // Fatal, because the lines below read the first reward.
    ASSERT_EQ(tv.configs[i].rewardConfigs.size(), 1u);
    EXPECT_EQ(tv.configs[i].rewardConfigs[0].rewardType, RewardType::BottleCap);
    EXPECT_EQ(tv.configs[i].rewardConfigs[0].count, 300);
  }
  // 15 + 10 + 5 = 30, so the first reward has half of the total weight.
  EXPECT_FLOAT_EQ(tv.sumRate, 30);
}

TEST_F(GameSettingTest, BuffTableHas99UniqueRowsWithTheFamiliesFirst) {
  ASSERT_EQ(setting.buffConfigs.size(), 99u);
  std::set<std::string> ids;
  for (const auto& row : setting.buffConfigs) EXPECT_TRUE(ids.insert(row.buffId).second) << row.buffId;
  // Four level families of nine rows each, L0 to L8, fill indexes 0 to 35, so the single rows
  // begin at 36.
  EXPECT_EQ(setting.buffConfigs[0].buffId, "SB_BUFF_L0");
  EXPECT_EQ(setting.buffConfigs[9].buffId, "LIBAO_BUFF_L0");
  EXPECT_EQ(setting.buffConfigs[18].buffId, "CART_BUFF_L0");
  EXPECT_EQ(setting.buffConfigs[27].buffId, "CART_BUFF_SUCK_COIN_L0");
  EXPECT_EQ(setting.buffConfigs[36].buffId, "BANANA_BUFF");
  EXPECT_EQ(setting.buffConfigs.back().buffId, "BIG_CAR_BATTLE_SPRINT");
}

TEST_F(GameSettingTest, LevelFamilyRows) {
  struct Case {
    const char* id;
    float duration;
    float effect;
    BuffEffectType type;
    bool special;
  };
  // The durations grow evenly with the level. SB runs from 8 at L0 to 16 at L8, one per level, and
  // CART likewise from 4 to 12. The coin-sucking family adds only half per level: 4 + 3 * 0.5 =
  // 5.5 at L3 and 4 + 8 * 0.5 = 8 at L8.
  const Case cases[] = {
      {"SB_BUFF_L0", 8, 6, BuffEffectType::AddSpeed, true},
      {"SB_BUFF_L8", 16, 6, BuffEffectType::AddSpeed, true},
      {"LIBAO_BUFF_L4", 12, 15, BuffEffectType::AddKickRange, true},
      {"CART_BUFF_L0", 4, 0, BuffEffectType::SprintByCart, true},
      {"CART_BUFF_L8", 12, 0, BuffEffectType::SprintByCart, true},
      {"CART_BUFF_SUCK_COIN_L3", 5.5f, 0, BuffEffectType::SuckCoin, false},
      {"CART_BUFF_SUCK_COIN_L8", 8, 0, BuffEffectType::SuckCoin, false},
  };
  for (const auto& c : cases) {
    const BuffConfig& row = Buff(c.id);
    EXPECT_FLOAT_EQ(row.duration, c.duration) << c.id;
    EXPECT_FLOAT_EQ(row.effect, c.effect) << c.id;
    EXPECT_EQ(row.buffEffectType, c.type) << c.id;
    EXPECT_EQ(row.hasSpecialEffect, c.special) << c.id;
    EXPECT_FALSE(row.canOverlap) << c.id;
    EXPECT_FALSE(row.hasEffectBuff()) << c.id;
  }
  // The families end at L8, so a level beyond that finds no row.
  EXPECT_EQ(setting.FindBuffConfig("SB_BUFF_L9"), nullptr);
}

// These rows follow no level pattern that could be checked, so selected fields are compared with
// literal values.
TEST_F(GameSettingTest, SingleRowsKeepTheirValues) {
  const BuffConfig& kuugaEffect = Buff("KUUGA_BUFF_EFFECT");
  EXPECT_FLOAT_EQ(kuugaEffect.duration, 1);
  EXPECT_FLOAT_EQ(kuugaEffect.effect, 5);
  EXPECT_TRUE(kuugaEffect.hasSpecialEffect);
  const BuffConfig& jiangShi = Buff("JIANG_SHI_HAT_BUFF2_EFFECT");
  EXPECT_FLOAT_EQ(jiangShi.duration, 0.5f);
  EXPECT_FLOAT_EQ(jiangShi.effect, 3);
  const BuffConfig& badge = Buff("COIN_BADGE_BUFF");
  EXPECT_FLOAT_EQ(badge.duration, 9999);
  EXPECT_EQ(badge.buffEffectType, BuffEffectType::TunnelAddCoin);
  const BuffConfig& sprint = Buff("BIG_CAR_BATTLE_SPRINT");
  EXPECT_EQ(sprint.buffEffectType, BuffEffectType::TailShadowEffect);
  EXPECT_TRUE(sprint.hasSpecialEffect);
  EXPECT_FLOAT_EQ(Buff("MASTER_HAT_BUFF2").effect, 0.18f);
  EXPECT_EQ(Buff("CHANGE_BASKETBALL_BUFF2").buffEffectType, BuffEffectType::ChangeBasketball2);
}

TEST_F(GameSettingTest, ExactlyFourBuffsChainAndEachFollowUpIsARow) {
  std::set<std::string> chained;
  for (const auto& row : setting.buffConfigs) {
    if (!row.hasEffectBuff()) continue;
    chained.insert(row.buffId);
    const BuffConfig* followUp = setting.FindBuffConfig(row.effectBuff);
    // Stops the test before a follow-up that was not found is dereferenced.
    ASSERT_NE(followUp, nullptr) << row.effectBuff;
    EXPECT_FALSE(followUp->canOverlap) << "a second trigger must refresh the follow-up, not stack it";
  }
  // Comparing whole sets fails for a buff that gains a follow-up as well as for one that loses it.
  EXPECT_EQ(chained,
            (std::set<std::string>{"BANANA_BUFF2", "KUUGA_BUFF2", "JIANG_SHI_HAT_BUFF2", "PERFECT_SUPPORT_BUFF"}));
  EXPECT_EQ(Buff("BANANA_BUFF2").effectBuff, "BANANA_BUFF2_EFFECT");
  EXPECT_EQ(Buff("PERFECT_SUPPORT_BUFF").effectBuff, "PERFECT_SUPPORT_BUFF_EFFECT");
}

// Overlapping is the exception among the 99 rows. The full set is compared, so a flag set on one
// more row fails just as a dropped one does.
TEST_F(GameSettingTest, ExactlyNineBuffsOverlap) {
  std::set<std::string> overlapping;
  for (const auto& row : setting.buffConfigs)
    if (row.canOverlap) overlapping.insert(row.buffId);
  EXPECT_EQ(overlapping, (std::set<std::string>{"FENDA1_BUFF", "FENDA2_BUFF", "FENDA3_BUFF", "BOBOXING1_BUFF",
                                                "BOBOXING2_BUFF", "BOBOXING3_BUFF", "CHANGE_BASKETBALL_BUFF",
                                                "CHANGE_BASKETBALL_BUFF2", "NPC_ADD_SPEED"}));
}

TEST_F(GameSettingTest, ItemLevelTable) {
  const auto& levels = setting.itemLevelConfigContainer;
  EXPECT_EQ(levels.itemLevelConfigs.size(), 12u);
  EXPECT_EQ(levels.levelMax, 3);
  const ItemLevelConfig* mimi2 = levels.getItemLevelConfig(DroppedItemType::Mimi, 2);
  ASSERT_NE(mimi2, nullptr);
  EXPECT_FLOAT_EQ(mimi2->effect, 150);
  EXPECT_EQ(mimi2->bottleCapPerPart, 2000);
  // A Mimi row works through its effect value and names no buff, whereas the Libao row below
  // points to a buff of its own level.
  EXPECT_TRUE(mimi2->buffId.empty());
  const ItemLevelConfig* libao3 = levels.getItemLevelConfig(DroppedItemType::Libao, 3);
  ASSERT_NE(libao3, nullptr);
  EXPECT_EQ(libao3->buffId, "LIBAO_BUFF_L3");
  // Levels start at 1 and end at levelMax, 3. A level on either side of that range gives null,
  // which callers have to expect.
  EXPECT_EQ(levels.getItemLevelConfig(DroppedItemType::Cart, 0), nullptr);
  EXPECT_EQ(levels.getItemLevelConfig(DroppedItemType::SB, 4), nullptr);
  for (const auto& row : levels.itemLevelConfigs)
    if (!row.buffId.empty()) {
      EXPECT_NE(setting.FindBuffConfig(row.buffId), nullptr) << row.buffId;
    }
}

// The first two rows share type and level and differ only in 2000 against 9999. The lookup returns
// null instead of choosing one of them, so a duplicate row makes that level disappear, while level
// 2 is still found.
TEST(ItemLevelConfigContainerTest, TwoRowsOfOneTypeAndLevelFindNothing) {
  ItemLevelConfigContainer levels;
  levels.itemLevelConfigs = {{DroppedItemType::SB, 1, 3, 2000, 0, "SB_BUFF_L1"},
                             {DroppedItemType::SB, 1, 3, 9999, 0, "SB_BUFF_L1"},
                             {DroppedItemType::SB, 2, 3, 4000, 0, "SB_BUFF_L2"}};
  EXPECT_EQ(levels.getItemLevelConfig(DroppedItemType::SB, 1), nullptr);
  EXPECT_NE(levels.getItemLevelConfig(DroppedItemType::SB, 2), nullptr);
}

}  // namespace
}  // namespace hw
