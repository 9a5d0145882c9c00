#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStatus.h"
#include "app/lib/AppPause.h"
#include "app/lib/GameApp.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PreferenceStore.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/AnalyticsSdkStandIn.h"
#include "engine/platform/CrashReporterStandIn.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/IAchievementMgr.h"
#include "foundation/store/LocalStore.h"
#include "foundation/types/GameTypes.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "foundation/ui/StartButton.h"
#include "foundation/user/UserInfo.h"
#include "progression/achievement/AchievementMgr.h"
#include "progression/equip/EquipStore.h"
#include "progression/screens/StartUI.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/coin/CoinManager.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/daylevel/LevelStore.h"
#include "run/hud/GameBottleCapUI.h"
#include "run/hud/PlayerControlUI.h"
#include "run/stats/GameDataMgr.h"
#include "run/ui/EndGameRewarUI.h"
#include "run/ui/EndUI.h"
#include "run/ui/PlayADErrorUI.h"
#include "run/ui/TextTipsUI.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"
#include "tests/play/ChildPilot.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/PlayFixture.h"

namespace hw {
namespace {

// The whole game through the app, headless, on a save folder of its own.
class PlayDayTest : public test::PlayFixture {
 protected:
  std::vector<std::string> trace;
  Handle<GameWorld> tracedWorld;
  ConnectionBag connections;
  // The seed of the plays that name none.
  static constexpr std::uint64_t kSeed = 7;

  void SetUp() override { MakeDir("hw-play-" + TestName()); }
  void TearDown() override {
    childConnections.Clear();
    connections.Clear();
    PlayFixture::TearDown();
  }

  void Launch(const std::string& script, std::uint64_t seed = kSeed) {
    SeedTutorialsDone();
    Open(Options(script, seed));
  }

  // Follows the world's events; "SystemScene" makes a new world at each restart.
  void TraceWorld() {
    GameWorld* w = world();
    if (!w || tracedWorld.Get() == w) return;
    tracedWorld = w->GetHandle<GameWorld>();
    connections.Clear();
    connections += w->onStartGameEvent.Subscribe([this](int day) { trace.push_back("start " + std::to_string(day)); });
    connections += w->onEnterSceneEvent.Subscribe(
        [this](SceneType s) { trace.push_back("enter " + std::to_string(static_cast<int>(s))); });
    connections += w->onPassLevelEvent.Subscribe(
        [this](SceneType s) { trace.push_back("pass " + std::to_string(static_cast<int>(s))); });
    connections += w->onEndGameEvent.Subscribe([this](int day, bool won, bool) {
      trace.push_back("end " + std::to_string(day) + (won ? " victory" : " defeat"));
    });
    connections +=
        w->onRestartGameEvnet.Subscribe([this](int day) { trace.push_back("restart " + std::to_string(day)); });
  }

  void Frame() override {
    engine().Step();
    TraceWorld();
  }
  // Frames until the condition holds, `each` after every frame (the world's events traced
  // first); false when maxSeconds of game time pass first.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, const std::function<void()>& each = {}) {
    return PlayFixture::RunUntil(
        [&] {
          if (each) each();
          return done();
        },
        maxSeconds);
  }

  EndUI* endUI() { return Find<EndUI>(); }

  // Taps the start screen's button once the first level waits at the start menu.
  bool TapStart() {
    if (!WaitForStartMenu()) return false;
    Frames(10);
    Tap(Find<StartUI>()->startBtn.Get()->gameObject());
    return RunUntil([&] { return world()->state() == GameStateEnum::Playing; }, 5);
  }
  // From the end screen's restart or next-day button through the reward screen's close.
  bool LeaveThroughTheRewardScreen(const Handle<StartButton>& button) {
    if (!RunUntil([&] { return Shown(button); }, 3)) return false;
    Tap(button.Get()->gameObject());
    auto* reward = Find<EndGameRewarUI>();
    if (!RunUntil(
            [&] {
              return reward->gameObject().activeInHierarchy() && reward->closeBtn.Get() &&
                     reward->closeBtn.Get()->gameObject().activeInHierarchy() && reward->closeBtn.Get()->interactable;
            },
            5))
      return false;
    Frames(2);
    Tap(reward->closeBtn.Get()->gameObject());
    return RunUntil([&] { return Count("restart " + std::to_string(currentDay)) == 1; }, 2);
  }
  int currentDay = 1;
  // A save of this version that has won day 1: day 2 offers the ad revive.
  void SaveReachedDayTwo() { OpenSave()->SetInt(DayLevelMgr::kDayCountKey, 2); }

