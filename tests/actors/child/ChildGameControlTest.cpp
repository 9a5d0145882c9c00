/*
 * Covers the child's action pipeline, his steering and his kick from the search for targets to the
 * hit. A press runs the registered actions in order of type until one returns true. A kick takes
 * two calls in a fixed order: Kick() collects what is in reach into targetEnemies, and KickHit()
 * later lands on those targets, which may have changed in between. The fixture records each posted
 * sound id, and the tests judge by position, hits, combo and sounds.
 */
#include <gtest/gtest.h>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/entity/CarParts.h"
#include "actors/entity/CommonCar.h"
#include "actors/input/PlayerInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/factory/PrefabPool.h"
#include "run/bomb/BoomManager.h"
#include "run/stats/GameDataMgr.h"
#include "tests/actors/child/ChildTestDoubles.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class ChildGameControlTest : public EngineFixture {
 protected:
  Input* input = nullptr;
  ChildGameControl* child = nullptr;
  FakeFather* father = nullptr;
  GameDataMgr* data = nullptr;
  std::vector<std::uint32_t> posted;
  // The callback writes to posted through this, so the subscription must not outlive the list.
  // Members are destroyed in reverse order, so being declared after posted ends it first.
  ScopedConnection postedConn;

  void SetUp() override {
    input = &Input::Install(engine);
    // Installed before the child exists, so that none of his sounds are missed. The recording
    // backend stands in for a device, and posted ids reach the event even though the bank is built
    // from an empty object.
    auto& audio = AudioEngine::Install(engine, std::make_unique<RecordingAudioBackend>(),
                                       AudioBank::FromJson(nlohmann::json::object()));
    postedConn = audio.onEventPosted.Subscribe([this](std::uint32_t id, GameObject*) { posted.push_back(id); });
    auto* playerInput = engine.CreateGameObject("Input")->AddComponent<PlayerInput>();
    GameObject* system = engine.CreateGameObject("SystemScene");
    auto* status = system->AddComponent<ChildStatus>();
    status->boomManager = system->AddComponent<BoomManager>()->GetHandle<BoomManager>();
    data = system->AddComponent<GameDataMgr>();
    father = engine.CreateGameObject("Father")->AddComponent<FakeFather>();
    GameObject* c = engine.CreateGameObject("Child");
    c->AddComponent<ChildStateControl>();
    child = c->AddComponent<ChildGameControl>();
    child->speed = 6;
    child->moveRule = MoveRuleEnum::None;
    ChildGameControl::Collaborators col;
    col.status = status->GetHandle<ChildStatus>();
    col.father = father->GetHandle<ISupportableFather>();
    col.gameDataMgr = data->GetHandle<GameDataMgr>();
    col.playerInput = playerInput->GetHandle<PlayerInput>();
    child->SetCollaborators(std::move(col));
    // Past the kick cooldown counted from time 0.
    Seconds(1);
  }

  float ChildX() const { return child->transform().position().x; }
  void PlaceChild(float x) { child->FixPosition(x, 0, 0); }
  int PostCount(std::uint32_t id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }

  // The box is centred on x, so the default width covers x - 0.25 to x + 0.25. At height 1 it lies
  // well inside a kick box that reaches from 0 to 4.
  FakeEntity* AddBarrier(float x, float width = 0.5f) {
    GameObject* g = engine.CreateGameObject("Barrier");
    g->SetLayer(Layers::NameToLayer("Barrier"));
    g->transform().SetPosition({x, 1, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->size = {width, 1};
    box->isTrigger = true;
    return g->AddComponent<FakeEntity>();
  }
};

TEST_F(ChildGameControlTest, PipelineKeepsTypeOrderAndRefusesDuplicates) {
  std::vector<ChildActionEnum> types;
  for (auto& e : child->actionHandleList()) types.push_back(e.type);
  // Registered Kick..TalkWithNPC, BuyGoods, InteractTrigger: kept by type.
  EXPECT_EQ(types, (std::vector<ChildActionEnum>{ChildActionEnum::Kick, ChildActionEnum::Support,
                                                 ChildActionEnum::CatchSpit, ChildActionEnum::EnterShop,
                                                 ChildActionEnum::WatchTV, ChildActionEnum::BuyGoods,
                                                 ChildActionEnum::InteractTrigger, ChildActionEnum::TalkWithNPC}));

  std::vector<std::string> order;
  auto first = ChildGameControl::MakeAction([&] {
    order.push_back("first");
    return false;
  });
  auto second = ChildGameControl::MakeAction([&] {
    order.push_back("second");
    return true;
  });
  auto late = ChildGameControl::MakeAction([&] {
    order.push_back("late");
    return true;
  });
  EXPECT_TRUE(child->RegisterAction(ChildActionEnum::Kick, first));
  // Refused because this same action is already held under Kick. Another action under the same
  // type is accepted on the next line, so a type may have several.
  EXPECT_FALSE(child->RegisterAction(ChildActionEnum::Kick, first));
  EXPECT_TRUE(child->RegisterAction(ChildActionEnum::Kick, second));
  EXPECT_TRUE(child->RegisterAction(ChildActionEnum::TalkWithNPC, late));
  // Eight actions of the child's own plus the three accepted here; the refused duplicate adds
  // nothing.
  EXPECT_EQ(child->actionHandleList().size(), 11u);

  // The own kick finds nothing, then ours run in registration order; the first true wins.
  father->dropOpen = father->spitOpen = false;
  EXPECT_TRUE(child->RunActionPipeline());
  // The action under TalkWithNPC comes last by type, so it is not reached once the second Kick
  // action has returned true.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

  EXPECT_TRUE(child->UnregisterAction(ChildActionEnum::Kick, second));
  EXPECT_FALSE(child->UnregisterAction(ChildActionEnum::Kick, second));
}

TEST_F(ChildGameControlTest, PressWithNothingToDoPostsInvalidOnce) {
  father->dropOpen = father->spitOpen = false;
  EXPECT_FALSE(child->RunActionPipeline());
  // The sound answers the press as a whole, so there is one however many actions declined.
  EXPECT_EQ(PostCount(SoundIds::EVENTS::PLAY_INVALID), 1);
}

TEST_F(ChildGameControlTest, BothDirectionsHeldStandsStill) {
  input->QueueKey("A", true);
  input->QueueKey("D", true);
  float before = ChildX();
  Frames(10);
  EXPECT_FLOAT_EQ(ChildX(), before);
  EXPECT_EQ(child->inputDirect, DirectEnum::None);

  // D is still held from before, so letting go of A is enough to set him walking right; no new
  // press is needed.
  input->QueueKey("A", false);
  Frames(10);
  EXPECT_GT(ChildX(), before);
  EXPECT_EQ(child->moveDirect(), DirectEnum::Right);
}

TEST_F(ChildGameControlTest, ForcedDirectionOverridesButtons) {
  // Starts at a direction that neither check expects, so an event that is never raised cannot pass
  // unnoticed.
  DirectEnum raised = DirectEnum::Right;
  auto conn = child->onChangeFoceMoveEvent.Subscribe([&](DirectEnum d) { raised = d; });
  child->SetMoveDirect(DirectEnum::Left);
  input->QueueKey("D", true);
  float before = ChildX();
  Frames(6);
  EXPECT_LT(ChildX(), before);
  EXPECT_EQ(raised, DirectEnum::Left);
  child->SetMoveDirect(DirectEnum::None);
  EXPECT_EQ(raised, DirectEnum::None);
}

TEST(ChildHitBoxTest, KickBoxSpansHalfBehindToReachMinusHalfInFront) {
  struct Case {
    float facing, minX, maxX;
  };
  // With a reach of 4 the box is 4 wide and its centre is moved 1.5 towards the facing side.
  // Facing right from 0 it covers -0.5 to 3.5, and facing left it is the mirror image.
  for (Case c : {Case{1, -0.5f, 3.5f}, Case{-1, -3.5f, 0.5f}}) {
    auto [centre, size] = ChildGameControl::KickBox({0, 0, 0}, c.facing, 4);
    EXPECT_FLOAT_EQ(centre.x - size.x / 2, c.minX);
    EXPECT_FLOAT_EQ(centre.x + size.x / 2, c.maxX);
    EXPECT_FLOAT_EQ(centre.y, 2);
    EXPECT_FLOAT_EQ(size.y, 4);
  }
}

TEST_F(ChildGameControlTest, KickReachesOnlyIntoTheBaseBox) {
  FakeEntity* beyond = AddBarrier(3.8f);  // spans 3.55..4.05, wholly past 3.5
  EXPECT_FALSE(child->Kick());
  EXPECT_TRUE(child->targetEnemies.empty());

  // Spans 3.05 to 3.55, so only its near part lies within the 3.5 limit: an overlap is enough, the
  // centre need not be close.
  FakeEntity* near = AddBarrier(3.3f);  // overlaps the base box
  // Accepted straight after the miss above, which shows that a kick finding nothing does not start
  // the cooldown.
  EXPECT_TRUE(child->Kick());
  // The far barrier is still standing, so a count of one also proves that it was left out.
  ASSERT_EQ(child->targetEnemies.size(), 1u);
  EXPECT_EQ(child->targetEnemies[0].Get(), near);
  // Within the cooldown the press falls through to the next action.
  EXPECT_FALSE(child->Kick());
  (void)beyond;
}

TEST_F(ChildGameControlTest, CarPartsResolvesToItsBody) {
  GameObject* carObj = engine.CreateGameObject("Car");
  auto* car = carObj->AddComponent<CommonCar>();
  GameObject* tool = engine.CreateGameObject("Tool", &carObj->transform());
  auto* part = tool->AddComponent<CarParts>();
  part->SetBody(car->GetHandle<CommonCar>());
  auto* collider = tool->AddComponent<BoxCollider2D>();
  // The collider belongs to the tool, yet the answer is the car that its CarParts names as body.
  // The cast turns the car into the interface pointer that the function returns, so that like is
  // compared with like.
  EXPECT_EQ(ChildGameControl::KickableEntity(*collider), static_cast<IDestoryableEntity*>(car));

  // A car that has already been kicked off is no longer a target, even when it is reached through
  // one of its parts.
  car->carState = CarState::KickOff;
  EXPECT_EQ(ChildGameControl::KickableEntity(*collider), nullptr);
}

TEST_F(ChildGameControlTest, KickHitCountsComboEvenWhenEveryTargetWasSkipped) {
  FakeEntity* a = AddBarrier(1);
  ASSERT_TRUE(child->Kick());
  a->dead = true;  // knocked out by something else before the hit frame
  child->KickHit();
  EXPECT_EQ(a->hits, 0);
  // The combo and the sound belong to the kick's hit frame and not to a landed hit, so both come
  // although the only target was skipped.
  EXPECT_EQ(data->combo(), 1);
  EXPECT_EQ(PostCount(SoundIds::EVENTS::PLAY_KICK_BLOCK_SOUND), 1);
}

TEST_F(ChildGameControlTest, KickHitKnocksTargetsAndGrantsEnergyOnDestruction) {
  FakeEntity* a = AddBarrier(1);
  ASSERT_TRUE(child->Kick());
  child->KickHit();
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(data->combo(), 1);
  auto* status = engine.Find("SystemScene")->GetComponent<ChildStatus>();
  // One destroyed target brings one grant of 10 energy, on a bomb manager that had received none
  // before.
  EXPECT_FLOAT_EQ(status->boomManager->receivedEnergy(), 10);
}

// The child's effects and the pocket come from the level's factory, and the kick flash's
// look draws from a source of its own: the road's random sequence stays where it was.
TEST_F(ChildGameControlTest, EffectsAndThePocketComeFromTheFactoryAndLeaveTheRoadsDrawsAlone) {
  auto* factory = engine.CreateGameObject("PrefabPool")->AddComponent<PrefabPool>();
  factory->pocket = "test/LevelPocket";
  int pockets = 0;
  int flashes = 0;
  engine.RegisterPrefab("test/LevelPocket", [&](GameObject&) { ++pockets; });
  engine.RegisterPrefab("test/Flash", [&](GameObject&) { ++flashes; });
  ChildGameControl::Collaborators col;
  col.father = father->GetHandle<ISupportableFather>();
  col.factory = factory->GetHandle<PrefabPool>();
  child->SetCollaborators(std::move(col));

  // A copy of the engine's generator with its present state. If the effects drew from the engine's
  // own, it would have moved on and the next draw from the two would no longer match.
  Random before = engine.random();
  for (int i = 0; i < 5; ++i) child->CreateChildEffect({}, "test/Flash", 0.1f, ChildEffectEnum::NormalAttack);
  EXPECT_EQ(flashes, 5);
  EXPECT_EQ(engine.random().Range(0, 1 << 30), before.Range(0, 1 << 30));

  child->GetComponent<ChildStateControl>()->onCreatePocket.Raise();
  EXPECT_EQ(pockets, 1);
}

}  // namespace
}  // namespace hw::test
