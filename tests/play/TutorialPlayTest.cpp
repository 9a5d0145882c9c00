#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/store/CacheStore.h"
#include "run/event/GameEventMgr.h"
#include "run/tables/GameSetting.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/PlayFixture.h"
#include "tutorial/commands/father/WaitPrefactBrunmoorCommandDispose.h"
#include "tutorial/control/TutorialControl.h"
#include "tutorial/dialog/NPCDialog.h"
#include "tutorial/director/CommandDirector.h"
#include "tutorial/effect/DarkEffect.h"

namespace hw {
namespace {

// Day 1 on a fresh save through the app, headless, with a player who does what the tutorial
// asks: taps the speech box and the do-button when they wait, walks right in the walking
// lesson, walks up to the block and kicks it, and otherwise plays the child as the pilot does.
class TutorialPlayTest : public test::PlayFixture {
 protected:
  int taps = 0;
  int doButtonTaps = 0;
  ChildPilot pilot;
  // The player holds back his action key while this is set (a missed support).
  bool holdBack = false;
  bool walking = false;

  void SetUp() override {
    // A new process: no resume point left by an earlier test.
    ClearCache();
    // Each test, and each checkout running it, on a save folder of its own.
    MakeDir("hw-play-tutorial-" + TestName());
    options = Options("5 press Space\n5.1 release Space\n", 3);
    Launch();
  }
  void Launch() { Open(options); }
  // The app closed and opened again on the same save: a new process, so no cache.
  void Relaunch() {
    CloseGame();
    CacheStore::DeleteAll();
    Launch();
  }
  app::AppOptions options;

  TutorialControl* control() { return engine().FindObjectOfType<TutorialControl>(); }
  NPCDialog* box() { return engine().FindObjectOfType<NPCDialog>(); }
  bool Running(const char* tutorial = "BaseActionTutorial") {
    TutorialControl* c = control();
    return c && c->curTutorialName() == std::optional<std::string>(tutorial);
  }
  // The level plays on with no tutorial running (not a level between two loads).
  bool Finished() {
    TutorialControl* c = control();
    return c && !c->curTutorialName() && world() && world()->state() == GameStateEnum::Playing &&
           Find<GameEventMgr>() != nullptr;
  }
  // The scene of the running first tutorial, by its index; -1 when none plays.
  int Lesson() {
    TutorialControl* c = control();
    return Running() && c->tutorialIndex() > 0 ? c->tutorialIndex() - 1 : -1;
  }
  enum { kIntro, kWalk, kKick, kSupport, kSpit, kWrapUp };
  GameObject* DoButton() {
    GameObject* b = engine().Find("ButtonDo");
    return b && b->activeInHierarchy() ? b : nullptr;
  }
  void Hold(const char* key, bool down, bool& held) {
    if (held == down) return;
    input().QueueKey(key, down);
    held = down;
  }
  bool right = false;
  bool action = false;

