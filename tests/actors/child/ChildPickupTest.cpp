/*
 * Checks what follows when the child touches a bottle cap or a dropped item: coins, bomb energy,
 * buffs, statistics and sounds, and when an item is left lying. Pickups run through the physics
 * triggers, so a test puts a trigger collider on the child's position, steps the engine and reads
 * the managers afterwards. What an item grants comes from Levels, and whether items may be taken
 * at all depends on LivingFather; tests change both through their public fields.
 */
#include <gmock/gmock.h>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStatus.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IItemLevelManager.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/coin/BottleCap.h"
#include "run/coin/CoinManager.h"
#include "run/coin/DroppedItem.h"
#include "run/event/IFatherGameControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

using D = DroppedItemType;

class Levels : public IItemLevelManager {
 public:
  std::map<D, std::vector<std::string>> buffs;
  int mimiEffect = 125;
  int getEffect(D type) const override { return type == D::Mimi ? mimiEffect : 0; }
  // A type without an entry gives an empty list, which is how a test describes an item that has no
  // buff to grant.
  std::vector<std::string> getBuffIds(D type) const override {
    auto it = buffs.find(type);
    return it == buffs.end() ? std::vector<std::string>{} : it->second;
  }
};

class LivingFather : public IFatherGameControl {
 public:
  bool alive = true;
  bool IsAlive() const override { return alive; }
  float CurrentSpeed() const override { return 0; }
  float PositionX() const override { return 0; }
  void addDadEvent(const OccurDadEvent&) override {}
  Event<>& EndSpitEvent() override { return endSpit; }
  Event<> endSpit;
};

class ChildPickupTest : public EngineFixture {
 protected:
  void SetUp() override {
    auto& audio = AudioEngine::Install(engine, std::make_unique<RecordingAudioBackend>(),
                                       AudioBank::FromJson(nlohmann::json::object()));
    posted = audio.onEventPosted.Subscribe([this](std::uint32_t id, GameObject*) { sounds.push_back(id); });
    GameObject* system = engine.CreateGameObject("SystemScene");
    setting = system->AddComponent<GameSetting>();
    buffs = system->AddComponent<BuffManager>();
    buffs->SetBuffConfigs(&setting->buffConfigs);
    boom = system->AddComponent<BoomManager>();
    coins = system->AddComponent<CoinManager>();
    data = system->AddComponent<GameDataMgr>();
    auto* status = system->AddComponent<ChildStatus>();
    status->boomManager = boom->GetHandle<BoomManager>();
    // The engine owns the manager, so the shared pointer gets a deleter that does nothing; the
    // default one would delete it a second time.
    status->SetBuffSource(std::shared_ptr<IChildBuffSource>(buffs, [](IChildBuffSource*) {}));
    GameObject* c = engine.CreateGameObject("Child");
    c->SetTag("Player");
    c->AddComponent<BoxCollider2D>()->isTrigger = true;
    child = c->AddComponent<ChildGameControl>();
    ChildGameControl::Collaborators col;
    col.status = status->GetHandle<ChildStatus>();
    col.gameDataMgr = data->GetHandle<GameDataMgr>();
    col.coins = coins->GetHandle<CoinManager>();
    col.itemLevels = levels;
    col.fatherControl = HandleOf(father);
    child->SetCollaborators(std::move(col));
    Frames(1);
  }

  // Created at the origin, where the child stands too, so the two overlap from the next physics
  // step on.
  GameObject* Touching(const char* tag) {
    GameObject* g = engine.CreateGameObject(tag);
    g->SetTag(tag);
    g->AddComponent<BoxCollider2D>()->isTrigger = true;
    return g;
  }
  GameObject* Item(D type) {
    GameObject* g = Touching(DroppedItem::kTag);
    g->AddComponent<DroppedItem>()->itemType = type;
    return g;
  }
  int Count(std::uint32_t id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }

  std::vector<std::uint32_t> sounds;
  ScopedConnection posted;
  GameSetting* setting = nullptr;
  BuffManager* buffs = nullptr;
  BoomManager* boom = nullptr;
  CoinManager* coins = nullptr;
  GameDataMgr* data = nullptr;
  ChildGameControl* child = nullptr;
  std::shared_ptr<Levels> levels = std::make_shared<Levels>();
  std::shared_ptr<LivingFather> father = std::make_shared<LivingFather>();
};

