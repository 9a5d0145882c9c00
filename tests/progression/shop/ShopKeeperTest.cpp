/*
 * Drives the shop's speech bubble, tip arrows, keeper and TV through a running engine, with time
 * advanced by Frames and Seconds so that timing can be checked without real waiting. The fixture
 * wires a bubble by hand and records posted sound events; the keeper's test connects that bubble
 * to a stocked shop and checks visibility and text after each action. State carries over between
 * the rows of the tables that share one bubble or keeper, so their order matters. The reward draw
 * and slot choice are plain functions and run without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/factory/PrefabPool.h"
#include "progression/shop/Goods.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopKeeper.h"
#include "progression/shop/ShopScene.h"
#include "progression/shop/TvReward.h"
#include "run/level/LevelControl.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

// Builds the bubble's object tree in code: a hidden node holding the two texts and the note,
// beside a separate tap image. The bubble reaches these parts through handles, so SetUp must fill
// every one before the first frame runs.
class ShopKeeperTest : public EngineFixture {
 protected:
  // Declared before the connection whose callback appends to it, so it is destroyed after that
  // connection.
  std::vector<std::uint32_t> posted;
  ScopedConnection postedConn;
  LevelControl* level = nullptr;
  GrandmaShopDialogText* bubble = nullptr;
  GameObject* node = nullptr;
  Text* showText = nullptr;
  Image* clickImg = nullptr;
  GameObject* clickNote = nullptr;

  void SetUp() override {
    // The audio engine has to be installed before anything can subscribe to its events. The bank
    // is an empty JSON object, since the tests look at the posted ids and not at played sound.
    auto& audio = AudioEngine::Install(engine, std::make_unique<RecordingAudioBackend>(),
                                       AudioBank::FromJson(nlohmann::json::object()));
    postedConn = audio.onEventPosted.Subscribe([this](std::uint32_t id, GameObject*) { posted.push_back(id); });
    level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
    // The keeper speaks about the TV only while this is set; the last part of the keeper test
    // clears it and expects silence.
    level->inShop = true;
    GameObject* b = engine.CreateGameObject("Bubble");
    b->AddComponent<RectTransform>();
    node = engine.CreateGameObject("Node", &b->transform());
    auto* sizeText = engine.CreateGameObject("Size", &node->transform())->AddComponent<Text>();
    showText = engine.CreateGameObject("Show", &node->transform())->AddComponent<Text>();
    clickNote = engine.CreateGameObject("Note", &node->transform());
    GameObject* tap = engine.CreateGameObject("Tap", &b->transform());
    tap->AddComponent<RectTransform>();
    clickImg = tap->AddComponent<Image>();
    bubble = b->AddComponent<GrandmaShopDialogText>();
    bubble->node = node->GetHandle();
    bubble->sizeText = sizeText->GetHandle<Text>();
    bubble->showText = showText->GetHandle<Text>();
    bubble->clickImg = clickImg->GetHandle<Image>();
    bubble->clickNote = clickNote->GetHandle();
    // Starts hidden, so a visible node later on can only come from a line being said.
    node->SetActive(false);
    Frames(1);
  }
};

TEST_F(ShopKeeperTest, SayTypesTheLineThenWaitsOrClicksItself) {
  struct Case {
    const char* name;
    float delay;
    bool manual;
    // Typing time plus the delay, with a negative delay counted as 0: 0.5 + 0.5 gives 1.0, and 0.5
    // + 0 gives 0.5 for a delay of -3.
    double clickedAt;  // seconds; < 0: only on the tap
  };
  // "0123456789": 10 characters at 0.05 s each type in 0.5 s.
  for (const Case& c : {Case{"automatic, no delay", 0, false, 0.5}, Case{"negative delay waits 0", -3, false, 0.5},
                        Case{"automatic after 0.5 s", 0.5f, false, 1.0}, Case{"manual", 0.2f, true, -1}}) {
    SCOPED_TRACE(c.name);
    int clicks = 0;
    // The callback holds a reference to this round's counter. The connection is declared after the
    // counter and so goes first at the end of the round, before the next one subscribes again.
    ScopedConnection conn = bubble->onClickEvent.Subscribe([&] { ++clicks; });
    posted.clear();
    bubble->Say("0123456789", c.delay, c.manual);
    // The tap image appears at once but takes no raycast yet, so a tap can't land on it while the
    // line is being typed.
    EXPECT_TRUE(clickImg->gameObject().activeSelf());
    EXPECT_FALSE(clickImg->raycastTarget);
    // 0.25 s at 0.05 s a character is five characters, half of the line.
    Seconds(0.25);
    EXPECT_EQ(showText->text(), "01234");
    EXPECT_FALSE(clickNote->activeSelf());
    if (c.clickedAt > 0) {
      // Stops 0.05 s before the expected click and then steps 0.1 s across it. For a click at 1.0
      // s the checks fall at 0.95 s and 1.05 s, which leaves room for frame rounding.
      Seconds(c.clickedAt - 0.25 - 0.05);
      EXPECT_EQ(clicks, 0);
      Seconds(0.1);
      EXPECT_EQ(clicks, 1);
      EXPECT_EQ(showText->text(), "0123456789");
    } else {
      // Far beyond typing plus delay (0.5 + 0.2 = 0.7 s), so the missing click shows that a manual
      // line waits for the tap and not merely for a longer time.
      Seconds(2);
      EXPECT_EQ(clicks, 0);
      EXPECT_TRUE(clickNote->activeSelf());
      EXPECT_TRUE(clickImg->raycastTarget);
      // The tap raises the click once and also puts away the note and the tap image, leaving the
      // bubble ready for another line.
      bubble->OnClick();
      EXPECT_EQ(clicks, 1);
      EXPECT_FALSE(clickNote->activeSelf());
      EXPECT_FALSE(clickImg->gameObject().activeSelf());
      EXPECT_FALSE(clickImg->raycastTarget);
    }
    // An assertion rather than an expectation, because the next lines index the list. The talking
    // sound starts first and is stopped afterwards.
    ASSERT_GE(posted.size(), 2u);
    EXPECT_EQ(posted[0], SoundIds::EVENTS::PLAY_SAY);
    EXPECT_EQ(posted[1], SoundIds::EVENTS::STOP_SAY);
  }
}

// Checks that the arrows step about once a second and wrap after the third shelf. Calling
// ShowGoodsTip again must restart the running cycle, not add another.
TEST_F(ShopKeeperTest, TipArrowsCycleOverTheShelvesWithOneTimer) {
  engine.RegisterPrefab("arrow", [](GameObject& g) { g.AddComponent<SpriteRenderer>(); });
  GameObject* root = engine.CreateGameObject("Tips");
  auto* tips = root->AddComponent<GrandmaShopTipControl>();
  tips->noteArrowTemplate = "arrow";
  for (int i = 0; i < 3; ++i) tips->goods.push_back(engine.CreateGameObject("shelf")->GetHandle());
  tips->tv = engine.CreateGameObject("tv")->GetHandle();
  tips->goodsArrowYOffset = 1.5f;
  // Returns the indexes of all visible arrows, so comparing with a single-element list also proves
  // that the others are hidden.
  auto shownArrows = [&] {
    std::vector<int> on;
    for (std::size_t i = 0; i < tips->goodsArrow.size(); ++i)
      if (tips->goodsArrow[i].Get()->activeSelf()) on.push_back(static_cast<int>(i));
    return on;
  };
  tips->ShowGoodsTip();
  // The arrows come from the prefab during ShowGoodsTip, one for each shelf, and are needed before
  // the handles below can be read.
  ASSERT_EQ(tips->goodsArrow.size(), 3u);
  EXPECT_FLOAT_EQ(tips->goodsArrow[0].Get()->transform().localPosition().y, 1.5f);
  EXPECT_EQ(shownArrows(), std::vector<int>{0});
  // Slightly more than one step, so that the step has surely happened when the check runs.
  Seconds(1.02);
  EXPECT_EQ(shownArrows(), std::vector<int>{1});
  tips->ShowGoodsTip();  // again: back to the first shelf, still one cycle
  EXPECT_EQ(shownArrows(), std::vector<int>{0});
  // With two timers running, the arrow could advance twice in this time and stand at index 2
  // instead of 1.
  Seconds(1.02);
  EXPECT_EQ(shownArrows(), std::vector<int>{1});
  // Two more steps from index 1: 1 to 2, then 2 back to 0.
  Seconds(2);
  EXPECT_EQ(shownArrows(), std::vector<int>{0});  // past the last, over again
  tips->HideGoodsTip();
  Seconds(2);
  EXPECT_TRUE(shownArrows().empty());
  EXPECT_FALSE(tips->timerRunning());
  tips->ShowTVTip();
  EXPECT_TRUE(tips->tvArrow.Get()->activeSelf());
  tips->HideTVTip();
  EXPECT_FALSE(tips->tvArrow.Get()->activeSelf());
  EXPECT_EQ(tips->goodsArrow.size(), 3u);  // made once
}

// Stocks a one-item shop and walks the keeper through touching, leaving, asking and buying. The
// bubble keeps its last text when hidden, so each step checks visibility and text separately.
TEST_F(ShopKeeperTest, ShopkeeperTalksAtGoodsAndTheUnwatchedTv) {
  engine.RegisterPrefab("goods/Mimi", [](GameObject& g) { g.AddComponent<Goods>(); });
  auto* pool = engine.CreateGameObject("PrefabPool")->AddComponent<PrefabPool>();
  GameObject* shopObject = engine.CreateGameObject("Shop");
  auto* shop = shopObject->AddComponent<GrandmaShop>();
  shop->goodsPositions.push_back(engine.CreateGameObject("Shelf")->GetHandle());
  GrandmaShop::Collaborators c;
  c.factory = pool->GetHandle<PrefabPool>();
  shop->SetCollaborators(std::move(c));
  GameGoodsConfigContainer table;
  GameGoodsConfig row;
  row.goodsType = GoodsType::Mimi;
  row.rate = 1;
  row.desc = "goods/mini/desc";
  table.configs = {row};
  table.sumRate = 1;
  shop->config = &table;
  // A fixed roll of 0 makes the stock predictable; the table has only one row to draw.
  shop->SetRoll([](float) { return 0.0f; });
  auto* apo = engine.CreateGameObject("Apo")->AddComponent<Apo>();
  apo->chatBubble = bubble->GetHandle<GrandmaShopDialogText>();
  apo->grandmaShop = shop->GetHandle<GrandmaShop>();
  apo->SetCollaborators({}, level->GetHandle<LevelControl>());
  // The shelf is filled during this frame, so the table, the roll and the factory must be set
  // before it.
  Frames(1);
  ASSERT_EQ(shop->goodsObjects.size(), 1u);
  // A copy, so the id remains usable in the purchase step whatever happens to the goods object.
  const std::string id = shop->goodsObjects[0].Get()->id;

  struct Step {
    const char* name;
    std::function<void()> act;
    bool shown;
    std::string text;
  };
  // Each step starts from what the one before left. The purchase is made on the shop and not on
  // the keeper, yet the bubble must close, so the keeper has to react to the shop.
  const std::vector<Step> steps = {
      {"unknown goods: nothing", [&] { apo->OnTouchGoods("nobody"); }, false, ""},
      {"at the goods: its description", [&] { apo->OnTouchGoods(id); }, true, "goods/mini/desc"},
      {"leaving: quiet", [&] { apo->Quiet(); }, false, "goods/mini/desc"},
      {"at the TV: the question", [&] { apo->OnTouchTV(); }, true, Apo::APO_TV_ASK},
      {"a purchase closes it", [&] { shop->buyGoods(id, 0); }, false, Apo::APO_TV_ASK},
      {"after the reward: silent",
       [&] {
         shop->SetHasWatchTv(true);
         apo->OnTouchTV();
       },
       false, Apo::APO_TV_ASK},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    EXPECT_EQ(node->activeSelf(), s.shown);
    EXPECT_EQ(showText->text(), s.text);
  }
  // The watched flag is taken back first, so being outside the shop is the only reason left for
  // silence.
  level->inShop = false;
  shop->SetHasWatchTv(false);
  apo->OnTouchTV();
  EXPECT_FALSE(node->activeSelf());
}

// Walks the running sum of the rates, 3 and then 4, and takes the first row whose sum is not below
// the roll. A roll of exactly 3 therefore still belongs to the first row, while 3.5 and 4 go to
// the second. An empty table gives null. Results are compared by address, as the draw returns a
// pointer into the table.
TEST(TvRewardDraw, WeightsInListOrder) {
  TVADRewardConfigContainer table;
  TVADRewardConfig a, b;
  a.rate = 3;
  b.rate = 1;
  table.configs = {a, b};
  table.sumRate = 4;
  EXPECT_EQ(DrawTvReward(table, 0), &table.configs[0]);
  EXPECT_EQ(DrawTvReward(table, 3), &table.configs[0]);
  EXPECT_EQ(DrawTvReward(table, 3.5f), &table.configs[1]);
  EXPECT_EQ(DrawTvReward(table, 4), &table.configs[1]);
  EXPECT_EQ(DrawTvReward(TVADRewardConfigContainer{}, 0), nullptr);
}

// One reward sits in slot 1 and two take the outer slots 0 and 2. From three on, each reward takes
// its own index, and the fourth gets -1 because there is no slot for it.
TEST(TvRewardPanel, SlotsForOneTwoAndMoreRewards) {
  struct Case {
    std::size_t count;
    std::vector<int> slots;
  };
  for (const Case& c : {Case{1, {1}}, Case{2, {0, 2}}, Case{3, {0, 1, 2}}, Case{4, {0, 1, 2, -1}}}) {
    std::vector<int> got;
    for (std::size_t i = 0; i < c.count; ++i) got.push_back(ApoReward::SlotOf(i, c.count));
    EXPECT_EQ(got, c.slots) << c.count;
  }
}

class TvTest : public EngineFixture {};

// Entering the shop shows the hint and starts its bobbing; leaving ends both. The tween count is
// compared throughout to prove that the movement never piles up extra tweens.
TEST_F(TvTest, HintBobsWithOneTweenEvenWhilePaused) {
  auto* level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
  GameObject* tvObject = engine.CreateGameObject("TV");
  GameObject* hint = engine.CreateGameObject("Hint", &tvObject->transform());
  // Set before the TV component is added; 2 is the rest height that all later position checks are
  // measured from.
  hint->transform().SetPosition({0, 2, 0});
  auto* tv = tvObject->AddComponent<TV>();
  tv->watchTvImage = hint->GetHandle();
  tv->SetCollaborators({}, level->GetHandle<LevelControl>());
  Frames(1);
  EXPECT_FALSE(hint->activeSelf());
  level->onEnterShopEvent.Raise();
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_TRUE(tv->bobbing());
  // Counted after the bobbing has begun, so the later comparisons hold whatever else is active.
  const std::size_t tweens = TweenManager::Of(engine).ActiveCount();
  // At time scale 0 two seconds of frames must neither move the hint nor add a tween, though the
  // bobbing stays on.
  engine.time().SetTimeScale(0);
  Seconds(2);
  EXPECT_EQ(TweenManager::Of(engine).ActiveCount(), tweens);
  EXPECT_FLOAT_EQ(hint->transform().position().y, 2);
  engine.time().SetTimeScale(1);
  // One second up and one second down: near 2 + kBob first, then near 2 again. The tolerance of
  // 0.5 absorbs frame steps around the turning points.
  Seconds(1);
  EXPECT_NEAR(hint->transform().position().y, 2 + TV::kBob, 0.5f);
  Seconds(1);
  EXPECT_NEAR(hint->transform().position().y, 2, 0.5f);
  EXPECT_EQ(TweenManager::Of(engine).ActiveCount(), tweens);
  level->onLeaveShopEvent.Raise();
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FALSE(tv->bobbing());
}

}  // namespace
}  // namespace hw::test
