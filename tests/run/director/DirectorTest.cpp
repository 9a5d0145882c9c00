/*
 * Plays the camera cut scenes that open a level, enter and leave the shop, and end the level, and
 * checks that whatever follows them waits for the camera blend. SetUp creates the cameras and a
 * director, fills the director's own fields and then hands it the level, camera and UI
 * controllers. The tests start a scene through the director, the level controller or a character
 * walking into an area. They then step time to just before and just after the expected end of the
 * blend. The fixture's controls object shows whether the game controls are hidden meanwhile.
 */
#include <gtest/gtest.h>

#include "run/director/EndLevelDirector.h"
#include "run/director/ShopDirector.h"
#include "run/director/StartDirector.h"
#include "run/trigger/ActiveSwitchCameraTrigger.h"
#include "run/world/GameWorld.h"
#include "tests/run/director/DirectorFixture.h"

namespace hw::test {
namespace {

class StartDirectorTest : public DirectorFixture {
 protected:
  void SetUp() override {
    DirectorFixture::SetUp();
    startCam = AddCamera("StartVCam", CameraType::StartUICam, {0, 3, 0});
    followCam = AddCamera("FollowVCam", CameraType::FollowFatherCam, {10, 0, 0});
    father = Father();
    director = engine.CreateGameObject("StartDirector")->AddComponent<StartDirector>();
    director->father = father->GetHandle<ILevelFather>();
    director->SetCollaborators(level->GetHandle<LevelControl>(), control->GetHandle<CameraControl>(),
                               ui->GetHandle<UIControl>());
    // Takes the blend progress inside the callback, because by the time a test looks the blend is
    // long over and the moment of the event could no longer be judged.
    played = director->onPlayed.Subscribe([this] {
      ++playedCount;
      progressWhenPlayed = brain->blendProgress();
    });
  }
  CameraEntity* startCam = nullptr;
  CameraEntity* followCam = nullptr;
  WalkingFather* father = nullptr;
  StartDirector* director = nullptr;
  int playedCount = 0;
  float progressWhenPlayed = 0;
  ScopedConnection played;
};

TEST_F(StartDirectorTest, InjectionFillsTheLevelsSlotAndDestructionEmptiesIt) {
  // The slot was filled when SetUp passed the level to SetCollaborators. It is a handle, so
  // destroying the director empties it and leaves no dangling pointer.
  EXPECT_EQ(level->startDirector.Get(), director);
  engine.DestroyImmediate(&director->gameObject());
  EXPECT_FALSE(level->startDirector);
}

TEST_F(StartDirectorTest, StartsOnTheStartCameraWithTheFatherDrinking) {
  Frames(2);
  EXPECT_EQ(Live(), startCam);
  // Two frames have run and the count is still one: the drinking pose is asked for once, not on
  // every frame.
  EXPECT_EQ(father->drinkCount, 1);
  EXPECT_EQ(father->goHomeCount, 0);
}

// A level that starts at once (a run resumed after a reload) plays the director before its
// first Start: the start pose must not undo it.
TEST_F(StartDirectorTest, APlayBeforeTheFirstStartKeepsTheFatherUpAndTheFollowCamera) {
  // At 3 s this is longer than the 0.5 s blend, so Play sends the father home without a wait and
  // the count is already 1 two frames later.
  director->fatherInitActionTime = 3;
  director->Play();
  Frames(2);
  EXPECT_EQ(father->drinkCount, 0);
  EXPECT_EQ(father->goHomeCount, 1);
  EXPECT_EQ(Live(), followCam);
}

TEST_F(StartDirectorTest, PlayWaitsForTheBlendToTheFollowCamera) {
  director->fatherInitActionTime = 0.2f;
  Seconds(1);
  // Switched off by hand, so that finding them on at the end proves the director showed them
  // again.
  controls->SetActive(false);
  double playedAt = engine.time().time();
  director->Play();
  EXPECT_EQ(Live(), followCam);
  // Stops 0.4 s into a blend of 0.5 s. The next step, to 0.6 s, crosses its end.
  Seconds(kBlend - 0.1);
  EXPECT_EQ(playedCount, 0);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_FALSE(controls->activeSelf());
  // The father sets off fatherInitActionTime before the blend ends: 0.5 - 0.2 = 0.3 s after Play.
  // The tolerance of 0.05 s is three frames at 60 per second.
  EXPECT_NEAR(father->goHomeTime - playedAt, kBlend - 0.2f, 0.05);
  Seconds(0.2);
  EXPECT_EQ(playedCount, 1);
  // The brain notices the switch on its next step: at most a frame of the blend is left.
  EXPECT_GT(progressWhenPlayed, 1 - 1.5f / 60 / kBlend);
  EXPECT_TRUE(Settled(followCam));
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_EQ(father->goHomeCount, 1);
}

TEST_F(StartDirectorTest, AnActionTimeLongerThanTheBlendSendsTheFatherAtOnce) {
  director->fatherInitActionTime = 3;
  Frames(2);
  director->Play();
  // The lead would be 0.5 - 3, which is negative, so he leaves within Play itself, with no frame
  // run in between. The played event still has to wait for the camera.
  EXPECT_EQ(father->goHomeCount, 1);
  EXPECT_EQ(playedCount, 0);
}

TEST_F(StartDirectorTest, TheLevelControllerStartsTheRunOnlyWhenTheCutSceneHasPlayed) {
  int started = 0;
  ScopedConnection c = level->onStartLevelEvent.Subscribe([&] { ++started; });
  Frames(2);
  // Goes through the level controller, which plays the director found in its slot and holds back
  // its own start event until the director reports that it has played.
  level->StartLevel();
  Seconds(kBlend - 0.1);
  EXPECT_EQ(started, 0);
  Seconds(0.2);
  EXPECT_EQ(started, 1);
}

// Two road cameras are needed: with just the default follow camera, going back to the previous
// view and falling back to the default would look the same.
class ShopDirectorTest : public DirectorFixture {
 protected:
  void SetUp() override {
    DirectorFixture::SetUp();
    followCam = AddCamera("FollowVCam", CameraType::FollowFatherCam);
    childCam = AddCamera("ChildVCam", CameraType::FollowChildCam, {5, 0, 0});
    shopCam = AddCamera("ShopVCam", CameraType::GrandmaStoreCam, {20, 0, 0});
    tip = engine.CreateGameObject("EnterShopTip");
    director = engine.CreateGameObject("ShopDirector")->AddComponent<ShopDirector>();
    director->enterShopTip = tip->GetHandle();
    director->SetCollaborators(level->GetHandle<LevelControl>(), control->GetHandle<CameraControl>(),
                               ui->GetHandle<UIControl>());
  }
  CameraEntity* followCam = nullptr;
  CameraEntity* childCam = nullptr;
  CameraEntity* shopCam = nullptr;
  GameObject* tip = nullptr;
  ShopDirector* director = nullptr;
};

TEST_F(ShopDirectorTest, EnterAndLeaveWaitForTheirBlendsAndReturnToThePreviousCamera) {
  EXPECT_EQ(level->shopDirector.Get(), director);
  control->ChangeCamera(childCam);  // not the default road view
  // Outlasts the 0.5 s blend to the child camera, so the blend into the shop starts from a camera
  // at rest.
  Seconds(1);
  level->EnterShop();
  EXPECT_EQ(Live(), shopCam);
  // The tip goes at once and stays hidden through the visit and the blend back. The controls, in
  // contrast, return as soon as the shop view is reached and are hidden again on leaving.
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  Seconds(kBlend - 0.1);
  // At 0.4 s the visit has not begun; inShop turns true when the blend has ended, not when the
  // camera is switched.
  EXPECT_FALSE(level->inShop);
  Seconds(0.2);
  EXPECT_TRUE(level->inShop);
  EXPECT_TRUE(controls->activeSelf());

  int finished = 0;
  ScopedConnection c = level->onLeaveShopFinishEvent.Subscribe([&] { ++finished; });
  level->LeaveShop();
  EXPECT_EQ(Live(), childCam);
  EXPECT_FALSE(controls->activeSelf());
  Seconds(kBlend - 0.1);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(tip->activeSelf());
  Seconds(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Settled(childCam));
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
}

TEST_F(ShopDirectorTest, LeavingAfterTheRememberedCameraHasGoneReturnsToTheRoadView) {
  control->ChangeCamera(childCam);
  Seconds(1);
  level->EnterShop();
  Seconds(kBlend + 0.1);
  // The director has already remembered this camera on the way in. Destroying it during the visit
  // makes the return target vanish before LeaveShop needs it.
  engine.DestroyImmediate(&childCam->gameObject());

  int finished = 0;
  ScopedConnection c = level->onLeaveShopFinishEvent.Subscribe([&] { ++finished; });
  level->LeaveShop();
  // The follow camera steps in for the lost one, and the finish event still waits for a full blend
  // to it.
  EXPECT_EQ(Live(), followCam);
  Seconds(kBlend - 0.1);
  EXPECT_EQ(finished, 0);
  Seconds(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Settled(followCam));
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
}

class EndLevelDirectorTest : public DirectorFixture {
 protected:
  void SetUp() override {
    DirectorFixture::SetUp();
    followCam = AddCamera("FollowVCam", CameraType::FollowFatherCam);
    // Its type is None, so the director is given this camera directly through endCam.
    endCam = AddCamera("EndVCam", CameraType::None, {30, 0, 0});
    // This pair blends in 0.3 s, not the default 0.5 s, so a director that waited for the default
    // time would end the level too late for the tests.
    brain->customBlends = {{"FollowVCam", "EndVCam", 0.3f}};
    control->ChangeCamera(followCam);
    director = Area<EndLevelDirector>();
    director->endCam = endCam->GetHandle<CameraEntity>();
    director->SetCollaborators(level->GetHandle<LevelControl>(), control->GetHandle<CameraControl>(),
                               ui->GetHandle<UIControl>());
    // Lets the switch to the follow camera finish, so that the blend to the end camera starts from
    // it.
    Seconds(1);
  }
  CameraEntity* followCam = nullptr;
  CameraEntity* endCam = nullptr;
  EndLevelDirector* director = nullptr;
};

TEST_F(EndLevelDirectorTest, StopsTheFatherAndEndsTheLevelWhenTheBlendToTheEndCameraIsOver) {
  WalkingFather* father = Father();
  // Position 0 lies inside the director's area, while -100, used further down, lies outside it.
  MoveTo(*father, 0);
  EXPECT_FLOAT_EQ(father->speed, 0);
  EXPECT_EQ(Live(), endCam);
  EXPECT_FALSE(controls->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(endResults.empty());
  EXPECT_TRUE(brain->isBlending());
  // Now 0.35 s after the switch: past the custom 0.3 s, yet short of the default 0.5 s.
  Seconds(0.15);
  EXPECT_EQ(endResults, std::vector<bool>{true});
  EXPECT_TRUE(Settled(endCam));
  EXPECT_EQ(director->triggerType(), TriggerTypeEnum::END_DIRECTOR);
}

TEST_F(EndLevelDirectorTest, ASecondPassSwitchesNoCameraAndEndsNothingMore) {
  WalkingFather* father = Father();
  MoveTo(*father, 0);
  Seconds(1);
  int activations = activationCount;
  control->ChangeCamera(followCam);  // a tutorial or the end screen moved on
  Seconds(1);
  // Counted again after the switch back to the follow camera, so that switch is not blamed on the
  // second pass.
  activations = activationCount;
  MoveTo(*father, -100);
  MoveTo(*father, 0);
  // The level is approached a second time in two ways, by walking in again and by this direct
  // call. Neither may move the camera or add an end result.
  director->PassLevel();  // the delayed pass-level trigger, late
  Seconds(1);
  EXPECT_EQ(activationCount, activations);
  EXPECT_EQ(Live(), followCam);
  EXPECT_EQ(endResults.size(), 1u);
}

TEST_F(EndLevelDirectorTest, TheChildAlonePassesOnlyWhenAllowed) {
  WalkingChild* child = Child();
  MoveTo(*child, 0);
  Seconds(1);
  EXPECT_FALSE(director->hasPass);
  EXPECT_EQ(Live(), followCam);
  // The child steps out before the flag changes, so the next move is a fresh entry into the area.
  MoveTo(*child, -100);
  director->canTriggerByChild = true;
  MoveTo(*child, 0);
  Seconds(1);
  EXPECT_EQ(endResults, std::vector<bool>{true});
}

TEST_F(EndLevelDirectorTest, ADeadFatherChangesNothing) {
  WalkingFather* father = Father();
  father->alive = false;
  MoveTo(*father, 0);
  Seconds(1);
  EXPECT_FALSE(director->hasPass);
  // He keeps his walking speed of 3, where a pass would have set it to 0.
  EXPECT_FLOAT_EQ(father->speed, 3);
  EXPECT_EQ(Live(), followCam);
  EXPECT_TRUE(endResults.empty());
}

// The father is killed while the camera blends to the end: the run is over, the level is
// not passed and nothing loads after it.
TEST_F(EndLevelDirectorTest, DeathDuringTheEndBlendEndsTheRunAndPassesNothing) {
  auto* world = engine.CreateGameObject("World")->AddComponent<GameWorld>();
  world->testScene = true;
  level->SetCollaborators(world->GetHandle<GameWorld>(), nullptr, ui->GetHandle<UIControl>(), {}, nullptr, nullptr);
  Frames(1);
  world->StartGame();
  ASSERT_EQ(world->state(), GameStateEnum::Playing);
  int restarts = 0;
  int passes = 0;
  ScopedConnection r = world->onRestartGameEvnet.Subscribe([&](int) { ++restarts; });
  ScopedConnection p = world->onPassLevelEvent.Subscribe([&](SceneType) { ++passes; });
  level->hasCreated = false;  // created again, now with the world, as a level loaded mid-run is
  level->EnsureCreated();

  WalkingFather* father = Father();
  MoveTo(*father, 0);
  // Leaves 0.2 s of the 0.3 s blend, so the death comes before the pass could be reported.
  Seconds(0.1);
  father->alive = false;
  world->EndGame(false);
  Seconds(1);
  EXPECT_EQ(endResults, std::vector<bool>{false});
  // The loss was reported to listeners, but the level does not count as ended by a pass.
  EXPECT_FALSE(level->hasEnd);
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(world->state(), GameStateEnum::End);

  // The delayed pass and the complete trigger come late: still nothing.
  director->PassLevel();
  // With the run already in its End state, neither call may add a result, so the single false has
  // to remain.
  level->EndLevel(true);
  Seconds(1);
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(endResults, std::vector<bool>{false});
}

TEST_F(EndLevelDirectorTest, SwitchCameraTriggerChangesTheViewWhenItStarts) {
  GameObject* g = engine.CreateGameObject("CamSwitch");
  // The object is inactive while its component is added and wired. The trigger therefore starts on
  // activation, when its target camera and camera control are in place.
  g->SetActive(false);
  auto* trigger = g->AddComponent<ActiveSwitchCameraTrigger>();
  trigger->targetCamera = endCam->GetHandle<CameraEntity>();
  trigger->SetCameraControl(control->GetHandle<CameraControl>());
  Frames(2);
  EXPECT_EQ(Live(), followCam);
  g->SetActive(true);
  Frames(2);
  EXPECT_EQ(Live(), endCam);
}

}  // namespace
}  // namespace hw::test