  // One frame of the player.
  void Frame() override {
    NPCDialog* b = box();
    const bool boxWaits = b && b->dialogState() == DailogStateEnum::WaitClick;
    const int lesson = Lesson();
    GameObject* doButton = DoButton();
    if (boxWaits) {
      TapAt({640, 360});
      ++taps;
    } else if (doButton && (!b || b->dialogState() != DailogStateEnum::Talking)) {
      TapAt(Middle(doButton->GetComponent<RectTransform>()->ScreenRect()));
      ++doButtonTaps;
    }
    auto* child = engine().FindObjectOfType<ChildGameControl>();
    GameObject* block = engine().Find("TutorialBlock");
    GameObject* target = engine().Find("WalkTarget");
    // Walk right to the lesson's goal, then kick what stands there.
    walking = child && ((lesson == kWalk && target) || (lesson == kKick && block));
    if (walking) {
      pilot.ReleaseAll(input());
      float goal = lesson == kWalk ? target->transform().position().x + 1 : block->transform().position().x - 2.5f;
      float x = child->transform().position().x;
      Hold("D", x < goal, right);
      Hold("K", lesson == kKick && x >= goal - 0.5f && !action, action);
    } else {
      Hold("D", false, right);
      Hold("K", false, action);
      if (holdBack)
        pilot.ReleaseAll(input());
      else
        pilot.Drive(engine(), input());
    }
    engine().Step();
    CountRestarts();
  }
  // Counted in frames (1/60 s), so a paused game still runs out the time.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  // The analytics lines of the tutorials and levels, in order.
  std::vector<std::string> TutorialEvents() {
    std::vector<std::string> events;
    std::ifstream lines(dir / "save" / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_object() || j.value("call", "") != "event") continue;
      std::string name = j.value("name", "");
      const auto& a = j["attributes"];
      if (name == "TuitionDeath") name += ":" + a.value("step", "") + ":" + a.value("id", "");
      if (name == "StartTutorial" || name == "FinishTuition") name += ":" + a.value("tutorial", "");
      if (name.rfind("StartTutorial", 0) == 0 || name.rfind("TuitionDeath", 0) == 0 ||
          name.rfind("FinishTuition", 0) == 0 || name == "StartLevel")
        events.push_back(name);
    }
    return events;
  }
  bool Said(const char* key) { return box() && box()->dialogValue() == i18nUtil::GetText(key); }
  bool Bound(CommandType type) {
    auto* director = engine().FindObjectOfType<CommandDirector>();
    return director && director->commandDisposeMap().contains(type);
  }
};

TEST_F(TutorialPlayTest, DayOneLeadsANewPlayerThroughItsTutorialsToHisHome) {
  // The shop lesson waits for the child inside the shop, which this pilot walks past (its own
  // play test leads him in): here it counts as done.
  CloseGame();
  OpenSave()->SetString("TutorialStoreData", test::LessonsDone({"GrandmaShopTutorial"}));
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Running(); }, 20));
  // Before any line is said the road is quiet and drops no caps.
  EXPECT_FALSE(Find<GameSetting>()->bottleCapSwitch);
  EXPECT_FALSE(Find<GameEventMgr>()->eventSwitch);
  ASSERT_TRUE(RunUntil([&] { return box() && box()->dialogState() == DailogStateEnum::Talking; }, 10));
  EXPECT_TRUE(box()->hasShow());
  ASSERT_TRUE(RunUntil([&] { return Lesson() == kSupport; }, 60));
  EXPECT_GE(taps, 3);

  // The support lesson: the do-button comes up in its spotlight and the player taps it.
  ASSERT_TRUE(RunUntil([&] { return DoButton() != nullptr; }, 10));
  auto* dark = Find<DarkEffect>();
  ASSERT_NE(dark, nullptr);
  EXPECT_TRUE(dark->enabled());
  GameObject* doHole = engine().Find("DoBtnFollow");
  bool doButtonLit = false;
  for (const auto& hole : dark->_items) doButtonLit = doButtonLit || hole.target.Get() == doHole;
  EXPECT_TRUE(doButtonLit);
  ASSERT_TRUE(RunUntil([&] { return doButtonTaps > 0 && !Find<DarkEffect>()->enabled(); }, 10));

  // The drill: the first drop is missed on purpose, the fail tip follows, then a new drop.
  // The miss needs a quiet road, which the lesson's staging (the hidden "EventOn") gives.
  holdBack = true;
  ASSERT_TRUE(RunUntil([&] { return Said("tutorial/base/supportfail"); }, 20));
  holdBack = false;
  EXPECT_EQ(CacheStore::GetInt(WaitPrefactBrunmoorCommandDispose::kBehindSupportCountKey, 0), 0);
  ASSERT_TRUE(RunUntil([&] { return Lesson() == kSpit; }, 60));
  EXPECT_EQ(CacheStore::GetInt(WaitPrefactBrunmoorCommandDispose::kBehindSupportCountKey, 0), 1);
  EXPECT_EQ(CacheStore::GetInt(WaitPrefactBrunmoorCommandDispose::kFrontSupportCountKey, 0), 1);

  // The spit catch and the wrap-up; then the road is the game's again.
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 120));
  // A quiet road keeps the father alive through the lessons.
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(Find<GameSetting>()->bottleCapSwitch);
  EXPECT_TRUE(Find<GameEventMgr>()->eventSwitch);
  EXPECT_FLOAT_EQ(Find<FatherGameControl>()->speed(), 3);

  // On to his home: the tunnel's and the home street's tutorials come on the way.
  ASSERT_TRUE(RunUntil([&] { return world() && world()->state() == GameStateEnum::End; }, 400));
  game.reset();
  auto saved = PreferenceStore::Open((dir / "save").string());
  auto store = nlohmann::json::parse(saved->GetString("TutorialStoreData", "{}"));
  EXPECT_EQ(store["_completeGuide"], (nlohmann::json{"GrandmaShopTutorial", "BaseActionTutorial", "PlaneTutorial"}));
  std::vector<std::string> finished;
  for (const std::string& e : TutorialEvents())
    if (e.rfind("FinishTuition", 0) == 0) finished.push_back(e);
  EXPECT_EQ(finished, (std::vector<std::string>{"FinishTuition:BaseActionTutorial", "FinishTuition:PlaneTutorial"}));
}