  // Successful supports and catches of the child on screen, counted from his own events.
  int supports = 0;
  int catches = 0;
  Handle<ChildGameControl> countedChild;
  ConnectionBag childConnections;
  void CountChild() {
    auto* child = engine().FindObjectOfType<ChildGameControl>();
    if (!child || countedChild.Get() == child) return;
    countedChild = child->GetHandle<ChildGameControl>();
    childConnections.Clear();
    childConnections += child->onSupportDadEvent().Subscribe([this](SupportDegree) { ++supports; });
    if (auto* state = child->GetComponent<ChildStateControl>())
      childConnections += state->onCreatePocket.Subscribe([this] { ++catches; });
  }

  // Plays the chosen day with the pilot until it ends; true for a victory.
  bool PlayDayWithPilot(int day, ChildPilot& pilot) {
    Input* input = engine().GetService<Input>();
    if (!input) return false;
    std::string won = "end " + std::to_string(day) + " victory";
    std::string lost = "end " + std::to_string(day) + " defeat";
    int wonBefore = Count(won);
    int lostBefore = Count(lost);
    RunUntil([&] { return Count(won) > wonBefore || Count(lost) > lostBefore; }, 400,
             [&] {
               CountChild();
               pilot.Drive(engine(), *input);
             });
    pilot.ReleaseAll(*input);
    return Count(won) > wonBefore;
  }

  bool Loaded(const char* scene) { return engine().scenes().GetSceneByName(scene) != nullptr; }

  int Count(const std::string& line) const { return static_cast<int>(std::count(trace.begin(), trace.end(), line)); }

  // The analytics stand-in's lines, as written so far.
  std::vector<nlohmann::json> Analytics() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir / "save" / AnalyticsSdkStandIn::kFileName);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  // Each line shortened to what a reader checks: the call, the name, and for level events
  // the victory flag.
  static std::vector<std::string> Summary(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      std::string call = l.value("call", "");
      if (call == "logEnabled" || call == "exceptionCatching") continue;
      std::string line = call;
      if (call == "start") line += std::string(l.value("appKeySet", true) ? " key" : " no key");
      if (call == "event" || call == "eventValue") line += " " + l.value("name", "");
      if (l.contains("attributes") && l["attributes"].contains("victory"))
        line += " " + l["attributes"]["victory"].get<std::string>();
      out.push_back(line);
    }
    return out;
  }

  static LevelData DayRecord(PreferenceStore& store, int day) {
    auto json = nlohmann::json::parse(store.GetString(LevelStore::StoreKey, "{\"store\":[]}"));
    for (const auto& e : json["store"])
      if (e.value("dayNum", -1) == day)
        return {e.value("failCount", 0), e.value("passCount", 0), day, e.value("disableNew", false)};
    return {};
  }
};

std::string Num(SceneType s) { return std::to_string(static_cast<int>(s)); }

TEST_F(PlayDayTest, TheGameGoesFromTheSplashToTheSystemSceneAndTheDaysFirstLevel) {
  Launch("");
  std::vector<std::string> seen;
  RunUntil([] { return false; }, 30,
           [&] {
             for (Scene* s : engine().scenes().LoadedScenes())
               if (std::find(seen.begin(), seen.end(), s->name()) == seen.end()) seen.push_back(s->name());
           });
  EXPECT_EQ(seen, (std::vector<std::string>{"LaunchScene", "SystemScene", "MainScene"}));
  EXPECT_FALSE(Loaded("LaunchScene"));
  ASSERT_NE(world(), nullptr);
  // Nobody pressed start: the first level waits at the start menu.
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);
  EXPECT_EQ(world()->level(), 1);
  EXPECT_EQ(world()->loadedSceneName(), "MainScene");
  EXPECT_TRUE(std::filesystem::exists(dir / "save" / "prefs.db"));
}

