/*
 * Checks the street scenery that is laid out around a walking figure: a row of shop fronts, a
 * background layer, the exit near a level's end and the billboard's level count. The fixture makes
 * the walker, and moving it is what clears fronts, shifts the layer and places the exit. Row and
 * layer tests set their fields first and then step with Frames, so a field has to be changed
 * before the frame that should see it. The exit and billboard tests call the component directly
 * and step no frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "run/event/CarEventModule.h"
#include "run/event/IFatherGameControl.h"
#include "run/scenery/BGMove.h"
#include "run/scenery/EndRoomBillboard.h"
#include "run/scenery/ExitNode.h"
#include "run/scenery/ShopBuilding.h"
#include "run/scenery/ShopMgr.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class SceneryTest : public EngineFixture {
 protected:
  GameObject* walker = nullptr;
  void SetUp() override { walker = engine.CreateGameObject("Walker"); }

  // Fronts of width 4 named "Shop0".."ShopN".
  std::vector<std::string> Fronts(int n, float width = 4) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      std::string name = "Shop" + std::to_string(i);
      // The builder takes width by value, since it runs when a front is instantiated, after Fronts
      // has returned.
      engine.RegisterPrefab(name, [width](GameObject& g) {
        auto* s = g.AddComponent<SpriteRenderer>();
        s->width = width;
        g.AddComponent<ShopBuilding>();
      });
      names.push_back(name);
    }
    return names;
  }
  // Builds a row that no frame has stepped yet, so a test can still override preCreateDistance on
  // the returned pointer before its first Frames call. With the defaults set here, fronts are laid
  // up to 20 ahead of the walker and cleared once more than 10 behind.
  ShopMgr* MakeRow(std::vector<std::string> prefabs, float interval = 1) {
    auto* row = engine.CreateGameObject("Shops")->AddComponent<ShopMgr>();
    row->shopPrefabArr = std::move(prefabs);
    row->shopInterval = interval;
    row->target = walker->GetHandle();
    row->preCreateDistance = 20;
    row->delayDestoryDistance = 10;
    return row;
  }
  static std::vector<std::string> Order(const ShopMgr& row) {
    std::vector<std::string> out;
    // A handle whose front is gone is skipped, so the result can be shorter than the queue.
    for (const auto& h : row.shopBuildingQueue)
      if (const ShopBuilding* s = h.Get()) out.push_back(s->gameObject().name());
    return out;
  }
};

TEST_F(SceneryTest, FourFrontsComeInARandomOrderThatThenRepeats) {
  ShopMgr* row = MakeRow(Fronts(4), 1);
  row->preCreateDistance = 60;  // room for 12 fronts of 5
  Frames(1);
  auto order = Order(*row);
  // Must be fatal: the next line reads four elements from the start. 60 units hold 12 fronts of 4
  // + 1, which gives three full rounds to compare.
  ASSERT_GE(order.size(), 12u);
  std::vector<std::string> first(order.begin(), order.begin() + 4);
  std::sort(first.begin(), first.end());
  // On a sorted range, unique returns the end only if no name occurs twice, so four distinct names
  // out of four templates means each was used once.
  EXPECT_EQ(std::unique(first.begin(), first.end()), first.end()) << "the first four are the four templates";
  for (std::size_t i = 4; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 4]);
  // Laid end to end from the row's start, each width + interval on.
  for (std::size_t i = 0; i < row->shopBuildingQueue.size(); ++i)
    EXPECT_FLOAT_EQ(row->shopBuildingQueue[i].Get()->transform().localPosition().x, 5.0f * static_cast<float>(i));
}

TEST_F(SceneryTest, ThreeFrontsRunDryEveryFourthAndResumeTheNextFrame) {
  ShopMgr* row = MakeRow(Fronts(3), 1);
  row->preCreateDistance = 1000;  // each fill stops only where no template is free
  Frames(1);
  const std::size_t laid = row->shopBuildingQueue.size();
  ASSERT_GE(laid, 3u);
  // A fill breaks off only after a full round of the three templates, so the count is a multiple
  // of three, whatever the number of rounds.
  EXPECT_EQ(laid % 3, 0u);
  const int before = log::WarningCount();
  Frames(1);
  // The second frame lays one more round of three, then finds no free template and warns once. The
  // random order chosen in the first round still holds across that break.
  EXPECT_EQ(row->shopBuildingQueue.size(), laid + 3);
  EXPECT_EQ(log::WarningCount(), before + 1);
  EXPECT_EQ(log::LastWarning(), "[ShopMgr.GetNextShopBuilding]: not avilable create shop.");
  auto order = Order(*row);
  for (std::size_t i = 3; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 3]);
}

TEST_F(SceneryTest, FrontsBehindTheWalkerAreCleared) {
  ShopMgr* row = MakeRow(Fronts(4), 1);
  Frames(1);
  // The name is copied out of the temporary list, because the front it belongs to is about to be
  // cleared.
  const std::string oldest = Order(*row).front();
  walker->transform().SetPosition({16, 0, 0});  // the first front (0..4) is now beyond 10 behind
  Frames(1);
  EXPECT_NE(Order(*row).front(), oldest);
  // The oldest remaining front must have its right edge at 16 - 10 = 6 or beyond. The front at
  // 0..4 fails this and goes, while the next one at 5..9 stays.
  EXPECT_GE(row->shopBuildingQueue.front().Get()->transform().position().x + 4, 6);
}

TEST_F(SceneryTest, AFrontThatDoesNotAdvanceTheRowStopsTheFillWithAWarning) {
  // A step of 4 - 4 = 0 would put every front at the same x, so the distance ahead would never be
  // filled.
  ShopMgr* row = MakeRow(Fronts(4), -4);  // width 4 + gap -4
  const int before = log::WarningCount();
  Frames(1);  // would never end
  EXPECT_TRUE(row->shopBuildingQueue.empty());
  EXPECT_GT(log::WarningCount(), before);
  EXPECT_NE(log::LastWarning().find("Shop"), std::string::npos) << log::LastWarning();
}

TEST_F(SceneryTest, ABackgroundLayerFollowsAtItsRatio) {
  GameObject* bg = engine.CreateGameObject("BG");
  bg->transform().SetLocalPosition({2, 3, 0});
  GameObject* layer = engine.CreateGameObject("Layer", &bg->transform());
  layer->transform().SetLocalPosition({0, 1.5f, 0});
  auto* move = bg->AddComponent<BGMove>();
  move->img = layer->GetHandle();
  move->Init(4, walker->GetHandle());
  walker->transform().SetPosition({24, 0, 0});
  Frames(1);
  // The walker is 20 past the start value 4 given to Init; half of that plus the 2 where BG was
  // placed makes 12. The layer's own y is left alone.
  EXPECT_FLOAT_EQ(layer->transform().localPosition().x, 0.5f * (24 - 4) + 2);
  EXPECT_FLOAT_EQ(layer->transform().localPosition().y, 1.5f);
}

// Stands in for the father on the walker object. PositionX reads the object's transform, so moving
// the walker moves the father too, while being alive and the speed of 3 are fixed.
class WalkingFather : public Component, public IFatherGameControl {
 public:
  bool IsAlive() const override { return true; }
  float CurrentSpeed() const override { return 3; }
  float PositionX() const override { return Component::transform().position().x; }
  void addDadEvent(const OccurDadEvent&) override {}
  Event<>& EndSpitEvent() override { return endSpit_; }

 private:
  Event<> endSpit_;
};

TEST_F(SceneryTest, ASixRoomLevelBuildsItsExitOneScreenBeforeItsEnd) {
  engine.RegisterPrefab("Exit", [](GameObject& g) { g.SetTag("Exit"); });
  auto* dad = walker->AddComponent<WalkingFather>();
  walker->transform().SetPosition({100, 0, 0});
  auto* node = engine.CreateGameObject("ExitNode")->AddComponent<ExitNode>();
  node->exitBuilding = "Exit";
  node->homePrefab = "Home";
  node->SetCollaborators({}, {}, {}, {}, dad->GetHandle<IFatherGameControl>());
  node->StartLevel(6);
  const float screen = 2 * GameEventMgr::CarEventModule::kDefaultHalfScreenWidth;
  // Six rooms of 40 units end at 240. The two calls sit 0.01 either side of one full screen width
  // before that end, which pins the trigger point closely.
  node->OnFatherWalk(240 - screen - 0.01f);
  EXPECT_FALSE(node->hasBuild);
  node->OnFatherWalk(240 - screen + 0.01f);
  ASSERT_TRUE(node->hasBuild);
  auto exits = engine.FindGameObjectsWithTag("Exit");
  ASSERT_EQ(exits.size(), 1u);
  // At the level's end in the world: 240 - level distance ahead of the father.
  EXPECT_NEAR(exits[0]->transform().position().x, 240 - (240 - screen + 0.01f) + 100, 1e-3);
  // Walking on after the exit is built must not build a second one.
  node->OnFatherWalk(239);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Exit").size(), 1u);
}

TEST(EndRoomBillboardCount, TunnelsAreSkippedAndATunnelBillboardCountsTheLevelAhead) {
  const std::vector<LevelRoom> run = {
      {"NightScene", 3, 1, 0},
      {"Tunnel", 2, 2, 0},
      {"DayTimeScene", 3, 3, 0},
      {"Tunnel", 2, 4, 0},
      {"CommercialStreetScene", 3, 5, 0},
  };
  struct Row {
    int level;
    bool inTunnel;
    int done;
  };
  // Of five levels two are tunnels, so the total is 3 in each row. Level 3 counts as 2 because the
  // tunnel at level 2 is skipped; standing in that tunnel also gives 2, as the street level ahead
  // is counted.
  const Row rows[] = {{1, false, 1}, {3, false, 2}, {2, true, 2}, {5, false, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.level << (r.inTunnel ? " tunnel" : ""));
    auto [done, all] = EndRoomBillboard::CountLevels(run, r.level, r.inTunnel);
    EXPECT_EQ(done, r.done);
    EXPECT_EQ(all, 3);
  }
}

TEST_F(SceneryTest, TheBillboardReadsTwoOfThreeOrItsCountOverInfinity) {
  struct Row {
    bool pair, endless;
    std::string single, son, mum;
  };
  const Row rows[] = {
      {false, false, "2/3", "", ""},
      {false, true, "2", "", ""},
      {true, false, "", "2", "3"},
      {true, true, "", "2", "∞"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.pair << r.endless);
    GameObject* g = engine.CreateGameObject("Billboard");
    auto* board = g->AddComponent<EndRoomBillboard>();
    auto* single = engine.CreateGameObject("Single", &g->transform())->AddComponent<Text>();
    auto* son = engine.CreateGameObject("Son", &g->transform())->AddComponent<Text>();
    auto* mum = engine.CreateGameObject("Mum", &g->transform())->AddComponent<Text>();
    board->singleNumText = single->GetHandle<Text>();
    // The paired texts are linked only for the pair rows. The single text is linked in each row,
    // so its staying empty there shows that the pair takes precedence over it.
    if (r.pair) {
      board->tunnelNumSon = son->GetHandle<Text>();
      board->tunnelNumMum = mum->GetHandle<Text>();
    }
    board->currLevel = 2;
    board->maxRoomCount = 3;
    board->SetEndless(r.endless);
    // Refresh reads the level, the total and the endless flag, so they are set beforehand.
    board->Refresh();
    EXPECT_EQ(single->text(), r.single);
    EXPECT_EQ(son->text(), r.son);
    EXPECT_EQ(mum->text(), r.mum);
    engine.DestroyImmediate(g);
  }
}

}  // namespace
}  // namespace hw::test
