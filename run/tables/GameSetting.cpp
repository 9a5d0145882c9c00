/*
 * Fills the run's four tables in the constructor: goods, buffs, item levels and TV rewards. Each
 * builder writes its own table and reads none of the others, so their order is free. The tables
 * meet only through ids: a goods row or an item level can name a buff by string, and
 * FindBuffConfig turns that string into a row of buffConfigs. A misspelt id goes unnoticed while
 * building and shows only as a nullptr at lookup. The two weighted tables also store the sum of
 * their rates, worked out from the same rows.
 */
#include "run/tables/GameSetting.h"

#include <string>

namespace hw {

namespace {
// The upgrade levels of the pick-up items that have a buff family, 0 to 8.
constexpr int kBuffFamilyLevels = 9;
// Used by Lasting and by the two rows of BuildBuffs that are run-long but pass true for the
// visual, which Lasting cannot do.
constexpr float kRunLong = BuffConfig::kRunLong;

// Rate, price and upgradePrice stand side by side as plain numbers, so the compiler does not
// notice a swap. Fenda1 with 35, 50, 100 has weight 35 and costs 50 at first, then 150, then 250
// as earlier purchases add up.
GameGoodsConfig Goods(GoodsType type, int rate, float price, float upgradePrice, std::string name, std::string desc,
                      std::string buffId, std::string equipId) {
  GameGoodsConfig goods;
  goods.rate = rate;
  goods.goodsType = type;
  goods.goodsName = std::move(name);
  goods.price = price;
  goods.desc = std::move(desc);
  goods.buffId = std::move(buffId);
  goods.equipId = std::move(equipId);
  goods.upgradePrice = upgradePrice;
  return goods;
}

// The braces fill ItemLevelConfig in the order its fields are declared. Reordering fields of the
// same type there, such as partCount and bottleCapPerPart, would swap their values without an
// error.
ItemLevelConfig Level(DroppedItemType type, int level, int partCount, int bottleCapPerPart, float effect,
                      std::string buffId) {
  return ItemLevelConfig{type, level, partCount, bottleCapPerPart, effect, std::move(buffId)};
}

// A run-long buff without a visual.
BuffConfig Lasting(std::string id, float effect, BuffEffectType type, bool canOverlap = false,
                   std::string effectBuff = {}) {
  return BuffConfig(std::move(id), kRunLong, effect, type, false, canOverlap, std::move(effectBuff));
}
}  // namespace

GameSetting::GameSetting() {
  BuildGoods();
  BuildBuffs();
  BuildItemLevels();
  BuildTVRewards();
}

// Scans the rows in order and compares whole ids, case included. The pointer leads into
// buffConfigs itself, so it is valid only while that vector is neither rebuilt nor grown.
const BuffConfig* GameSetting::FindBuffConfig(const std::string& buffId) const {
  for (const auto& config : buffConfigs)
    if (config.buffId == buffId) return &config;
  return nullptr;
}

// Only the first seven rows have an upgradePrice above 0; the others keep their price however
// often they are bought. The buff ids must match rows of BuildBuffs letter for letter, and the six
// named here are built there with canOverlap set.
void GameSetting::BuildGoods() {
  using G = GoodsType;
  auto& rows = gameGoodsConfigContainer.configs;
  // Assigning the whole list replaces what was there, so a second call would not double the rows.
  rows = {
      Goods(G::Mimi, 35, 50, 50, "goods/mini/name", "goods/mini/desc", "", ""),
      Goods(G::Fenda1, 35, 50, 100, "goods/fenda/name", "goods/fenda1/desc", "FENDA1_BUFF", ""),
      Goods(G::Fenda2, 25, 120, 200, "goods/fenda/name", "goods/fenda2/desc", "FENDA2_BUFF", ""),
      Goods(G::Fenda3, 15, 250, 300, "goods/fenda/name", "goods/fenda3/desc", "FENDA3_BUFF", ""),
      Goods(G::BoboXing1, 35, 50, 100, "goods/boboxing/name", "goods/boboxing1/desc", "BOBOXING1_BUFF", ""),
      Goods(G::BoboXing2, 25, 120, 200, "goods/boboxing/name", "goods/boboxing2/desc", "BOBOXING2_BUFF", ""),
      Goods(G::BoboXing3, 15, 250, 300, "goods/boboxing/name", "goods/boboxing3/desc", "BOBOXING3_BUFF", ""),
      Goods(G::Banana, 8, 50, 0, "goods/banana/name", "goods/banana/gsdesc", "", "Banana"),
      Goods(G::MasterHat, 8, 300, 0, "goods/masterhat/name", "goods/masterhat/gsdesc", "", "WizardHat"),
      Goods(G::ShitTool, 10, 80, 0, "goods/shittool/name", "goods/shittool/gsdesc", "", "Plunger"),
      Goods(G::KingSword, 8, 300, 0, "goods/kingsword/name", "goods/kingsword/gsdesc", "", "KingSword"),
      Goods(G::MagicStick, 10, 80, 0, "goods/magicstick/name", "goods/magicstick/desc", "", "MagicStick"),
      Goods(G::KuugaMask, 10, 300, 0, "goods/kuugamask/name", "goods/kuugamask/gsdesc", "", "KuugaMask"),
      Goods(G::CosmicCap, 10, 200, 0, "goods/cosmiccap/name", "goods/cosmiccap/desc", "", "CosmicCap"),
      Goods(G::SuckMachine, 12, 180, 0, "goods/suckMachine/name", "goods/suckMachine/desc", "", "SuckMachine"),
      Goods(G::FisherHat, 8, 250, 0, "goods/fisherhat/name", "goods/fisherhat/gsdesc", "", "FisherHat"),
      Goods(G::Umbrella, 8, 600, 0, "goods/umbrella/name", "goods/umbrella/gsdesc", "", "Umbrella"),
      Goods(G::FishTool, 8, 350, 0, "goods/fishtool/name", "goods/fishtool/gsdesc", "", "FishTool"),
      Goods(G::KuugaBelt, 8, 100, 0, "goods/kuugabelt/name", "goods/kuugabelt/desc", "", "KuugaBelt"),
      Goods(G::JiangShiHat, 8, 500, 0, "goods/jiangshihat/name", "goods/jiangshihat/gsdesc", "", "JiangShiHat"),
      Goods(G::GraphicsCard, 8, 50, 0, "goods/graphicscard/name", "goods/graphicscard/desc", "", "GraphicsCard"),
      Goods(G::Duck, 9, 200, 0, "goods/duck/name", "goods/duck/desc", "", "Duck"),
      Goods(G::DrinkHat, 8, 300, 0, "goods/drinkHat/name", "goods/drinkHat/desc", "", "DrinkHat"),
      Goods(G::Broom, 12, 180, 0, "goods/broom/name", "goods/broom/desc", "", "Broom"),
      Goods(G::HalloweenBelt, 10, 250, 0, "goods/halloweenBelt/name", "goods/halloweenBelt/desc", "", "HalloweenBelt"),
      Goods(G::PumpkinHat, 8, 450, 0, "goods/pumpkinHat/name", "goods/pumpkinHat/desc", "", "PumpkinHat"),
  };
  // Rates are relative weights and need not add up to a round number: these rows give 356, so Mimi
  // with 35 holds just under a tenth of the total.
  int sum = 0;
  for (const auto& row : rows) sum += row.rate;
  // This is a stored copy of the total, so code that changes a row's rate or adds a row must also
  // set it again.
  gameGoodsConfigContainer.sumRate = static_cast<float>(sum);
}

// Builds the levelled families first, then appends the single buffs. Ids must stay unique across
// both parts, since FindBuffConfig returns the first match and would hide a later row.
void GameSetting::BuildBuffs() {
  using B = BuffEffectType;
  buffConfigs.clear();
  // Room for 36 family rows and the 63 single rows, 99 in all. A wrong count here costs only
  // memory or a reallocation, not a row.
  buffConfigs.reserve(4 * kBuffFamilyLevels + 63);
  // A template for one row per level: the level changes only the id and the duration, while
  // effect, type and the visual flag are shared by the whole family.
  struct Family {
    const char* prefix;
    float baseDuration;
    float durationPerLevel;
    float effect;
    BuffEffectType type;
    bool special;
  };
  const Family families[] = {
      {"SB_BUFF_L", 8, 1, 6, B::AddSpeed, true},
      {"LIBAO_BUFF_L", 8, 1, 15, B::AddKickRange, true},
      {"CART_BUFF_L", 4, 1, 0, B::SprintByCart, true},
      {"CART_BUFF_SUCK_COIN_L", 4, 0.5f, 0, B::SuckCoin, false},
  };
  for (const auto& family : families) {
    for (int n = 0; n < kBuffFamilyLevels; ++n) {
      // Level 0 has the base duration and each level adds a fixed step: SB_BUFF_L3 lasts 8 + 1 * 3
      // = 11, and CART_BUFF_SUCK_COIN_L8 lasts 4 + 0.5 * 8 = 8.
      float duration = family.baseDuration + family.durationPerLevel * static_cast<float>(n);
      // The level number is appended to the prefix, giving ids such as LIBAO_BUFF_L2.
      // BuildItemLevels spells these ids out by hand, so a changed prefix must be changed there
      // too.
      buffConfigs.emplace_back(family.prefix + std::to_string(n), duration, family.effect, family.type, family.special,
                               false);
    }
  }
  // Four rows name a second row as their effectBuff: BANANA_BUFF2, KUUGA_BUFF2,
  // JIANG_SHI_HAT_BUFF2 and PERFECT_SUPPORT_BUFF. Each target is in this list too, with a limited
  // duration of its own (2, 1, 0.5 and 5), and renaming one means changing both strings.
  const BuffConfig singles[] = {
      Lasting("BANANA_BUFF", 0.5f, B::AddSpeed),
      Lasting("BANANA_BUFF2", 0.5f, B::SupportAddSpeed, false, "BANANA_BUFF2_EFFECT"),
      BuffConfig("BANANA_BUFF2_EFFECT", 2, 1, B::AddSpeed, true, false),
      Lasting("MASTER_HAT_BUFF", 0.3f, B::AddEnergy),
      Lasting("MASTER_HAT_BUFF2", 0.18f, B::BoomNoConsume),
      Lasting("FENDA1_BUFF", 0.08f, B::AddEnergy, true),
      Lasting("FENDA2_BUFF", 0.16f, B::AddEnergy, true),
      Lasting("FENDA3_BUFF", 0.24f, B::AddEnergy, true),
      Lasting("SHIT_TOOL_BUFF", 1, B::AddBottleCap),
      Lasting("SUCK_MACHINE_BUFF", 1, B::SuckCoin),
      Lasting("SUCK_MACHINE_BUFF2", 0.5f, B::AddSpeed),
      Lasting("BOBOXING1_BUFF", 0.5f, B::AddSpeed, true),
      Lasting("BOBOXING2_BUFF", 1, B::AddSpeed, true),
      Lasting("BOBOXING3_BUFF", 1.5f, B::AddSpeed, true),
      Lasting("CHANGE_SHEEP", 1.5f, B::ChangeSheep),
      Lasting("MAGIC_STICK_BUFF", 0.1f, B::AddEnergy),
      Lasting("MAGIC_STICK_BUFF2", 0.1f, B::BoomReturnEnergy),
      Lasting("KING_SWORD_BUFF", 2.4f, B::AddSpeed),
      Lasting("KING_SWORD_BUFF2", 2, B::AddBottleCap),
      Lasting("HELL_BOY_BUFF", 3, B::StartGameBoom),
      Lasting("FROG_HAT_BUFF", 1, B::StartGameBoom),
      Lasting("KUUGA_BUFF", 2.2f, B::AddSpeed),
      Lasting("KUUGA_BUFF2", 0, B::SupportAddSpeed, false, "KUUGA_BUFF_EFFECT"),
      BuffConfig("KUUGA_BUFF_EFFECT", 1, 5, B::AddSpeed, true, false),
      Lasting("VORNEL_BUFF", 0.8f, B::AddSpeed),
      Lasting("TAPH_BUFF", 0.08f, B::AddEnergy),
      Lasting("COSMIC_CAP_BUFF1", 0.1f, B::AddEnergy),
      Lasting("COSMIC_CAP_BUFF2", 1.6f, B::AddSpeed),
      Lasting("MONKEY_HAMMER_BUFF", 0.15f, B::AddEnergy),
      Lasting("MONKEY_HAMMER_BUFF2", 0.12f, B::BoomNoConsume),
      Lasting("UMBRELLA_BUFF", 3, B::AddSpeed),
      Lasting("UMBRELLA_BUFF2", 0.2f, B::AddEnergy),
      Lasting("FISH_HAT_BUFF", 2, B::AddSpeed),
      Lasting("FISH_HAT_BUFF2", 0.15f, B::BoomReturnEnergy),
      Lasting("FISH_TOOL_BUFF", 2.4f, B::AddSpeed),
      Lasting("FISH_TOOL_SUPPORT_BOOM", 20, B::SupportBoom),
      Lasting("KUUGA_BELT_BUFF", 0.1f, B::BoomNoConsume),
      Lasting("COIN_BADGE_BUFF", 20, B::TunnelAddCoin),
      Lasting("JIANG_SHI_HAT_BUFF", 2, B::AddSpeed),
      Lasting("JIANG_SHI_HAT_BUFF2", 0, B::KickAddSpeed, false, "JIANG_SHI_HAT_BUFF2_EFFECT"),
      BuffConfig("JIANG_SHI_HAT_BUFF2_EFFECT", 0.5f, 3, B::AddSpeed, true, false),
      Lasting("JIANG_SHI_HAT_BUFF3", 0.15f, B::AddEnergy),
      Lasting("DUCK_BUFF", 3, B::ChaseDadAddSpeed),
      Lasting("GRAPHICS_CARD_BUFF", 100, B::AddADCoin),
      Lasting("CHANGE_BASKETBALL_BUFF", 100, B::ChangeBasketball, true),
      Lasting("CHANGE_BASKETBALL_BUFF2", 100, B::ChangeBasketball2, true),
      Lasting("BROOM_BUFF", 0.9f, B::AddSpeed),
      Lasting("BROOM_BUFF2", 5, B::BoomExtraBottleCap),
      Lasting("PUMPKIN_BUFF", 2, B::AddSpeed),
      Lasting("PUMPKIN_BUFF2", 0.15f, B::AddEnergy),
      Lasting("PUMPKIN_BUFF3", 20, B::PerfectSupportAddEnergy),
      Lasting("HALLOWEEN_BELT_BUFF", 0.3f, B::BoomReturnEnergy),
      Lasting("DRINK_HAT_BUFF", 0, B::PerfectSupportOccurPlane),
      Lasting("PERFECT_SUPPORT_BUFF", 0, B::PerfectSupportAddSpeed, false, "PERFECT_SUPPORT_BUFF_EFFECT"),
      BuffConfig("PERFECT_SUPPORT_BUFF_EFFECT", 5, 4, B::AddSpeed, true, false),
      Lasting("BOTTLE_CAP_ADD_ENERGY_BUFF", 1, B::CollectCapAddEnergy),
      Lasting("DOUBLE_BOTTLE_CAP_BUFF", 0, B::DoubleBottleCap),
      Lasting("SUCK_PLANE_ITEM_BUFF", 0, B::SuckPlaneItem),
      Lasting("PLANE_INTERVAL_BUFF", 5, B::PlaneInterval),
      Lasting("PLANE_ITEM_DURATION", 0.4f, B::AddItemDuration),
      BuffConfig("NPC_ADD_SPEED", kRunLong, 3, B::AddSpeed, true, true),
      Lasting("NEXT_ROOM_CART", 0, B::NextRoomCart),
      BuffConfig("BIG_CAR_BATTLE_SPRINT", kRunLong, 0, B::TailShadowEffect, true, false),
  };
  buffConfigs.insert(buffConfigs.end(), std::begin(singles), std::end(singles));
}

// Each pair of type and level may appear only once, because getItemLevelConfig answers nullptr for
// a duplicate just as for a missing row. Libao and SB leave effect at 0 and name a buff that holds
// the strength; Mimi carries its value in effect.
void GameSetting::BuildItemLevels() {
  using D = DroppedItemType;
  // Must agree with the rows below, which cover levels 0 to 3 for each of the three types. The
  // buff families go up to level 8, so raising this needs new rows here but no new buffs until
  // then.
  itemLevelConfigContainer.levelMax = 3;
  // Libao level 2 takes 3 parts at 2000 caps each, 6000 in all. Mimi level 0 needs no parts and no
  // caps.
  itemLevelConfigContainer.itemLevelConfigs = {
      Level(D::Libao, 0, 3, 300, 0, "LIBAO_BUFF_L0"),
      Level(D::Libao, 1, 3, 2000, 0, "LIBAO_BUFF_L1"),
      Level(D::Libao, 2, 3, 4000, 0, "LIBAO_BUFF_L2"),
      Level(D::Libao, 3, 3, 4000, 0, "LIBAO_BUFF_L3"),
      Level(D::SB, 0, 3, 300, 0, "SB_BUFF_L0"),
      Level(D::SB, 1, 3, 2000, 0, "SB_BUFF_L1"),
      Level(D::SB, 2, 3, 4000, 0, "SB_BUFF_L2"),
      Level(D::SB, 3, 3, 4000, 0, "SB_BUFF_L3"),
      Level(D::Mimi, 0, 0, 0, 100, ""),
      Level(D::Mimi, 1, 3, 300, 125, ""),
      Level(D::Mimi, 2, 3, 2000, 150, ""),
      Level(D::Mimi, 3, 3, 4000, 200, ""),
  };
}

// The weights 15, 10 and 5 add up to 30, so the first row holds half of the total. Each row grants
// the same 300 bottle caps.
void GameSetting::BuildTVRewards() {
  auto& rows = tvADRewardConfigContainer.configs;
  rows.clear();
  int sum = 0;
  for (int rate : {15, 10, 5}) {
    TVADRewardConfig row;
    row.rate = rate;
    row.rewardConfigs = {RewardConfig{RewardType::BottleCap, 300}};
    // The row is a fresh local in each pass, so its reward list can be moved out instead of
    // copied.
    rows.push_back(std::move(row));
    sum += rate;
  }
  tvADRewardConfigContainer.sumRate = static_cast<float>(sum);
}

}  // namespace hw