TEST_F(PlayDayTest, AnAssetsFolderWithoutTheGamesDataEndsTheRunWithCodeOne) {
  std::filesystem::create_directories(dir / "empty");
  for (std::filesystem::path assets : {dir / "missing", dir / "empty"}) {
    SCOPED_TRACE(assets.string());
    app::AppOptions o = Options("", kSeed);
    o.assetsDir = assets.string();
    o.frames = 5;
    app::GameApp app(o);
    EXPECT_EQ(app.Run(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "save" / "prefs.db")) << "no save is opened for a game that cannot run";
  }
}

TEST_F(PlayDayTest, AnInputScriptLineNamingAnUnknownKeyIsSkippedWithItsLine) {
  auto events = InputScript::Parse("1 press Space\n2 press Spacebar\n3 click 5 5\n4 release left\n", "in.txt");
  ASSERT_EQ(events.size(), 4u);
  int warnings = log::WarningCount();
  auto kept = app::DropUnknownInputNames(std::move(events), "in.txt");
  EXPECT_EQ(log::WarningCount() - warnings, 1);
  EXPECT_NE(log::LastWarning().find("in.txt line 2"), std::string::npos) << log::LastWarning();
  EXPECT_NE(log::LastWarning().find("Spacebar"), std::string::npos);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].line, 1);
  EXPECT_EQ(kept[1].line, 3);
  EXPECT_EQ(kept[2].line, 4);

  // Through the app: the bad line is dropped and the good one still starts the day.
  Launch("1 press Nokey\n5 press Space\n5.1 release Space\n");
  ASSERT_TRUE(RunUntil([&] { return Count("start 1") == 1; }, 10));
}

TEST_F(PlayDayTest, TheHeadlessCommandRunsThirtySecondsAndLeavesTheSave) {
  app::AppOptions o = Options("", kSeed);
  o.seconds = 30;
  app::GameApp app(o);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "save" / "prefs.db"));
  EXPECT_NE(app.engine().scenes().GetSceneByName("MainScene"), nullptr);
}

TEST_F(PlayDayTest, TheBackKeyTwiceWithinTwoSecondsQuitsTheGame) {
  app::AppOptions o = Options("4 press Escape\n4.1 release Escape\n5.5 press Escape\n5.6 release Escape\n", kSeed);
  o.seconds = 30;
  app::GameApp app(o);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(app.engine().quitRequested());
  EXPECT_LT(app.engine().time().time(), 6.0);
  EXPECT_NE(app.engine().FindObjectOfType<ScreenMessageMgr>(), nullptr);
}

