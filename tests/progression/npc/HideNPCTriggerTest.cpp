/*
 * Checks which hidden character appears and which buff it offers. ChooseOffer takes the day, a
 * character number and a pick function, shows one figure and unlocks its directory entry;
 * TouchNpcAndGetNpcBuff then gives the offer or null. The last test checks the shipped offers
 * against the buff settings.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "progression/npc/HideNPCTrigger.h"
#include "progression/npc/NpcBuffConfig.h"
#include "run/tables/GameSetting.h"
#include "tests/run/support/FakeDirectoryMgr.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;

class HideNPCTriggerTest : public EngineFixture {
 protected:
  // The figures start inactive, so an active one was shown by the trigger. The directory is handed
  // over as it is now, so a test that wants a new fake assigns it before calling Make.
  HideNPCTrigger* Make() {
    GameObject* root = engine.CreateGameObject("HideNPC");
    for (GameObject** g : {&dj, &lion, &et}) {
      *g = engine.CreateGameObject("Figure");
      (*g)->SetActive(false);
    }
    auto* t = root->AddComponent<HideNPCTrigger>();
    t->DJ = dj->GetHandle();
    t->Lion = lion->GetHandle();
    t->ET = et->GetHandle();
    t->DJBuffs = {"A", "B"};
    t->ETBuffs = {"C"};
    t->LionBuffs = {"D", "Unconfigured"};
    t->SetCollaborators([this](const std::string& id) { return live.count(id) > 0; }, config, nullptr, directory);
    return t;
  }

  std::set<std::string> live;
  std::shared_ptr<NpcBuffConfig> config = std::make_shared<NpcBuffConfig>(
      NpcBuffConfig{{{{"A", "intro/A"}}, {{"B", "intro/B"}}, {{"C", "intro/C"}}, {{"D", "intro/D"}}}});
  std::shared_ptr<FakeDirectoryMgr> directory = std::make_shared<FakeDirectoryMgr>();
  GameObject* dj = nullptr;
  GameObject* lion = nullptr;
  GameObject* et = nullptr;
};

// Live buffs leave the draw before the pick: with A live the DJ has only B, so pick 0 gives B. The
// lion's second buff has no config row, so the figure appears and its entry is unlocked, yet the
// touch gives null.
TEST_F(HideNPCTriggerTest, TheDrawShowsOneCharacterWithAnOfferWhoseBuffIsNotLive) {
  struct Case {
    const char* what;
    int day;
    int character;
    int pick;
    std::set<std::string> live;
    const char* offer;  // nullptr: none
    int shown;          // 0 DJ, 1 ET, 2 Lion, -1 none
  };
  for (const Case& c : {
           Case{"day 4: never", 4, 0, 0, {}, nullptr, -1},
           Case{"day 5: the DJ's first", 5, 0, 0, {}, "A", 0},
           Case{"the DJ's second", 7, 0, 1, {}, "B", 0},
           Case{"a live buff is skipped", 5, 0, 0, {"A"}, "B", 0},
           Case{"the alien's only offer is live: no character", 5, 1, 0, {"C"}, nullptr, -1},
           Case{"the lion", 1000, 2, 0, {}, "D", 2},
           Case{"an offer without a row shows the character, offers nothing", 5, 2, 1, {}, nullptr, 2},
       }) {
    SCOPED_TRACE(c.what);
    live = c.live;
    // A new fake for each case, because the unlocked list is compared whole.
    directory = std::make_shared<FakeDirectoryMgr>();
    HideNPCTrigger* t = Make();
    t->ChooseOffer(c.day, c.character, [&](int n) {
      // The pick gets the number of offers left; a character with none must not ask for one.
      EXPECT_GT(n, 0);
      return c.pick;
    });
    const NpcBuffInfo* offer = t->TouchNpcAndGetNpcBuff();
    EXPECT_EQ(offer ? offer->buffId : "none", c.offer ? c.offer : "none");
    EXPECT_EQ(dj->activeSelf(), c.shown == 0);
    EXPECT_EQ(et->activeSelf(), c.shown == 1);
    EXPECT_EQ(lion->activeSelf(), c.shown == 2);
    // Indexed by shown, so it must keep that field's numbering.
    static const DirectoryEnum kEntries[] = {DirectoryEnum::DJ, DirectoryEnum::ET, DirectoryEnum::Lion};
    if (c.shown >= 0)
      EXPECT_THAT(directory->unlocked(), ElementsAre(kEntries[c.shown]));
    else
      EXPECT_TRUE(directory->unlocked().empty());
  }
}

TEST_F(HideNPCTriggerTest, ATakenOfferIsNotOfferedAgain) {
  HideNPCTrigger* t = Make();
  t->ChooseOffer(5, 0, [](int) { return 0; });
  // The first touch has to succeed, or the null after SetHasShow would prove nothing.
  ASSERT_NE(t->TouchNpcAndGetNpcBuff(), nullptr);
  EXPECT_EQ(t->triggerType(), TriggerTypeEnum::NPC_BUFF);
  t->SetHasShow(true);
  EXPECT_EQ(t->TouchNpcAndGetNpcBuff(), nullptr);
}

TEST_F(HideNPCTriggerTest, EveryRunLongOfferHasARowAndEveryRowABuff) {
  auto* setting = engine.CreateGameObject("Setting")->AddComponent<GameSetting>();
  auto config = NpcBuffConfig::Load(Resources(AssetsDir()));
  std::set<std::string> ids;
  for (const auto& row : config->itemList) {
    ids.insert(row.buffId);
    EXPECT_FALSE(row.intro.empty()) << row.buffId;
    EXPECT_NE(setting->FindBuffConfig(row.buffId), nullptr) << row.buffId;
  }
  // Compared as a whole set, so adding or removing a shipped offer means changing this list too.
  EXPECT_EQ(ids, (std::set<std::string>{"NPC_ADD_SPEED", "PERFECT_SUPPORT_BUFF", "BOTTLE_CAP_ADD_ENERGY_BUFF",
                                        "DOUBLE_BOTTLE_CAP_BUFF", "SUCK_PLANE_ITEM_BUFF", "PLANE_INTERVAL_BUFF",
                                        "PLANE_ITEM_DURATION", "NEXT_ROOM_CART"}));
}

}  // namespace
}  // namespace hw::test