TEST_F(ChildPickupTest, ACapIsTakenOnceEvenWhenTwoPhysicsStepsFallInOneFrame) {
  GameObject* g = Touching(BottleCap::kTag);
  auto* cap = g->AddComponent<BottleCap>();
  // A handle can still be asked after the object is destroyed, which the raw pointer cannot.
  Handle<GameObject> handle = g->GetHandle();
  engine.Step(0.05);  // two fixed steps: enter, then stay, in one frame
  ASSERT_TRUE(handle);
  EXPECT_EQ(coins->getRunCoin(), 0) << "rising for the first time: not yet";
  // Puts the cap by hand into the state after its first hop: free to be taken, in no special state
  // and one past the jump limit.
  cap->canGet = true;
  cap->state = BottleCapState::None;
  cap->jumpCount = BottleCap::jumpCountMax + 1;
  g->transform().SetPosition({0, 0, 0});  // back onto the child after its hop
  // Again two physics steps in one frame. The cap's object may still exist for the second, so
  // without a guard the same cap would count twice and give 2.
  engine.Step(0.05);
  EXPECT_EQ(coins->getRunCoin(), 1);
  EXPECT_EQ(Count(SoundIds::EVENTS::PLAY_EAT_COIN_SOUND), 1);
  // Lets the destruction go through, and shows that no further coin is added in the frames after
  // the pickup.
  Frames(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(coins->getRunCoin(), 1);
}

TEST_F(ChildPickupTest, WhatEachItemDoes) {
  const float e = 0.4f;  // PLANE_ITEM_DURATION
  // Stays live through all the rows and stretches each granted buff, so it is left out when the
  // granted ones are listed below.
  buffs->addBuff("PLANE_ITEM_DURATION", 0);
  struct Case {
    const char* what;
    D type;
    std::vector<std::string> levelBuffs;
    bool taken;
    std::vector<std::string> granted;
    float energy;
  };
  for (const Case& c : {
           Case{"Mimi: its level's bomb energy", D::Mimi, {}, true, {}, 125},
           Case{"Libao: its first buff", D::Libao, {"LIBAO_BUFF_L3", "SB_BUFF_L0"}, true, {"LIBAO_BUFF_L3"}, 0},
           Case{"SB", D::SB, {"SB_BUFF_L2"}, true, {"SB_BUFF_L2"}, 0},
           Case{"Cart: the ride and the suction",
                D::Cart,
                {"CART_BUFF_L1", "CART_BUFF_SUCK_COIN_L1"},
                true,
                {"CART_BUFF_L1", "CART_BUFF_SUCK_COIN_L1"},
                0},
           Case{"Cart with one buff: that one", D::Cart, {"CART_BUFF_L4"}, true, {"CART_BUFF_L4"}, 0},
           Case{"Fenda: nothing, but taken", D::Fenda, {}, true, {}, 0},
           Case{"a buff-less Libao stays", D::Libao, {}, false, {}, 0},
       }) {
    SCOPED_TRACE(c.what);
    // Replaces the whole map, so that only the type of this row has buffs to give.
    levels->buffs = {{c.type, c.levelBuffs}};
    // Clears what earlier rows granted, since the manager is shared between them. The item
    // duration buff has none of these effects and survives.
    buffs->removeBuff(BuffEffectType::AddKickRange);
    buffs->removeBuff(BuffEffectType::AddSpeed);
    buffs->removeBuff(BuffEffectType::SprintByCart);
    buffs->removeBuff(BuffEffectType::SuckCoin);
    // Energy, statistics and sounds add up over the rows, so each is checked as a difference from
    // its value before the item appears.
    float energyBefore = boom->receivedEnergy();
    int counted = data->gameData().eatPlaneDropCount;
    int eaten = Count(SoundIds::EVENTS::PLAY_EAT_ITEM);
    Handle<GameObject> item = Item(c.type)->GetHandle();
    Frames(2);
    EXPECT_EQ(static_cast<bool>(item), !c.taken) << "a taken item is gone";
    EXPECT_EQ(data->gameData().eatPlaneDropCount - counted, c.taken ? 1 : 0);
    EXPECT_EQ(Count(SoundIds::EVENTS::PLAY_EAT_ITEM) - eaten, c.taken ? 1 : 0);
    EXPECT_FLOAT_EQ(boom->receivedEnergy() - energyBefore, c.energy);
    std::vector<std::string> live;
    for (auto& b : buffs->buffList())
      if (b.id != "PLANE_ITEM_DURATION") {
        live.push_back(b.id);
        // The configured duration grows by 0.4 of itself, so the check holds for each buff
        // whatever its base length.
        EXPECT_FLOAT_EQ(b.duration, b.buffConfig->duration * (1 + e)) << b.id;
      }
    EXPECT_EQ(live, c.granted);
    // An item that was not taken still lies on the child and would be touched again later, so it
    // is removed by hand.
    if (GameObject* left = item.Get()) engine.DestroyImmediate(left);
  }
}

TEST_F(ChildPickupTest, ALevel3LibaoWithTheItemDurationBuffLasts11Times1Point4Seconds) {
  buffs->addBuff("PLANE_ITEM_DURATION", 0);
  levels->buffs = {{D::Libao, {"LIBAO_BUFF_L3"}}};
  Item(D::Libao);
  Frames(2);
  EXPECT_FLOAT_EQ(buffs->getBuffDuration(BuffEffectType::AddKickRange), 11 * 1.4f);
  // 11 s times 1.4 is 15.4 s. After 15.2 s the buff must still be there, and 0.4 s later, at 15.6
  // s, it must be gone; an unstretched one would have ended at 11 s.
  Seconds(15.2);
  EXPECT_TRUE(buffs->hasBuff(BuffEffectType::AddKickRange));
  Seconds(0.4);
  EXPECT_FALSE(buffs->hasBuff(BuffEffectType::AddKickRange));
}

TEST_F(ChildPickupTest, NoItemIsTakenWhileTheFatherIsDead) {
  father->alive = false;
  GameObject* g = Item(D::Mimi);
  // Several frames of contact, so the refusal has to hold while the touch goes on and not just at
  // its start.
  Frames(3);
  EXPECT_TRUE(g->activeSelf());
  EXPECT_EQ(Count(SoundIds::EVENTS::PLAY_EAT_ITEM), 0);
}

}  // namespace
}  // namespace hw::test