TEST_F(PlayDayTest, DayOneIsPlayedFromTheStartButtonToTheRewardScreensClose) {
  // The start button starts the day; then the pilot plays the child's keys frame by frame.
  // The father is not protected: a car let out behind him in the first half second of a
  // caught spit reaches him before the catch lets the child go, so this seed's road is one
  // the pilot can win.
  Launch("", 1);
  Input* input = engine().GetService<Input>();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(TapStart());
  ChildPilot pilot;
  auto drive = [&] { pilot.Drive(engine(), *input); };
  ASSERT_TRUE(RunUntil([&] { return Count("end 1 victory") == 1 || Count("end 1 defeat") == 1; }, 300, drive))
      << ::testing::PrintToString(trace);
  ASSERT_EQ(Count("end 1 victory"), 1) << ::testing::PrintToString(trace);
  EXPECT_GT(pilot.kickPresses(), 0);
  auto* data = engine().FindObjectOfType<GameDataMgr>();
  ASSERT_NE(data, nullptr);
  EXPECT_GT(data->kickCount(), 0);
  float walked = engine().FindObjectOfType<FatherStatus>()->SumDistance();

  // The end screen: the victory, the next-day button a second later; nothing restarts meanwhile.
  EndUI* end = endUI();
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(end->gameObject().activeInHierarchy());
  EXPECT_TRUE(end->win.Get()->activeSelf());
  Frames(30);
  EXPECT_FALSE(Shown(end->nextDayBtn));
  ASSERT_TRUE(LeaveThroughTheRewardScreen(end->nextDayBtn)) << ::testing::PrintToString(trace);

  // Level 1 the main road, a tunnel interlude, then the home street; the world remembers
  // each level's scene and the end of the last one is the victory.
  std::vector<std::string> expected{"start 1",
                                    "pass " + Num(SceneType::Night),
                                    "enter " + Num(SceneType::Tunnel),
                                    "pass " + Num(SceneType::Tunnel),
                                    "enter " + Num(SceneType::Night),
                                    "end 1 victory",
                                    "restart 1"};
  std::vector<std::string> played;
  for (const auto& line : trace)
    if (line.rfind("enter", 0) != 0 || !played.empty()) played.push_back(line);
  EXPECT_EQ(played, expected) << ::testing::PrintToString(trace);

  // The restart loads the next day's first level at the start menu.
  ASSERT_TRUE(RunUntil([&] { return world() && world()->level() == 1 && !world()->loadedSceneName().empty(); }, 5));
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);
  EXPECT_EQ(world()->loadedSceneName(), "NightScene");

  game.reset();
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_EQ(saved->GetInt(DayLevelMgr::kDayCountKey, -1), 2);
  LevelData day1 = DayRecord(*saved, 1);
  EXPECT_EQ(day1.passCount, 1);
  EXPECT_EQ(day1.failCount, 0);
  EXPECT_TRUE(saved->HasKey("SUM_COIN"));
  // The victory unlocked day 1's item in the equipment store.
  auto equip = nlohmann::json::parse(saved->GetString(EquipStore::kStoreKey, "{\"data\":[]}"));
  bool duckUnlocked = false;
  for (const auto& row : equip["data"])
    if (row.value("itemTemplateId", "") == "Duck") duckUnlocked = !row.value("locked", true);
  EXPECT_TRUE(duckUnlocked) << equip.dump();
  EXPECT_EQ(saved->GetInt(EndUI::kRecordKey, -1), EndUI::RoundDistance(walked));
  EXPECT_GT(saved->GetInt(EndUI::kRecordKey, -1), 0);

  // What the analytics service would have been sent, in order.
  std::string userId = saved->GetString(UserInfo::USER_ID_STORE_KEY, "");
  ASSERT_EQ(userId.size(), 36u);
  auto lines = Analytics();
  std::vector<std::string> summary = Summary(lines);
  std::vector<std::string> wanted{"start no key", "profileSignIn",          "startLevel", "event StartLevel",
                                  "finishLevel",  "event FinishLevel true", "failLevel",  "event FinishLevel false"};
  std::vector<std::string> seenInOrder;
  for (const std::string& line : summary)
    if (seenInOrder.size() < wanted.size() && line == wanted[seenInOrder.size()]) seenInOrder.push_back(line);
  EXPECT_EQ(seenInOrder, wanted) << ::testing::PrintToString(summary);
  EXPECT_EQ(std::count(summary.begin(), summary.end(), "event StartLevel"), 1);
  EXPECT_EQ(std::count(summary.begin(), summary.end(), "event FinishLevel true"), 1);
  for (const auto& l : lines) {
    if (l["call"] == "profileSignIn") {
      EXPECT_EQ(l["name"], userId);
    }
    if (l["call"] == "event" && l["name"] == "StartLevel") {
      EXPECT_EQ(l["attributes"].dump(), R"({"create_day_num":"1","game_level":"1","level":"1","user_level":"1"})");
    }
  }
  std::ifstream raw(dir / "save" / AnalyticsSdkStandIn::kFileName);
  std::string text{std::istreambuf_iterator<char>(raw), {}};
  EXPECT_NE(text.find(R"("attributes":{"user_level":"1","game_level":"1","create_day_num":"1","level":"1"})"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "save" / CrashReporterStandIn::kFileName));
  saved.reset();

  // A second run signs in with the same id.
  std::size_t before = lines.size();
  Launch("");
  ASSERT_TRUE(RunUntil([&] { return Analytics().size() > before + 3; }, 30));
  auto again = Analytics();
  int signIns = 0;
  for (std::size_t i = before; i < again.size(); ++i)
    if (again[i]["call"] == "profileSignIn") {
      ++signIns;
      EXPECT_EQ(again[i]["name"], userId);
    }
  EXPECT_GE(signIns, 1);
}

