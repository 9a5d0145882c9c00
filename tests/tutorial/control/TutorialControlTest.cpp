/*
 * Drives a real TutorialControl inside a level scene and checks which tutorial it chooses, what it
 * plays and where it resumes after a failed level. The usual order is Config, Boot, MakeControl, a
 * frame to reach the start menu, then StartLevel, which lets level tutorials begin. Kinds,
 * handlers and the upload write into the shared trace t, and a test remembers its length in order
 * to look only at later lines. Resume points and completions pass from one controller to the next
 * through the saved record. The last two tests call the BaseAction and Plane kinds directly,
 * without a controller.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Log.h"
#include "foundation/ui/BaseUI.h"
#include "run/event/GameEventMgr.h"
#include "run/level/ILevelDirector.h"
#include "tests/tutorial/control/TutorialFixture.h"
#include "tutorial/control/TutorialKinds.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;

// One entry for each condition under test. NoCond has no enableCondition, and it is absent from
// all the expected lists below although a kind is registered for it.
constexpr const char* kConditions = R"([
  {"tutorialClass":"Base","enableCondition":{},"scrpits":[]},
  {"tutorialClass":"Trig2","enableCondition":{"triggerByLevel":2},"scrpits":[]},
  {"tutorialClass":"Force4","enableCondition":{"forceEnableDayNum":4},"scrpits":[]},
  {"tutorialClass":"Enable3","enableCondition":{"enableDayNum":3},"scrpits":[]},
  {"tutorialClass":"Front","enableCondition":{"frontTutorial":["Base"]},"scrpits":[]},
  {"tutorialClass":"NoCond","scrpits":[]}
])";

// Three scenes of one traced command each; scene 1 waits, the others complete at once.
constexpr const char* kThreeScenes = R"([
  {"tutorialClass":"First","enableCondition":{},"scrpits":[
    {"scriptSequence":[{"command":"PauseGame"}]},
    {"scriptSequence":[{"command":"WaitCarClean"}],"restartScript":[{"command":"ContinueGame"}],
     "commonScriptList":[{"command":"ResetFatherDropCount"}]},
    {"scriptSequence":[{"command":"WaitStartGame"}],"restartScript":[{"command":"ContinueGame"}]}]},
  {"tutorialClass":"Second","enableCondition":{},"scrpits":[{"scriptSequence":[{"command":"PauseGame"}]}]}
])";

class TutorialControlTest : public TutorialFixture {
 protected:
  // The one handler that holds its command open; a test ends it with Finish. It belongs to
  // disposes in the fixture.
  TraceDispose* waitClean = nullptr;
  // The handlers are made here because MakeControl hands over only those that exist when it is
  // called.
  void SetUp() override {
    TutorialFixture::SetUp();
    Handler(CommandType::PauseGame);
    Handler(CommandType::ContinueGame);
    Handler(CommandType::ResetFatherDropCount);
    Handler(CommandType::WaitStartGame);
    waitClean = Handler(CommandType::WaitCarClean, true);
  }
  // Returns a set, so neither the order of the list nor a repeated entry is checked through it.
  std::set<std::string> Listed(bool inLevel) {
    std::set<std::string> out;
    for (const TutorialInfo* info : control->GetCanListenTutorial(inLevel)) out.insert(info->tutorialClass);
    return out;
  }
  // The tutorial's own lines from index from on.
  std::vector<std::string> Lines(std::size_t from) const {
    // Keeps the lines that start with one of the prefixes. Others, such as "listen:First" or
    // "restart:1", are dropped, which lets ElementsAre compare a complete sequence without the
    // noise of the level.
    std::vector<std::string> out;
    for (const auto& line : TraceFrom(from))
      for (const char* prefix : {"init:", "run:", "complete:", "StartTutorial:", "FinishTuition:", "TuitionDeath:"})
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
};

TEST_F(TutorialControlTest, ChoosingFollowsTheConditionsTheRecordAndTheDays) {
  Config(kConditions);
  Boot();
  struct Case {
    const char* name;
    int highest;
    int chosen;
    std::set<std::string> complete;
    bool inLevel;
    std::set<std::string> listed;
  };
  // highest is the furthest day reached, chosen the day being played. enableDayNum goes by
  // highest: with 3 and 1, Enable3 is listed. triggerByLevel goes by chosen: Trig2 needs 2 in a
  // level. In a level, Force4 is listed when "the chosen day is 4" and "it is done" are both true
  // or both false. The menu ignores the trigger and force days but still applies enableDayNum and
  // frontTutorial, so its first row, with Base done, shows Front.
  const std::vector<Case> cases = {
      {"day 1 level, nothing done", 1, 1, {}, true, {"Base", "Force4"}},
      {"day 2 level", 2, 2, {}, true, {"Base", "Trig2", "Force4"}},
      {"day 2 level, trigger done", 2, 2, {"Trig2", "Base"}, true, {"Force4", "Front"}},
      {"day 3 highest unlocks enableDayNum", 3, 1, {}, true, {"Base", "Force4", "Enable3"}},
      {"force day, done: listed again", 4, 4, {"Force4", "Base"}, true, {"Force4", "Enable3", "Front"}},
      {"force day, not done: left out", 4, 4, {}, true, {"Base", "Enable3"}},
      {"other day, force not done: listed", 4, 3, {}, true, {"Base", "Force4", "Enable3"}},
      {"other day, force done: left out", 4, 3, {"Force4"}, true, {"Base", "Enable3"}},
      {"menu lists every incomplete one", 4, 4, {"Base"}, false, {"Trig2", "Force4", "Enable3", "Front"}},
      {"menu, nothing done", 1, 1, {}, false, {"Base", "Trig2", "Force4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Days and completions are stored, so without this a case would inherit those of the case
    // before.
    LocalStore::DeleteAll();
    LocalStore::SetInt(DayLevelMgr::kDayCountKey, c.highest);
    // The key is written only when the two days differ; without it the chosen day must read as the
    // highest one, which the rows with equal days check.
    if (c.chosen != c.highest) LocalStore::SetInt(DayLevelMgr::kChosenDayKey, c.chosen);
    // The reload builds a new world after the days have been stored; the frames below give it time
    // to finish.
    engine.scenes().LoadSceneAsync(GameWorld::kSystemScene, LoadSceneMode::Single);
    Frames(4);
    // The controller is not initialised, as only its listing is asked for. "Unconfigured" has a
    // kind but no entry in the JSON and must not be listed.
    MakeControl({"Base", "Trig2", "Force4", "Enable3", "Front", "NoCond", "Unconfigured"}, false);
    // Must follow MakeControl, which replaces mgr.
    for (const auto& done : c.complete) mgr->CompleteGuide(done);
    EXPECT_EQ(dayMgr()->getDay(), c.highest);
    EXPECT_EQ(dayMgr()->GetChosenDay(), c.chosen);
    EXPECT_EQ(Listed(c.inLevel), c.listed);
  }
}

TEST_F(TutorialControlTest, TheFirstAutoStartingTutorialByPriorityStartsAndTheOthersAreNotListenedTo) {
  Config(kThreeScenes);
  Boot();
  // Registered in the reverse of the configured order, so First can only win through its priority.
  MakeControl({"Second", "First"});
  Frames(1);
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);
  EXPECT_FALSE(control->curTutorialName().has_value());  // level tutorials wait for the level
  std::size_t from = t.lines.size();
  level()->StartLevel();
  ASSERT_TRUE(control->curTutorialName().has_value());
  EXPECT_EQ(*control->curTutorialName(), "First");
  EXPECT_TRUE(control->tutorialListenSet().empty());
  // PauseGame completes at once, so scene 0 ends and scene 1 begins within the same call, up to
  // the command that waits. StartTutorial is therefore reported last. The commonScriptList of
  // scene 1 is not played when the scene is reached in this way.
  EXPECT_THAT(Lines(from), ElementsAre("init:First:0", "run:PauseGame", "run:WaitCarClean", "StartTutorial:First"));
  EXPECT_LT(t.IndexOf("levelPending:MainScene"), t.IndexOf("init:First:0"));
}

TEST_F(TutorialControlTest, KindsThatDoNotStartByThemselvesAreListenedToAndTriggeredByName) {
  Config(kThreeScenes);
  Boot();
  MakeControl({}, false);
  // The kinds are registered by hand because MakeControl would create them with automatic start
  // on. Registration has to come before Initialize.
  auto* host = &control->gameObject();
  control->RegisterSpecificTutorial(Kind(*host, "First", false)->GetHandle<ISpecificTutorial>());
  control->RegisterSpecificTutorial(Kind(*host, "Second", false)->GetHandle<ISpecificTutorial>());
  control->Initialize();
  Frames(1);
  level()->StartLevel();
  EXPECT_EQ(control->tutorialListenSet(), (std::set<std::string>{"First", "Second"}));
  EXPECT_TRUE(t.Has("listen:First"));
  // An unknown name changes nothing, so both kinds can still be triggered afterwards.
  control->TriggerTutorialByName("Nope");
  EXPECT_FALSE(control->curTutorialName().has_value());
  control->TriggerTutorialByName("Second");
  EXPECT_TRUE(t.Has("unlisten:First"));
  EXPECT_TRUE(t.Has("init:Second:0"));
  // A kind that does not start by itself is prepared, not played.
  EXPECT_FALSE(t.Has("StartTutorial:Second"));
}

TEST_F(TutorialControlTest, WithTutorialsSwitchedOffNothingIsChosenOrResumed) {
  Config(kThreeScenes);
  Boot();
  mgr = std::make_shared<TutorialMgr>(nullptr, setting);
  // Saves a valid resume point as well, so the test covers resuming and not just the first choice.
  // MakeControl makes its own TutorialMgr, which has to find the point in the store.
  mgr->SaveRecurIndex("First", 1, true);
  // Added before MakeControl, which reuses an existing GameSetting; otherwise it would add one of
  // its own without this switch.
  world()->gameObject().AddComponent<GameSetting>()->enableTutorial = false;
  MakeControl({"First", "Second"});
  Frames(2);
  level()->StartLevel();
  Frames(2);
  EXPECT_FALSE(control->curTutorialName().has_value());
  EXPECT_FALSE(t.Has("init:First:0"));
  EXPECT_FALSE(t.Has("init:First:1"));
}

TEST_F(TutorialControlTest, ALevelEndInSceneTwoResumesThereAfterTheRestartThenPlaysSceneThree) {
  Config(kThreeScenes);
  Boot();
  MakeControl({"First"});
  Frames(1);
  level()->StartLevel();
  // The index already points behind the scene being played: scene 1 is waiting and the value is 2.
  // The failing scene is therefore the index minus one, which gives the 1 in the report and in the
  // resume point below.
  EXPECT_EQ(control->tutorialIndex(), 2);
  std::size_t from = t.lines.size();
  level()->EndLevel(true);  // even a victory fails the tutorial
  EXPECT_TRUE(t.Has("TuitionDeath:First:1"));
  EXPECT_TRUE(t.Has("restart:1"));
  ASSERT_TRUE(mgr->recurTutorial().has_value());
  EXPECT_EQ(mgr->recurTutorial()->recurIndex, 1);
  // Exactly one restart: the ending level and the failing tutorial must not both ask for a reload.
  // The cast gives the iterator offset a signed type.
  EXPECT_EQ(std::count(t.lines.begin() + static_cast<long>(from), t.lines.end(), "restart:1"), 1);

  Frames(4);  // the reload: a new world and a new level
  from = t.lines.size();
  // Makes a new controller and record in the reloaded level, so the resume point can only come
  // from the store.
  MakeControl({"First"});
  EXPECT_EQ(*control->curTutorialName(), "First");  // running at once
  EXPECT_TRUE(Lines(from).empty());                 // but nothing plays before the first start
  Frames(1);
  // The restarted day waits in the menu: the restart list plays when the player starts it.
  EXPECT_THAT(Lines(from), ElementsAre("init:First:1"));
  Frames(3);
  EXPECT_THAT(Lines(from), ElementsAre("init:First:1"));
  level()->StartLevel();
  // The restart list and then the common list take the place of scene 1's own WaitCarClean, and
  // play moves on to scene 2. That scene's restartScript is skipped because it was reached
  // normally. Finishing clears the resume point and marks the tutorial complete. StartTutorial is
  // not reported a second time.
  EXPECT_THAT(Lines(from), ElementsAre("init:First:1", "run:ContinueGame", "run:ResetFatherDropCount",
                                       "run:WaitStartGame", "complete:First", "FinishTuition:First"));
  EXPECT_FALSE(mgr->recurTutorial().has_value());
  EXPECT_TRUE(mgr->HasCompleteGuide("First"));
}

TEST_F(TutorialControlTest, AFailureInTheFirstSceneChoosesTheTutorialAgainAsForANewPlayer) {
  Config(kThreeScenes);
  Boot();
  mgr = std::make_shared<TutorialMgr>(nullptr, setting);
  mgr->SaveRecurIndex("First", 0, true);
  MakeControl({"First"});
  // A point in scene 0 is discarded on initialisation, so the tutorial goes through the ordinary
  // choice when the level starts.
  EXPECT_FALSE(mgr->recurTutorial().has_value());
  EXPECT_FALSE(control->curTutorialName().has_value());
  Frames(1);
  level()->StartLevel();
  EXPECT_TRUE(t.Has("run:PauseGame"));  // scene 0's own list
  // Scene 0 has completed and scene 1 is waiting, so this is the same state as after a first
  // start.
  EXPECT_EQ(control->tutorialIndex(), 2);
}

TEST_F(TutorialControlTest, ALevelEndDuringTheFirstSceneSavesSceneZeroNeverBelow) {
  // The first scene must wait, or the level would end with the tutorial already past it. Here the
  // index minus one is 0, the lowest value that may be saved.
  Config(
      R"([{"tutorialClass":"W","enableCondition":{},"scrpits":[{"scriptSequence":[{"command":"WaitCarClean"}]},{"scriptSequence":[]}]}])");
  Boot();
  MakeControl({"W"});
  Frames(1);
  level()->StartLevel();
  level()->EndLevel(false);
  EXPECT_TRUE(t.Has("TuitionDeath:W:0"));
  ASSERT_TRUE(mgr->recurTutorial().has_value());
  EXPECT_EQ(mgr->recurTutorial()->recurIndex, 0);
}

TEST_F(TutorialControlTest, AResumePointThatNamesNoSceneIsCancelledWithAWarning) {
  Config(kThreeScenes);
  // First has scenes 0 to 2, so these are one below the range, one past its end and one far
  // outside.
  for (int index : {-1, 3, 7}) {
    SCOPED_TRACE(index);
    Boot();
    mgr = std::make_shared<TutorialMgr>(nullptr, setting);
    mgr->SaveRecurIndex("First", index, false);
    int before = log::WarningCount();
    MakeControl({"First"});
    EXPECT_GT(log::WarningCount(), before);
    EXPECT_FALSE(mgr->recurTutorial().has_value());
    EXPECT_FALSE(control->curTutorialName().has_value());
  }
}

TEST_F(TutorialControlTest, AResumePointOfAnUnknownKindWarnsAndStartsNothing) {
  Config(kThreeScenes);
  Boot();
  mgr = std::make_shared<TutorialMgr>(nullptr, setting);
  // No kind is registered under this name, so the controller has a resume point but nothing to run
  // it with.
  mgr->SaveRecurIndex("Ghost", 1, true);
  MakeControl({"First"});
  EXPECT_EQ(log::LastWarning(),
            "TutorialControl.Initialize: Recur Tutorial Control Miss(TutorialName:(Ghost), index:(1))");
  EXPECT_FALSE(control->curTutorialName().has_value());
}

TEST_F(TutorialControlTest, ATutorialCompletedInThisSceneIsNotListedAgainOnItsForceDay) {
  Config(
      R"([{"tutorialClass":"Again","enableCondition":{"forceEnableDayNum":1},"scrpits":[{"scriptSequence":[{"command":"PauseGame"},{"command":"WaitCarClean"}]}]},
             {"tutorialClass":"Next","enableCondition":{},"scrpits":[{"scriptSequence":[{"command":"ContinueGame"}]}]}])");
  Boot();
  MakeControl({"Again", "Next"}, false);
  // Done, with day 1 both chosen and forced, Again is listed from the start. It still meets that
  // condition after it has played, so only having finished in this scene can keep it from being
  // chosen a second time.
  mgr->CompleteGuide("Again");
  control->Initialize();
  Frames(1);
  std::size_t from = t.lines.size();
  level()->StartLevel();
  // Ends the waiting command, and with it the tutorial. Next holds a single command that completes
  // at once, so it is finished too when the frame is over.
  waitClean->Finish();
  Frames(1);
  // It plays once, then the next listed tutorial starts in the same frame.
  EXPECT_EQ(std::count(t.lines.begin() + static_cast<long>(from), t.lines.end(), "run:PauseGame"), 1);
  EXPECT_TRUE(t.Has("FinishTuition:Next"));
  EXPECT_FALSE(control->curTutorialName().has_value());
}

TEST_F(TutorialControlTest, ASecondKindOfOneClassIsRefusedAndTheFirstKept) {
  Config(kThreeScenes);
  Boot();
  MakeControl({"PlaneTutorial"}, false);
  // Adds a second kind of the same name to the same object. The configuration has no such class,
  // so the refusal rests on the registered names alone.
  control->RegisterSpecificTutorial(Kind(control->gameObject(), "PlaneTutorial")->GetHandle<ISpecificTutorial>());
  EXPECT_EQ(log::LastWarning(), "TutorialControl.RegisterSpecificTutorial: already contains (PlaneTutorial)");
}

// A start cut-scene that never ends by itself.
class HeldDirector : public Component, public ILevelDirector {
 public:
  // Counts the calls, so a test can show that the cut-scene was skipped and not merely cut short.
  int plays = 0;
  void Play() override { ++plays; }
};

TEST_F(TutorialControlTest, TheBaseActionKindQuietsTheRoadAndAResumedOneStartsTheLevelAtOnce) {
  Boot();
  GameObject& host = level()->gameObject();
  auto* events = host.AddComponent<GameEventMgr>();
  auto* setting = world()->gameObject().AddComponent<GameSetting>();
  auto* ui = host.GetComponent<UIControl>();
  GameObject* start = level()->gameObject().scene()->CreateGameObject("StartUI");
  ui->startUI = start->AddComponent<BaseUI>()->GetHandle<BaseUI>();
  auto* cut = host.AddComponent<HeldDirector>();
  // Replaces the level's start cut-scene. A level that waited for this one could not reach
  // Playing.
  level()->startDirector = cut->GetHandle<ILevelDirector>();
  auto* kind = host.AddComponent<BaseActionTutorial>();
  // The collaborators are passed by hand, since no controller or installer takes part in this
  // test; the last one is left empty.
  kind->SetCollaborators(level()->GetHandle<LevelControl>(), ui->GetHandle<UIControl>(),
                         events->GetHandle<GameEventMgr>(), setting->GetHandle<GameSetting>(), {});
  Frames(1);

  // Turns the road events on first, so that the kind switching them off can be seen.
  events->OnSwitch();
  kind->Init(0);
  EXPECT_TRUE(ui->disableGameEndUI);
  EXPECT_TRUE(ui->disableDayUIOnGameStart);
  EXPECT_FALSE(events->eventSwitch);
  EXPECT_FALSE(setting->bottleCapSwitch);
  // A fresh start leaves the level in the menu, where the player has to start it.
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);

  kind->CompleteGuid();
  EXPECT_FALSE(ui->disableGameEndUI);
  EXPECT_TRUE(events->eventSwitch);
  EXPECT_TRUE(setting->bottleCapSwitch);
  EXPECT_EQ(ui->dayUIOpenCount(), 1);

  // An index above 0 means a resume. The kind removes and disables the start cut-scene, hides the
  // start screen and goes straight to Playing, while the same switches as before go off again.
  kind->Init(1);
  EXPECT_EQ(cut->plays, 0);
  EXPECT_FALSE(cut->enabled());
  EXPECT_EQ(level()->startDirector.Get(), nullptr);
  EXPECT_EQ(world()->state(), GameStateEnum::Playing);
  EXPECT_FALSE(start->activeSelf());
  EXPECT_FALSE(setting->bottleCapSwitch);
  EXPECT_FALSE(events->eventSwitch);
}

TEST_F(TutorialControlTest, ThePlaneKindHoldsTheRoadEventsWhileItRuns) {
  Boot();
  auto* events = level()->gameObject().AddComponent<GameEventMgr>();
  events->OnSwitch();
  auto* kind = level()->gameObject().AddComponent<PlaneTutorial>();
  Frames(1);
  // The container is empty and lives only until the end of this statement, so the kind cannot get
  // the event manager from it and must not keep a reference to it.
  kind->InitDP(*std::make_shared<Container>());
  kind->Init(0);
  EXPECT_FALSE(events->eventSwitch);
  kind->CompleteGuid();
  EXPECT_TRUE(events->eventSwitch);
}

}  // namespace
}  // namespace hw::test
