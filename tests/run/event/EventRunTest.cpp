// 120 s of a level built by code: the generator, the father built from his template with his
// walk record, and the road-entity templates, with a fixed seed. A stand-in child answers
// every drop and spit through the father's support interface, and a sprint runs from 70 s to
// 78 s. Checks the release trace as a player would see it.
#include <gtest/gtest.h>

#include <vector>

#include "actors/father/FatherComponents.h"
#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStatus.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "foundation/timer/TimerMgr.h"
#include "tests/run/event/EventFixture.h"

namespace hw::test {
namespace {

constexpr double kSprintFrom = 70;
constexpr double kSprintTo = 78;

class EventRunTest : public EventFixture {
 protected:
  struct DadRelease {
    bool spit;
    double time;
  };
  std::shared_ptr<TimerMgr> timers = std::make_shared<TimerMgr>(engine);
  Connection tick;
  FatherGameControl* realFather = nullptr;
  FatherStatus* realStatus = nullptr;
  std::vector<DadRelease> dadReleases;
  int supported = 0;
  int caught = 0;
  double switchedOn = 0;

  void SetUp() override {
    EventFixture::SetUp();
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    RegisterRenderTypes();
    RegisterFatherComponents();
    auto t = timers;
    tick = engine.AddSystem(Phase::Tick, [t] { t->Tick(); });
  }
  void TearDown() override { tick.Disconnect(); }

  // The father from his template and his record, wired as the level does; the world's part
  // (a spit raises the speed level) is the fake run's, raised by the test below.
  void BuildWithRealFather() {
    GameObject* system = engine.CreateGameObject("System");
    realStatus = system->AddComponent<FatherStatus>();
    mgr = engine.CreateGameObject("GameEventMgr")->AddComponent<GameEventMgr>();
    GameObject* dad = engine.Instantiate("Father");
    ASSERT_NE(dad, nullptr);
    realFather = dad->GetComponent<FatherGameControl>();
    ASSERT_NE(realFather, nullptr);
    FatherGameControl::Collaborators fc;
    fc.status = realStatus->GetHandle<FatherStatus>();
    fc.eventMgr = mgr->GetHandle<GameEventMgr>();
    fc.gameModeMgr = mode;
    fc.timerMgr = timers;
    realFather->SetCollaborators(std::move(fc));
    realFather->SetEnabled(true);

    Wire(realFather->GetHandle<IFatherGameControl>(), realStatus->GetHandle<IFatherStatus>());
    Frames(3);
  }

  // One frame of the level: the sprint switch, the child's answers, the father events seen.
  void Frame() {
    const double t = now();
    if (t >= kSprintFrom && t < kSprintTo && mode->GetCurrencyGameMode() != GameModeEnum::Sprint)
      mode->SetGameMode(GameModeEnum::Sprint);
    if (t >= kSprintTo && mode->GetCurrencyGameMode() == GameModeEnum::Sprint) mode->SetGameMode(GameModeEnum::Normal);
    const int spits = realStatus->spitCount;
    const int drops = realStatus->dropCount;
    engine.Step();
    if (realStatus->spitCount > spits) {
      dadReleases.push_back({true, now()});
      run->SetSpeedLevel(run->level + 1);
    }
    if (realStatus->dropCount > drops) dadReleases.push_back({false, now()});
    if (realFather->canSupportDrop()) {
      bool perfect = false;
      SupportDegree degree = SupportDegree::Normal;
      if (realFather->SupportDrop(perfect, degree)) ++supported;
    }
    if (realFather->canSupportSpit() && realFather->SupportSpit()) {
      realFather->CatchSpitSuccessfully();
      ++caught;
    }
  }

  void PlayLevel() {
    run->config->spitlist = {SpitInfo(40), SpitInfo(120), SpitInfo(200)};
    run->config->dropProtectTime = 2;
    run->config->predropProtectTime = 1;
    progress->functions.insert(GameProgressFunctionEnum::Plane);
    BuildWithRealFather();
    run->onStartLevelEvent.Raise();
    mgr->OnSwitch();
    switchedOn = now();
    for (int i = 0; i < 120 * 60; ++i) Frame();
  }

  static bool InSprint(double time) { return time >= kSprintFrom - 1e-6 && time < kSprintTo + 1.0 / 60; }
};

TEST_F(EventRunTest, TwoMinutesOfALevelWithTheRealFather) {
  PlayLevel();
  ASSERT_GT(releases.size(), 30u);
  EXPECT_NEAR(releases.front().time - switchedOn, 1.0 / 60, 1e-6);  // the first car needs no delay
  for (const Release& r : releases) EXPECT_TRUE(progress->cars.count(r.kind)) << EnumName(r.kind);

  // He walked the whole time but for his drops and spits, and his record saw it.
  EXPECT_TRUE(realFather->alive());
  EXPECT_GT(realStatus->sumDistance(), 200.0f);
  EXPECT_FLOAT_EQ(realStatus->levelDistance(), realStatus->sumDistance());

  // The scripted spits came, each raised the speed level, and the child caught them.
  EXPECT_EQ(realStatus->spitCount, 3);
  EXPECT_EQ(run->level, 3);
  EXPECT_EQ(caught, 3);
  EXPECT_GT(realStatus->dropCount, 4);
  EXPECT_GT(supported, 0);
  EXPECT_GT(planes, 3);

  // Outside the sprint the gaps never fell below half the floor.
  for (std::size_t i = 1; i < releases.size(); ++i) {
    // The sprint's last gap may end after it.
    if (InSprint(releases[i].time) || InSprint(releases[i - 1].time)) continue;
    EXPECT_GE(releases[i].time - releases[i - 1].time, 0.5 - 1e-6) << "at " << releases[i].time;
  }
  // Idle kinds always enter from the front.
  for (const Release& r : releases) {
    if (r.kind == CarType::Block) {
      EXPECT_EQ(r.object->GetComponent<FakeEntity>()->side, VectorEvent::Front);
    }
  }

  // The sprint: a car every 0.3 s, all from the front, and no father event reaches him.
  int sprintCars = 0;
  for (const Release& r : releases) {
    if (r.time < kSprintFrom || r.time >= kSprintTo) continue;
    ++sprintCars;
    EXPECT_EQ(r.object->GetComponent<FakeEntity>()->side, VectorEvent::Front) << "at " << r.time;
  }
  EXPECT_GE(sprintCars, 20);
  for (const DadRelease& d : dadReleases) EXPECT_FALSE(InSprint(d.time)) << "father event at " << d.time;

  // Both forbid windows: no car from the lead time before a drop or spit until its hold after.
  int windows[2] = {0, 0};
  for (const DadRelease& d : dadReleases) {
    const double before = d.spit ? run->config->prespitProtectTime : run->config->predropProtectTime;
    const double after = d.spit ? run->config->spitProtectTime : run->config->dropProtectTime;
    ++windows[d.spit ? 1 : 0];
    for (const Release& r : releases) {
      if (InSprint(r.time)) continue;
      EXPECT_FALSE(r.time > d.time - before + 1e-6 && r.time < d.time + after - 1e-6)
          << EnumName(r.kind) << " at " << r.time << " inside the window of the " << (d.spit ? "spit" : "drop")
          << " at " << d.time;
    }
  }
  EXPECT_EQ(windows[1], 3);
  EXPECT_GT(windows[0], 4);
}

}  // namespace
}  // namespace hw::test