TEST_F(PlayDayTest, ADefeatTheAdReviveASecondDefeatWithoutItAndTheRestart) {
  // Day 2 offers the ad revive; nobody plays, so the father falls twice.
  SaveReachedDayTwo();
  currentDay = 2;
  Launch("");
  ASSERT_TRUE(TapStart());
  ASSERT_TRUE(RunUntil([&] { return Count("end 2 defeat") == 1; }, 120)) << ::testing::PrintToString(trace);
  EndUI* end = endUI();
  EXPECT_TRUE(end->lose.Get()->activeSelf());
  // The death reaches the analytics service with the day and his rounded distance.
  auto deaths = [&] {
    std::vector<nlohmann::json> out;
    for (const auto& l : Analytics())
      if (l["call"] == "eventValue" && l["name"] == "PlayDeath") out.push_back(l);
    return out;
  };
  const double diedAt = engine().FindObjectOfType<FatherStatus>()->SumDistance();
  ASSERT_TRUE(RunUntil([&] { return !deaths().empty(); }, 2));
  EXPECT_EQ(deaths().size(), 1u);
  EXPECT_EQ(deaths()[0]["attributes"]["Level"], "L2");
  EXPECT_EQ(deaths()[0]["value"], std::lrint(diedAt));
  ASSERT_TRUE(RunUntil([&] { return Shown(end->resurgenceBtn); }, 2));
  EXPECT_TRUE(Shown(end->startBtn));
  Tap(end->resurgenceBtn.Get()->gameObject());
  ASSERT_TRUE(RunUntil([&] { return world()->state() == GameStateEnum::Playing; }, 2));
  EXPECT_EQ(world()->resurgenceCount(), 1);
  ASSERT_TRUE(RunUntil([&] { return !end->gameObject().activeInHierarchy(); }, 2));

  // The second fall plays the revive ad first: the waiting overlay shows until it answers.
  auto* overlay = Find<PlayADErrorUI>();
  ASSERT_TRUE(RunUntil([&] { return overlay->showNode.Get()->activeSelf(); }, 120)) << ::testing::PrintToString(trace);
  EXPECT_EQ(Count("end 2 defeat"), 1);
  ASSERT_TRUE(RunUntil([&] { return Count("end 2 defeat") == 2; }, 5)) << ::testing::PrintToString(trace);
  EXPECT_FALSE(overlay->showNode.Get()->activeSelf());
  end = endUI();
  ASSERT_TRUE(RunUntil([&] { return Shown(end->startBtn); }, 2));
  Frames(5);
  EXPECT_FALSE(Shown(end->resurgenceBtn)) << "one ad revive a run";
  EXPECT_EQ(deaths().size(), 2u) << "each fall is a death";
  ASSERT_TRUE(LeaveThroughTheRewardScreen(end->startBtn)) << ::testing::PrintToString(trace);
  ASSERT_TRUE(RunUntil([&] { return world() && !world()->loadedSceneName().empty(); }, 5));
  EXPECT_EQ(world()->state(), GameStateEnum::StartMenu);

  game.reset();
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_EQ(saved->GetInt(DayLevelMgr::kDayCountKey, -1), 2);
  // The day record counts every end the world raised, the revived one too.
  EXPECT_EQ(DayRecord(*saved, 2).failCount, 2);
}