TEST_F(TutorialPlayTest, TheFirstTutorialFailsInItsWalkingLessonResumesThereAndCompletes) {
  ASSERT_TRUE(RunUntil([&] { return Lesson() == kWalk; }, 60));
  EXPECT_EQ(world()->state(), GameStateEnum::Playing);
  PressKey("N");
  ASSERT_TRUE(RunUntil([&] { return restarts == 1; }, 2));

  // The reloaded level resumes at once: no start key, no cut-scene, the restart lines.
  ASSERT_TRUE(RunUntil([&] { return Running() && world() && world()->state() == GameStateEnum::Playing; }, 10));
  EXPECT_EQ(Lesson(), kWalk);
  auto* ui = Find<UIControl>();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->startUI.Get()->gameObject().activeSelf());
  EXPECT_FALSE(Find<GameSetting>()->bottleCapSwitch);
  ASSERT_TRUE(RunUntil([&] { return Said("tutorial/base/again"); }, 10));
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 150));
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Find<UIControl>()->dayUIOpenCount(), 1);
  game.reset();
  // The resumed run sends no level start.
  EXPECT_EQ(TutorialEvents(),
            (std::vector<std::string>{"StartTutorial:BaseActionTutorial", "StartLevel",
                                      "TuitionDeath:1:BaseActionTutorial-1", "FinishTuition:BaseActionTutorial"}));
}

TEST_F(TutorialPlayTest, AnAppClosedAfterTheSpitLessonWasSavedResumesThere) {
  ASSERT_TRUE(RunUntil([&] { return Lesson() == kSpit; }, 120));
  Frames(2);
  Relaunch();
  ASSERT_TRUE(RunUntil([&] { return Running() && world() && world()->state() == GameStateEnum::Playing; }, 30));
  EXPECT_EQ(Lesson(), kSpit);
  ASSERT_TRUE(RunUntil([&] { return Said("tutorial/base/again"); }, 10));
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 60));
  game.reset();
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_EQ(saved->GetString("TutorialStoreData", ""), R"({"_completeGuide":["BaseActionTutorial"]})");
  // No resume point is left (the key may hold the record's version number).
  EXPECT_EQ(saved->GetString("CacheTutorialStoreRecurIndex", ""), "");
}

TEST_F(TutorialPlayTest, WithEveryTutorialCompleteDayOnePlaysAsWithout) {
  CloseGame();
  OpenSave()->SetString("TutorialStoreData", test::EveryLessonDone());
  Launch();
  ASSERT_TRUE(RunUntil([&] { return world() && world()->state() == GameStateEnum::Playing; }, 20));
  int linesSaid = 0;
  bool eventsOn = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        TutorialControl* c = control();
        EXPECT_TRUE(!c || !c->curTutorialName());
        if (box() && box()->hasShow()) ++linesSaid;
        if (auto* events = Find<GameEventMgr>(); events && events->eventSwitch) eventsOn = true;
        return world()->state() == GameStateEnum::End;
      },
      400));
  EXPECT_EQ(linesSaid, 0);
  EXPECT_TRUE(eventsOn);
  game.reset();
  for (const std::string& e : TutorialEvents()) EXPECT_NE(e.rfind("StartTutorial", 0), 0u) << e;
}

}  // namespace
}  // namespace hw
