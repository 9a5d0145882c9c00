/*
 * Checks the run's HUD panels by feeding them through fake event sources and reading back what
 * they show: active objects, animator triggers, slider values, marker positions and localized
 * text. The fixtures build a small object tree, hand the panel its handles and then its source,
 * and leave the tests to raise events or change the fake's numbers before running frames. Two
 * panels' calculations are called directly with chosen inputs, without running frames. Several
 * cases run in sequence on one panel, so their order matters: a later case also checks that
 * nothing is left over from an earlier one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/util/EnumNames.h"
#include "run/bigcar/BigCarBattleUI.h"
#include "run/bigcar/BigCarWarnUI.h"
#include "run/bigcar/IBigCarBattleProgress.h"
#include "run/event/IFatherStatus.h"
#include "run/hud/ComboUI.h"
#include "run/hud/IChildSupportEvents.h"
#include "run/hud/PlayStateHUD.h"
#include "run/hud/SupportEffectStateControl.h"
#include "run/hud/SupportJudgeUI.h"
#include "run/hud/WalkProgressControl.h"
#include "run/stats/GameDataMgr.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

// Exposes its event as a field, so a test raises a judgement directly and the subscribed panel
// reacts within that call.
class FakeSupports : public Component, public IChildSupportEvents {
 public:
  Event<SupportDegree> support;
  Event<SupportDegree>& onSupportDadEvent() override { return support; }
};

// Its counters and times are plain fields that a test sets between frames; start, finish and kick
// are raised by hand, so no fight logic runs behind them.
class FakeBattle : public Component, public IBigCarBattleProgress {
 public:
  Event<> start;
  Event<bool> finish;
  Event<> kick;
  int cur = 0, total = 0;
  float used = 0, time = 0;
  ScopedConnection SubscribeFightStart(std::function<void()> f) override { return start.Subscribe(std::move(f)); }
  Event<bool>& FightFinishEvent() override { return finish; }
  Event<>& KickCarEvent() override { return kick; }
  int CurTickCount() const override { return cur; }
  int TotalTickCount() const override { return total; }
  float UseTime() const override { return used; }
  float TotalTime() const override { return time; }
};

// Reports whatever distances the test stores, which lets the level distance and the run distance
// change independently.
class FakeWalk : public Component, public IFatherStatus {
 public:
  float level = 0, run = 0;
  float SumDistance() const override { return run; }
  float LevelDistance() const override { return level; }
  int SpitCount() const override { return 0; }
  int DropCount() const override { return 0; }
};

// ---- the support judgement

class SupportJudgeTest : public EngineFixture {
 protected:
  FakeSupports* child = nullptr;
  SupportJudgeUI* judge = nullptr;
  std::vector<Animator*> animators;  // nice, perfect, nice_cn, perfect_cn

  void SetUp() override {
    child = engine.CreateGameObject("Child")->AddComponent<FakeSupports>();
    GameObject* g = engine.CreateGameObject("SupportJudge");
    judge = g->AddComponent<SupportJudgeUI>();
    // The slot order must match the order in which animators are pushed, because Shown() turns
    // that order into digit positions.
    Handle<SupportEffectStateControl>* slots[] = {&judge->nice, &judge->perfect, &judge->nice_cn, &judge->perfect_cn};
    for (auto* slot : slots) {
      GameObject* e = engine.CreateGameObject("Effect", &g->transform());
      auto* anim = e->AddComponent<Animator>();
      // The controller declares the Play trigger but has no transition that consumes it. Once
      // fired, the trigger therefore stays set and Shown() can still read it many frames later.
      anim->SetControllerJson(nlohmann::json::parse(R"({"parameters": [{"name": "Play", "type": "trigger"}],
        "clips": {"Idle": {"length": 1, "loop": true}},
        "layers": [{"name": "Base Layer", "default": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]}]})"));
      auto* effect = e->AddComponent<SupportEffectStateControl>();
      effect->animator = anim->GetHandle<Animator>();
      *slot = effect->GetHandle<SupportEffectStateControl>();
      // Effects start hidden, so one that is active later was switched on by a judgement.
      e->SetActive(false);
      animators.push_back(anim);
    }
    judge->SetChild(child->GetHandle<IChildSupportEvents>());
    Frames(1);
  }
  void TearDown() override {
    // Leaves Simplified Chinese selected after tests that switch to English.
    Localization::Of(engine).SetCurrentLanguage(std::string(Localization::kChineseSimplified));
  }
  // Which effects show, as "1000" for the nice one alone.
  std::string Shown() const {
    std::string s;
    // An effect counts as shown when it is active and its trigger was fired. One that was merely
    // activated, without being played, reads as 0.
    for (Animator* a : animators) s += a->gameObject().activeSelf() && a->GetBool("Play") ? '1' : '0';
    return s;
  }
};

TEST_F(SupportJudgeTest, TheDegreeAndTheLanguageChooseTheEffectWhichGoesAfterTwoSeconds) {
  struct Case {
    SupportDegree degree;
    std::string_view language;
    std::string shown;
  };
  for (const Case& c : {Case{SupportDegree::Nice, Localization::kEnglish, "1000"},
                        Case{SupportDegree::Perfect, Localization::kEnglish, "0100"},
                        Case{SupportDegree::Nice, Localization::kChineseSimplified, "0010"},
                        Case{SupportDegree::Perfect, Localization::kChineseSimplified, "0001"},
                        Case{SupportDegree::Normal, Localization::kEnglish, "0000"},
                        Case{SupportDegree::Normal, Localization::kChineseSimplified, "0000"}}) {
    SCOPED_TRACE(std::string(EnumName(c.degree)) + " " + std::string(c.language));
    Localization::Of(engine).SetCurrentLanguage(std::string(c.language));
    // Nothing consumes the trigger, so a flag from an earlier case could otherwise pass for a new
    // play.
    for (Animator* a : animators) a->ResetTrigger("Play");
    child->support.Raise(c.degree);
    EXPECT_EQ(Shown(), c.shown);
    // Samples at 1.9 s and 2.1 s after the judgement, on either side of the two-second display
    // time.
    Seconds(1.9);
    EXPECT_EQ(Shown(), c.shown);
    Seconds(0.2);
    EXPECT_EQ(Shown(), "0000");
  }
}

TEST_F(SupportJudgeTest, AJudgementSoonAfterAnotherKeepsItsFullTime) {
  Localization::Of(engine).SetCurrentLanguage(std::string(Localization::kEnglish));
  child->support.Raise(SupportDegree::Nice);
  Seconds(1.5);
  child->support.Raise(SupportDegree::Perfect);
  // Three seconds have now passed since the first judgement, whose two seconds ended at 2.0 s. The
  // second is only 1.5 s old and must still show, so the first one's timer may not hide it; 0.6 s
  // later it is 2.1 s old and gone.
  Seconds(1.5);
  EXPECT_TRUE(animators[1]->gameObject().activeSelf());
  Seconds(0.6);
  EXPECT_FALSE(animators[1]->gameObject().activeSelf());
}

// ---- the big-car fight bar

class BigCarBattleUITest : public EngineFixture {
 protected:
  FakeBattle* battle = nullptr;
  BigCarBattleUI* bar = nullptr;
  Slider* slider = nullptr;
  Animator* pulse = nullptr;
  RectTransform* marker = nullptr;

  void SetUp() override {
    battle = engine.CreateGameObject("Battle")->AddComponent<FakeBattle>();
    GameObject* g = engine.CreateGameObject("BigCarBattle");
    bar = g->AddComponent<BigCarBattleUI>();
    GameObject* s = engine.CreateGameObject("Bar", &g->transform());
    s->AddComponent<RectTransform>();
    slider = s->AddComponent<Slider>();
    pulse = s->AddComponent<Animator>();
    // The pulse takes the trigger each time it is set.
    pulse->SetControllerJson(nlohmann::json::parse(R"({"parameters": [{"name": "HitTrigger", "type": "trigger"}],
      "clips": {"Idle": {"length": 1, "loop": true}, "Hit": {"length": 0.1}},
      "layers": [{"name": "Base Layer", "default": "Idle", "states": [{"name": "Idle", "clip": "Idle"},
        {"name": "Hit", "clip": "Hit"}], "transitions": [{"from": "Any State", "to": "Hit", "duration": 0,
        "canTransitionToSelf": true, "conditions": [{"mode": "If", "parameter": "HitTrigger"}]}]}]})"));
    marker = engine.CreateGameObject("Prediction", &s->transform())->AddComponent<RectTransform>();
    bar->slider = slider->GetHandle<Slider>();
    bar->sliderAnimator = pulse->GetHandle<Animator>();
    bar->predictionProgressNode = marker->GetHandle<RectTransform>();
    // Left and right ends of the marker's travel: half the time used puts it at x = 0, and y stays
    // 30 throughout.
    bar->vernierLeftPos = {-250, 30};
    bar->vernierRightPos = {250, 30};
    // The panel is switched off before it gets its battle, so the start event has to reach an
    // inactive object and turn it on.
    g->SetActive(false);
    bar->SetBattle(battle->GetHandle<IBigCarBattleProgress>());
  }
  // Kicks one by one, as the child does; how many of them pulsed the bar.
  int Pulses(int kicks) {
    int n = 0;
    for (int i = 0; i < kicks; ++i) {
      battle->kick.Raise();
      // The trigger is read straight after the kick, before a frame can let the Any State
      // transition consume it.
      n += pulse->GetBool("HitTrigger") ? 1 : 0;
      // Gives the animator time to consume the trigger, so that the next kick's reading is not the
      // previous kick's leftover.
      Frames(2);
    }
    return n;
  }
};

TEST_F(BigCarBattleUITest, EachKickPulsesTheBarOnceOverTwoFightsAndNoneBetweenThem) {
  EXPECT_EQ(Pulses(2), 0) << "no fight yet";
  // The second round shows that the panel can be opened again after a finish and goes quiet again
  // afterwards.
  for (int fight = 0; fight < 2; ++fight) {
    SCOPED_TRACE(fight);
    battle->start.Raise();
    EXPECT_TRUE(bar->gameObject().activeSelf());
    Frames(1);
    EXPECT_EQ(Pulses(3), 3);
    // Raises true for the first fight and false for the second: the bar closes on either result.
    battle->finish.Raise(fight == 0);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(Pulses(2), 0) << "kicks after the fight";
  }
}

// The bar is current over total kicks and the marker is used over total time. With 3 of 10 kicks
// and 2.5 of 5 s, the bar is 0.3 and the marker sits at -250 + 0.5 * 500 = 0. The 1 of 3 case
// would give 0 under integer division. Zero or negative totals must give an empty bar and the left
// end, not a division result such as 2 / -1.
TEST_F(BigCarBattleUITest, TheBarFollowsTheKicksAndTheMarkerTheClockDividingAsReals) {
  struct Case {
    int cur, total;
    float used, time;
    float value, markerX;
  };
  battle->start.Raise();
  for (const Case& c : {Case{3, 10, 2.5f, 5, 0.3f, 0}, Case{1, 3, 0, 5, 1.0f / 3, -250}, Case{7, 7, 5, 5, 1, 250},
                        Case{0, 0, 1, 0, 0, -250}, Case{2, -1, 1, -2, 0, -250}}) {
    SCOPED_TRACE(std::to_string(c.cur) + "/" + std::to_string(c.total));
    battle->cur = c.cur;
    battle->total = c.total;
    battle->used = c.used;
    battle->time = c.time;
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_FLOAT_EQ(marker->anchoredPosition.x, c.markerX);
    EXPECT_FLOAT_EQ(marker->anchoredPosition.y, 30);
  }
}

// ---- the big-car warning

TEST(BigCarWarnUIStepTest, TheArrowShowsOnTheCarsSideWithinTheWarningTimeAndAgainForTheNextCar) {
  // Step receives the time as an argument, so this engine only hosts the objects and no frame is
  // run.
  Engine engine{42};
  GameObject* g = engine.CreateGameObject("BigCarWarn");
  auto* warn = g->AddComponent<BigCarWarnUI>();
  GameObject* left = engine.CreateGameObject("Left", &g->transform());
  GameObject* right = engine.CreateGameObject("Right", &g->transform());
  left->SetActive(false);
  right->SetActive(false);
  warn->leftNode = left->GetHandle();
  warn->rightNode = right->GetHandle();
  // Only the time and the side vary; the car type is the same throughout.
  auto car = [](double at, VectorEvent side) {
    return std::optional<OccurCarEvent>(OccurCarEvent(at, side, CarType::None));
  };
  struct Step {
    std::optional<OccurCarEvent> next;
    double now;
    std::string arrows;  // left, right
  };
  // With 5 s of warning, a car due at 20 s is still hidden at 14.9 and shown from exactly 15.
  // Front lights the right arrow and Behind the left. When the next car becomes the one at 70 s
  // the arrow goes out at once and returns at 65, so the display depends on the car passed in, and
  // no planned car means no arrow.
  const float warnTime = 5;
  // The first car at 20 s; once it is out the next is planned 50 s later.
  for (const Step& s : {Step{car(20, VectorEvent::Front), 14.9, "00"}, Step{car(20, VectorEvent::Front), 15, "01"},
                        Step{car(20, VectorEvent::Front), 19, "01"}, Step{car(70, VectorEvent::Front), 20, "00"},
                        Step{car(70, VectorEvent::Front), 64, "00"}, Step{car(70, VectorEvent::Front), 65, "01"},
                        Step{std::nullopt, 66, "00"}, Step{car(90, VectorEvent::Behind), 86, "10"},
                        Step{car(90, VectorEvent::Behind), 87, "10"}}) {
    SCOPED_TRACE(s.now);
    warn->Step(s.next, s.now, warnTime);
    std::string arrows{left->activeSelf() ? '1' : '0', right->activeSelf() ? '1' : '0'};
    EXPECT_EQ(arrows, s.arrows);
    // The flag must follow the arrows in both directions, dropping back to false when they go out.
    EXPECT_EQ(warn->hasShowWarn, s.arrows != "00");
  }
}

// ---- the walk progress

class WalkProgressTest : public EngineFixture {
 protected:
  FakeWalk* walk = nullptr;
  WalkProgressControl* progress = nullptr;
  Slider* slider = nullptr;

  void SetUp() override {
    walk = engine.CreateGameObject("Father")->AddComponent<FakeWalk>();
    GameObject* g = engine.CreateGameObject("WalkProgress");
    progress = g->AddComponent<WalkProgressControl>();
    GameObject* s = engine.CreateGameObject("Bar", &g->transform());
    s->AddComponent<RectTransform>();
    slider = s->AddComponent<Slider>();
    progress->walkProgress = slider->GetHandle<Slider>();
    // The empty second handle stands for an absent room streamer, so the control falls back to its
    // default room width and count.
    progress->SetCollaborators(walk->GetHandle<IFatherStatus>(), {});
  }
  std::string Meter() const {
    // The cast is needed because the lookup takes a mutable engine while this method is const. A
    // token that was never created gives an empty string, which differs from a shown "0".
    const LocalizationToken* t = Localization::Of(const_cast<Engine&>(engine)).FindToken("METER");
    return t ? t->value() : "";
  }
};

// The rate is level distance over rooms times width: 280 / (14 * 40) = 0.5. It is not capped here,
// as 900 / (5 * 40) = 4.5 shows. A zero or negative room count, or a zero width, gives 0 instead
// of a division by zero or a negative share.
TEST(WalkProgressRateTest, TheLevelsShareIsZeroWhereTheLevelHasNoLength) {
  struct Case {
    float level, rooms, width, rate;
  };
  for (const Case& c : {Case{280, 14, 40, 0.5f}, Case{100, 5, 40, 0.5f}, Case{900, 5, 40, 4.5f}, Case{100, 0, 40, 0},
                        Case{100, 5, 0, 0}, Case{100, -1, 40, 0}}) {
    SCOPED_TRACE(std::to_string(c.rooms) + " x " + std::to_string(c.width));
    EXPECT_FLOAT_EQ(WalkProgressControl::Rate(c.level, c.rooms, c.width), c.rate);
  }
}

TEST_F(WalkProgressTest, WithoutARoomStreamerItWarnsAndTakesFortyByFourteen) {
  // Taken before the first frame, in which the control starts and warns; comparing the difference
  // ignores warnings logged earlier.
  int warnings = log::WarningCount();
  Frames(1);
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_EQ(log::LastWarning(), "WalProgressControl.Start: Miss Room Mgr");
  EXPECT_FLOAT_EQ(progress->roomWidth, 40);
  EXPECT_FLOAT_EQ(progress->roomMaxNum, 14);
  EXPECT_EQ(Meter(), "0");
}

TEST_F(WalkProgressTest, TheBarMovesOnlyWhenTheRoundedRunDistanceChanges) {
  Frames(1);
  struct Walk {
    float level, run;
    float slider;
    std::string meter;
  };
  // 14 rooms of 40: 560 units a level.
  for (const Walk& w : {Walk{56, 56.2f, 0.1f, "56"}, Walk{112, 56.4f, 0.1f, "56"}, Walk{140, 56.5f, 0.1f, "56"},
                        Walk{168, 57.5f, 0.3f, "58"}, Walk{700, 900, 1, "900"}, Walk{0, 900.4f, 1, "900"}}) {
    SCOPED_TRACE(w.run);
    walk->level = w.level;
    walk->run = w.run;
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), w.slider);
    EXPECT_EQ(Meter(), w.meter);
  }
}

// ---- the combo counter at rest

TEST(ComboAtRestTest, TheCounterWaitsForTheFirstComboAndStaysAfterAPushBack) {
  Engine engine{42};
  auto* data = engine.CreateGameObject("GameData")->AddComponent<GameDataMgr>();
  GameObject* g = engine.CreateGameObject("Combo");
  auto* combo = g->AddComponent<ComboUI>();
  // The HUD shares the counter's object, so it must still hear the data manager after that object
  // has been switched off.
  auto* hud = g->AddComponent<PlayStateHUD>();
  hud->comboUI = combo->GetHandle<ComboUI>();
  hud->SetDataMgr(data->GetHandle<GameDataMgr>());
  // Runs the first start, after which the counter is hidden until a combo arrives.
  engine.Step();
  EXPECT_FALSE(g->activeSelf());
  data->AddCombo(1);
  EXPECT_TRUE(g->activeSelf());
  data->ResetCombo();
  EXPECT_TRUE(g->activeSelf());
}

}  // namespace
}  // namespace hw::test