// Day 1 from the start button: every cap the child takes shows on the counter and in the run's
// caps; the restart banks them once and reports them; the run's records reach the
// achievements in their order.
TEST_F(PlayDayTest, DayOneCountsTheCapsTakenBanksThemOnceAndHandsOverTheRecords) {
  Launch("", 1);
  Input* input = engine().GetService<Input>();
  ASSERT_NE(input, nullptr);
  // The counter, the controls and the pause button belong to the run: the menu shows none.
  auto runUiShown = [&] {
    auto* counter = engine().FindObjectOfType<GameBottleCapUI>(true);
    auto* controls = engine().FindObjectOfType<PlayerControlUI>(true);
    auto* ui = engine().FindObjectOfType<UIControl>(true);
    EXPECT_TRUE(counter && controls && ui && ui->pausBtn.Get());
    auto up = [](const Component* c) { return c && c->gameObject().activeInHierarchy(); };
    return std::vector<bool>{up(counter), up(controls), ui && up(ui->pausBtn.Get())};
  };
  ASSERT_TRUE(WaitForStartMenu());
  Frames(2);
  EXPECT_EQ(runUiShown(), std::vector<bool>(3, false));
  ASSERT_TRUE(TapStart());
  Frames(2);
  EXPECT_EQ(runUiShown(), std::vector<bool>(3, true));
  ChildPilot pilot;
  int taken = 0;
  Handle<ChildGameControl> watched;
  ScopedConnection capTaken;
  auto upload = std::make_shared<test::FakeUpload>();
  Handle<CoinManager> watchedCoins;
  auto each = [&] {
    pilot.Drive(engine(), *input);
    if (auto* child = engine().FindObjectOfType<ChildGameControl>(); child && watched.Get() != child) {
      watched = child->GetHandle<ChildGameControl>();
      capTaken = child->OnGetBottleCap.Subscribe([&] { ++taken; });
    }
    // The analytics uploader of this build sends nothing; the run's coin manager reports to
    // a recording one instead.
    if (auto* coins = engine().FindObjectOfType<CoinManager>(); coins && watchedCoins.Get() != coins) {
      watchedCoins = coins->GetHandle<CoinManager>();
      coins->SetCollaborators(world()->GetHandle<GameWorld>(), upload);
    }
  };
  ASSERT_TRUE(RunUntil([&] { return Count("end 1 victory") == 1 || Count("end 1 defeat") == 1; }, 300, each));
  ASSERT_EQ(Count("end 1 victory"), 1) << ::testing::PrintToString(trace);
  auto* coins = engine().FindObjectOfType<CoinManager>();
  auto* counter = engine().FindObjectOfType<GameBottleCapUI>(true);  // hidden with the run's controls
  ASSERT_NE(coins, nullptr);
  ASSERT_TRUE(counter && counter->text());
  EXPECT_GT(taken, 0) << "the pilot took no cap on the whole day";
  EXPECT_EQ(coins->getRunCoin(), taken);
  EXPECT_EQ(counter->text()->text(), std::to_string(taken));

  // The run's end fed the records and saved them: day 1 won, some metres walked.
  auto achievements = engine().scenes().GetSceneByName("SystemScene")->container->TryResolve<IAchievementMgr>();
  ASSERT_NE(achievements, nullptr);
  ASSERT_TRUE(LocalStore::HasKey(AchievementMgr::kStoreKey));
  std::map<std::string, std::int64_t> saved;
  for (const auto& row : LocalStore::GetList<AchievementSaveInfo>(AchievementMgr::kStoreKey, {}))
    saved[row.id] = row.record;
  EXPECT_EQ(saved["SuccessDay_1"], 1);
  EXPECT_GT(saved["SumDistance_1"], 0);
  EXPECT_EQ(saved.size(), static_cast<std::size_t>(achievements->AchievementCount()));

  // The end screen's next day and the reward screen's close bank the caps and restart.
  ASSERT_TRUE(LeaveThroughTheRewardScreen(engine().FindObjectOfType<EndUI>()->nextDayBtn))
      << ::testing::PrintToString(trace);
  ASSERT_TRUE(RunUntil([&] { return Count("restart 1") == 1; }, 5, each));
  ASSERT_TRUE(RunUntil([&] { return world() && !world()->loadedSceneName().empty(); }, 5, each));
  EXPECT_EQ(upload->reports, (std::vector<std::string>{"Bonus:2:" + std::to_string(taken)}));
  EXPECT_EQ(engine().FindObjectOfType<CoinManager>()->getSumCoin(), taken) << "banked once";
}

// Day 1 through the keys alone, on five seeds: the pilot wins most of them, holding the
// father up and catching his spits on the way.
TEST_F(PlayDayTest, ThePilotWinsDayOneOnMostSeedsWithSupportsAndCatches) {
  int wins = 0;
  std::vector<std::string> outcomes;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    std::filesystem::remove_all(dir / "save");
    trace.clear();
    tracedWorld = {};
    countedChild = {};
    Launch("5 press Space\n5.1 release Space\n", seed);
    ASSERT_TRUE(RunUntil([&] { return Count("start 1") == 1; }, 10));
    ChildPilot pilot;
    bool won = PlayDayWithPilot(1, pilot);
    wins += won ? 1 : 0;
    outcomes.push_back("seed " + std::to_string(seed) + (won ? " won" : " lost"));
    childConnections.Clear();
    connections.Clear();
    game.reset();
  }
  EXPECT_GE(wins, 3) << ::testing::PrintToString(outcomes);
  EXPECT_GT(supports, 0);
  EXPECT_GT(catches, 0);
}

