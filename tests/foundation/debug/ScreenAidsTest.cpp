/*
 * Exercises three on-screen helpers on a stepped engine: the back-key prompt that asks for a
 * second press before quitting, the hitbox markers that return to their pool by themselves, and
 * the assistant that fills an empty repository. Time passes only through engine steps, so the
 * limits of two and three seconds are tested from just below and just above. The prompt finds its
 * tip widget by tag, and each marker is handed the pool it has to go back to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/debug/HitboxDebug.h"
#include "foundation/debug/TestAssist.h"
#include "foundation/ui/ITextTips.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// Writes the duration in tenths of a second as a whole number, so 1.5 seconds reads "15" and 3
// seconds reads "30".
class FakeTips : public Component, public ITextTips {
 public:
  std::vector<std::string> shown;
  void Show(const std::string& text, float seconds) override {
    shown.push_back(text + " " + std::to_string(static_cast<int>(seconds * 10)));
  }
};

class BackKeyTest : public test::EngineFixture {
 protected:
  // Initialised before the manager below, so the input already exists when the manager is added.
  Input* input = &Input::Install(engine);
  ScreenMessageMgr* mgr = engine.CreateGameObject("ScreenMessageMgr")->AddComponent<ScreenMessageMgr>();

  // The object needs both the tag and the widget component to be found.
  FakeTips* AddTips() {
    GameObject* g = engine.CreateGameObject("Tips");
    g->SetTag(ITextTips::kTag);
    return g->AddComponent<FakeTips>();
  }
  // The release gets a step of its own, so the next call is a new press and not a key still held
  // down.
  void Press() {
    input->QueueKey(Input::kBackKey, true);
    engine.Step();
    input->QueueKey(Input::kBackKey, false);
    engine.Step();
  }
};

TEST_F(BackKeyTest, ASecondPressWithinTwoSecondsQuitsAndALaterOneShowsTheTipAgain) {
  struct Case {
    double apart;
    bool quits;
  };
  for (const Case& c : {Case{1.9, true}, Case{2.1, false}}) {
    // Each case has its own engine, because a quit request or a running window from the first
    // would spoil the second.
    Engine fresh{1};
    Input& freshInput = Input::Install(fresh);
    auto* m = fresh.CreateGameObject("ScreenMessageMgr")->AddComponent<ScreenMessageMgr>();
    GameObject* g = fresh.CreateGameObject("Tips");
    g->SetTag(ITextTips::kTag);
    auto* t = g->AddComponent<FakeTips>();
    auto press = [&] {
      freshInput.QueueKey(Input::kBackKey, true);
      fresh.Step();
      freshInput.QueueKey(Input::kBackKey, false);
    };
    fresh.Step();
    press();
    // Taken after the step that handled the press. The slack of 1e-9 in the loop absorbs rounding
    // from adding up frame times. The second press is handled one frame after the loop ends, and
    // 1.9 leaves room for that frame below the limit of two seconds.
    double first = fresh.time().time();
    while (fresh.time().time() - first < c.apart - 1e-9) fresh.Step();
    press();
    EXPECT_EQ(fresh.quitRequested(), c.quits) << c.apart;
    // A press that comes too late counts as a first press again: it shows the tip a second time
    // and opens a new window.
    EXPECT_EQ(t->shown.size(), c.quits ? 1u : 2u) << c.apart;
    EXPECT_EQ(t->shown.front(), std::string(ScreenMessageMgr::kExitTipKey) + " 15");
    EXPECT_TRUE(m->IsTiming);
  }
}

TEST_F(BackKeyTest, WhilePausedTheWindowStaysOpen) {
  AddTips();
  Frames(1);
  Press();
  // The window is measured in scaled time, so five seconds at scale 0 use up none of it.
  engine.time().SetTimeScale(0);
  Seconds(5);
  EXPECT_FALSE(engine.quitRequested());
  Press();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(BackKeyTest, WithoutAWidgetNothingIsShownAndTheWidgetIsFoundOnceItExists) {
  Frames(1);
  Press();
  mgr->ShowNetworkTips();
  // The window opens even though no tip could be shown, so the prompt still works without a
  // widget.
  EXPECT_TRUE(mgr->IsTiming);
  EXPECT_FALSE(engine.quitRequested());
  // A tagged object without the widget is passed over.
  engine.CreateGameObject("NotTips")->SetTag(ITextTips::kTag);
  FakeTips* tips = AddTips();
  // The earlier failed search is not remembered. Only this call is recorded, since the first one
  // had no widget to reach.
  mgr->ShowNetworkTips();
  EXPECT_EQ(tips->shown, std::vector<std::string>{std::string(ScreenMessageMgr::kNetworkTipKey) + " 30"});
}

class MarkerTest : public test::EngineFixture {
 protected:
  // The maker reads pool when it runs, not when it is created. By the first Spawn the member is
  // assigned, so Init receives the real pool; a marker made inside the pool's constructor would
  // get null.
  std::shared_ptr<HitboxDebug::Pool> pool = std::make_shared<HitboxDebug::Pool>([this] {
    GameObject* g = engine.CreateGameObject("HitboxDebug");
    auto* marker = g->AddComponent<HitboxDebug>();
    marker->Init(pool);
    return marker->GetHandle<HitboxDebug>().Lock();
  });
};

TEST_F(MarkerTest, AMarkerStandsOnItsRectangleAndGoesBackThreeSecondsLater) {
  auto marker = pool->Spawn(Rect{2, 3, 0.5f, 1});
  ASSERT_NE(marker, nullptr);
  // The rectangle's x and y become the position directly, with no offset by half its size, and its
  // width and height become the scale.
  Vec3 p = marker->transform().position();
  Vec3 s = marker->transform().localScale();
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.y, 3);
  EXPECT_FLOAT_EQ(p.z, 0);
  EXPECT_FLOAT_EQ(s.x, 0.5f);
  EXPECT_FLOAT_EQ(s.y, 1);
  EXPECT_FLOAT_EQ(s.z, 1);
  EXPECT_TRUE(marker->gameObject().activeInHierarchy());
  Seconds(2.9);
  EXPECT_EQ(pool->NumActive(), 1);
  Seconds(0.2);
  EXPECT_EQ(pool->NumActive(), 0);
  EXPECT_EQ(pool->NumInactive(), 1);
  EXPECT_FALSE(marker->gameObject().activeInHierarchy());
  // The returned marker is used again in place of a new one.
  EXPECT_EQ(pool->Spawn(Rect{0, 0, 1, 1}), marker);
}

TEST_F(MarkerTest, ARearmedMarkerGoesBackOnceThreeSecondsAfterItsLastArming) {
  auto marker = pool->Spawn(Rect{0, 0, 1, 1});
  Seconds(2);
  // Arming again at 2 seconds moves the return from 3 to 5. The check at 4 seconds fails if the
  // first timer is still running, and the one at 5.1 fails if the new timer was not set.
  marker->Reset(Rect{5, 5, 2, 2});
  Seconds(2);
  EXPECT_EQ(pool->NumActive(), 1);
  EXPECT_FLOAT_EQ(marker->transform().position().x, 5);
  Seconds(1.1);
  EXPECT_EQ(pool->NumActive(), 0);
  EXPECT_EQ(pool->NumInactive(), 1);
  // Giving back a marker already in the pool changes nothing and warns nothing.
  int warnings = log::WarningCount();
  marker->Recyles();
  EXPECT_EQ(pool->NumInactive(), 1);
  EXPECT_EQ(log::WarningCount(), warnings);
  // Had the marker been put into the pool twice, both spawns would hand out the same object.
  auto a = pool->Spawn(Rect{0, 0, 1, 1});
  auto b = pool->Spawn(Rect{0, 0, 1, 1});
  EXPECT_NE(a, b);
}

// The number of kinds is whatever the test sets; AddItem only records and does not raise it.
class FakeRepository : public IRepository {
 public:
  std::vector<std::string> added;
  int kinds = 0;
  void AddItem(const std::string& id, int num) override { added.push_back(id + "x" + std::to_string(num)); }
  int RemoveItem(const std::string&, int) override { return -1; }
  int GetItemNum(const std::string&) const override { return 0; }
  std::vector<std::pair<std::string, ItemStore>> GetAllItem() const override { return {}; }
  int GetItemKindNum() const override { return kinds; }
  void CheckNewItems() override {}
  bool HaveNewItem() const override { return false; }
};

class FakeItems : public IItemConfig {
 public:
  std::vector<BaseItemConfig> rows;
  const BaseItemConfig* GetItemConfig(const std::string&) const override { return nullptr; }
  const std::vector<BaseItemConfig>& GetAllItemConfig() const override { return rows; }
};

// Each configured item is added once with a count of 1. A single owned kind is enough to leave the
// repository untouched, so real progress is not padded with test items.
TEST_F(MarkerTest, TestAssistFillsOnlyAnEmptyRepository) {
  auto items = std::make_shared<FakeItems>();
  items->rows.resize(2);
  items->rows[0].templateID = "hat";
  items->rows[1].templateID = "shoe";
  auto* assist = engine.CreateGameObject("Assist")->AddComponent<TestAssist>();
  auto empty = std::make_shared<FakeRepository>();
  assist->InitDP(empty, items);
  EXPECT_EQ(empty->added, (std::vector<std::string>{"hatx1", "shoex1"}));
  auto owned = std::make_shared<FakeRepository>();
  owned->kinds = 1;
  assist->InitDP(owned, items);
  EXPECT_TRUE(owned->added.empty());
}

}  // namespace
}  // namespace hw