// Days 1 to 3 in a row on one save: the script starts day 1, then the start key is pressed
// at each later start menu as a player would, and the pilot plays each day to its end.
TEST_F(PlayDayTest, DaysOneToThreeArePlayedInARow) {
  // A road this pilot wins on days 1 and 2 (it loses day 2 on some seeds since the kinds came in).
  Launch("5 press Space\n5.1 release Space\n", 1);
  ChildPilot pilot;
  Input* input = engine().GetService<Input>();
  ASSERT_NE(input, nullptr);
  std::vector<bool> results;
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    if (day > 1) {
      ASSERT_TRUE(RunUntil(
          [&] {
            return world() && world()->state() == GameStateEnum::StartMenu && !world()->loadedSceneName().empty();
          },
          10));
      input->QueueKey("Space", true);
      Frame();
      input->QueueKey("Space", false);
    }
    ASSERT_TRUE(RunUntil([&] { return Count("start " + std::to_string(day)) == 1; }, 10))
        << ::testing::PrintToString(trace);
    results.push_back(PlayDayWithPilot(day, pilot));
    // Only a won day leads to the next.
    if (day < 3) {
      ASSERT_TRUE(results.back()) << ::testing::PrintToString(trace);
    }
    // On through the end and reward screens, as a player taps them.
    currentDay = day;
    EndUI* end = endUI();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(LeaveThroughTheRewardScreen(results.back() ? end->nextDayBtn : end->startBtn))
        << ::testing::PrintToString(trace);
  }
  // Each day's levels played in their order, each day's end recorded once.
  for (int day = 1; day <= 3; ++day) EXPECT_EQ(Count("start " + std::to_string(day)), 1);
  EXPECT_EQ(Count("end 3 victory") + Count("end 3 defeat"), 1);
  EXPECT_GT(supports, 0);
  game.reset();
  auto saved = PreferenceStore::Open((dir / "save").string());
  EXPECT_EQ(saved->GetInt(DayLevelMgr::kDayCountKey, 0), results[2] ? 4 : 3);
  EXPECT_EQ(DayRecord(*saved, 1).passCount, 1);
  EXPECT_EQ(DayRecord(*saved, 2).passCount, 1);
  LevelData day3 = DayRecord(*saved, 3);
  EXPECT_EQ(day3.passCount + day3.failCount, 1);
}

TEST_F(PlayDayTest, OfflineTheAdReviveShowsTheNetworkTipAndWaits) {
  SaveReachedDayTwo();
  ::setenv("HW_NETWORK", "offline", 1);
  Launch("");
  ::unsetenv("HW_NETWORK");
  ASSERT_TRUE(TapStart());
  ASSERT_TRUE(RunUntil([&] { return Count("end 2 defeat") == 1; }, 120)) << ::testing::PrintToString(trace);
  EndUI* end = endUI();
  ASSERT_TRUE(RunUntil([&] { return Shown(end->resurgenceBtn); }, 2));
  Tap(end->resurgenceBtn.Get()->gameObject());
  auto* tips = Find<TextTipsUI>();
  ASSERT_TRUE(RunUntil([&] { return tips->content.Get()->activeSelf(); }, 1));
  RunUntil([] { return false; }, 4);
  EXPECT_EQ(world()->state(), GameStateEnum::End);
  EXPECT_EQ(world()->resurgenceCount(), 0);
  EXPECT_TRUE(end->isResurgenceBtnDown) << "still waiting for the network";
  EXPECT_TRUE(end->gameObject().activeInHierarchy());
}

TEST_F(PlayDayTest, KickingACarInDayOneShakesTheCamera) {
  Launch("5 press Space\n5.1 release Space\n", 1);
  Input* input = engine().GetService<Input>();
  ASSERT_NE(input, nullptr);
  ChildPilot pilot;
  // The output camera's offset from the live view: the shake's noise, nothing else.
  auto offset = [&]() -> float {
    auto* control = engine().FindObjectOfType<CameraControl>();
    CameraEntity* live = control ? control->curCam() : nullptr;
    VirtualCamera* vc = live ? live->virtualCamera.Get() : nullptr;
    CameraBrain* brain = control ? control->brain.Get() : nullptr;
    Camera* out = brain ? brain->outputCamera() : nullptr;
    if (!vc || !out || brain->isBlending()) return 0;
    Vec3 d = out->transform().position() - vc->ViewPosition();
    return std::max(std::abs(d.x), std::abs(d.y));
  };
  auto kicks = [&] {
    auto* data = engine().FindObjectOfType<GameDataMgr>();
    return data ? data->kickCount() : 0;
  };
  float before = 0;
  ASSERT_TRUE(RunUntil([&] { return kicks() > 0; }, 120,
                       [&] {
                         pilot.Drive(engine(), *input);
                         if (kicks() == 0) before = std::max(before, offset());
                       }))
      << "no kick landed";
  EXPECT_EQ(before, 0.0f);  // a still view until something is kicked
  float during = offset();
  for (int i = 0; i < 12; ++i) {
    Frame();
    pilot.Drive(engine(), *input);
    during = std::max(during, offset());
  }
  EXPECT_GT(during, 0.02f);
  // The kick's shake lasts 0.3 s; with no further hit the view settles.
  pilot.ReleaseAll(*input);
  int settledFrames = 0;
  RunUntil([&] { return ++settledFrames > 3 && offset() == 0.0f; }, 3);
  EXPECT_EQ(offset(), 0.0f);
}

SDL_Event WindowEvent(std::uint8_t what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST_F(PlayDayTest, TheWindowLosingFocusDuringPlayOpensThePauseScreenOnce) {
  struct Case {
    std::uint8_t event;
    std::optional<bool> paused;
  };
  for (Case c : {Case{SDL_WINDOWEVENT_FOCUS_LOST, true}, Case{SDL_WINDOWEVENT_MINIMIZED, true},
                 Case{SDL_WINDOWEVENT_RESTORED, false}, Case{SDL_WINDOWEVENT_FOCUS_GAINED, false},
                 Case{SDL_WINDOWEVENT_MOVED, std::nullopt}})
    EXPECT_EQ(app::PauseChangeOf(WindowEvent(c.event)), c.paused) << int(c.event);

  Launch("5 press Space\n5.1 release Space\n");
  // The window build installs this watch on SDL's queue; here the events are handed to it.
  app::AppPause pause(engine());
  // Pause screens opened, counted from the level's screen controller.
  int opened = 0;
  Handle<UIControl> seenUi;
  ScopedConnection lifeSub;
  auto opens = [&] {
    auto* ui = engine().FindObjectOfType<UIControl>();
    if (ui && seenUi.Get() != ui) {
      seenUi = ui->GetHandle<UIControl>();
      lifeSub = ui->uiLifeEvent.Subscribe([&](UIName n, bool open) { opened += n == UIName::PausUI && open; });
    }
    return ui ? opened : -1;
  };
  // Sent away at the start menu: nothing to pause.
  ASSERT_TRUE(RunUntil([&] { return world() && world()->loadedSceneName() == "MainScene" && opens() == 0; }, 5));
  pause.Note(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Frame();
  EXPECT_TRUE(engine().applicationPaused());
  pause.Note(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Frame();
  EXPECT_FALSE(engine().applicationPaused());
  EXPECT_EQ(opens(), 0);

  ASSERT_TRUE(RunUntil([&] { return world()->state() == GameStateEnum::Playing; }, 10));
  pause.Note(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Frame();
  EXPECT_EQ(opens(), 1);
  EXPECT_TRUE(world()->IsPauseGame());
  EXPECT_TRUE(seenUi.Get()->pausUINode.Get()->activeSelf());
  pause.Note(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // still away: no second screen
  Frame();
  pause.Note(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // back: nothing to do
  Frame();
  EXPECT_EQ(opens(), 1);
  // Lost and regained within one frame is no trip away.
  pause.Note(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  pause.Note(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  Frame();
  EXPECT_EQ(opens(), 1);
}

}  // namespace
}  // namespace hw
