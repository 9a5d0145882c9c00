/*
 * Tests the tutorial commands that control the flow of a level: timed waits, camera switches, the
 * on-screen controls, player input, the child's move rule, and waits for a forced move or a
 * trigger. Handlers are built directly with handles to the objects they act on, or with the engine
 * when they look objects up by name. A test runs Excute and then steps frames or raises an event
 * to see when complete() turns true. Several tests reuse one handler for a number of commands,
 * which also checks that each Excute starts from a clean state. The camera and controls fixtures
 * build just enough of a scene for their handlers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/child/ChildGameControl.h"
#include "actors/input/PlayerInput.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "progression/widgets/LongPress.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/hud/PlayerControlUI.h"
#include "run/room/RoomMgr.h"
#include "run/trigger/EntityEnterTrigger.h"
#include "tests/tutorial/commands/CommandTestSupport.h"
#include "tutorial/commands/flow/CameraCommandDispose.h"
#include "tutorial/commands/flow/ControlCommandDispose.h"
#include "tutorial/commands/flow/WaitCommandDispose.h"
#include "tutorial/control/TutorialEnv.h"

namespace hw {
namespace {

class FlowCommandsTest : public test::CommandTest {};

WaitIntervalCommand Wait(float seconds) {
  WaitIntervalCommand c;
  c.interval = seconds;
  return c;
}

TEST_F(FlowCommandsTest, WaitIntervalRunsOnGameTime) {
  struct Case {
    float interval;
    bool completeAtOnce;
    int framesToComplete;  // -1: not within two seconds
    float timeScale;
  };
  const Case cases[] = {
      {0, false, 1, 1},      // the timer manager's next tick
      {-1, true, 0, 1},      // warned, done at once
      {1, false, 60, 1},     // one second of frames
      {0.5f, false, -1, 0},  // paused: game time stands still
  };
  for (const Case& c : cases) {
    // Set before Excute and put back to 1 at the end of the row, so the paused row does not freeze
    // whatever follows it.
    engine.time().SetTimeScale(c.timeScale);
    WaitIntervalCommandDispose wait;
    wait.Excute(Wait(c.interval));
    EXPECT_EQ(wait.complete(), c.completeAtOnce) << c.interval;
    // Pins down the exact frame: an interval of 1 is still waiting after 59 frames and done on the
    // 60th. An interval of 0 runs no frames first, so it must be incomplete straight after Excute
    // and done one frame later. The negative interval has 0 here and takes neither branch.
    if (c.framesToComplete > 0) {
      Frames(c.framesToComplete - 1);
      EXPECT_FALSE(wait.complete()) << c.interval;
      Frames(1);
      EXPECT_TRUE(wait.complete()) << c.interval;
    } else if (c.framesToComplete < 0) {
      // 120 frames are two seconds at the normal rate, four times the interval of 0.5, yet no game
      // time passes at scale 0.
      Frames(120);
      EXPECT_FALSE(wait.complete()) << c.interval;
    }
    engine.time().SetTimeScale(1);
  }
  // Read after all the rows, so it also shows that no row after the negative one logged a warning.
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [WaitInterval]: interval not invaild(-1)");
}

TEST_F(FlowCommandsTest, TimersDieWithTheirHandler) {
  auto wait = std::make_unique<WaitIntervalCommandDispose>();
  // Due after about 6 frames, so the 20 frames below run well past the moment at which it would
  // have fired.
  wait->Excute(Wait(0.1f));
  wait.reset();  // the level scene goes while the wait runs
  Frames(20);    // a tick reaching the freed handler would be caught by the sanitizer
  // The timer has to be gone from the manager, not merely left without effect.
  EXPECT_EQ(timers->RunningCount(), 0u);
}

class CameraCommandsTest : public test::CommandTest {
 protected:
  void SetUp() override {
    Renderer::Install(engine).screen().SetSize(1280, 720);
    GameObject* out = engine.CreateGameObject("Main Camera");
    out->AddComponent<Camera>();
    brain = out->AddComponent<CameraBrain>();
    // The timings in the switch test rest on this value: a blend is still running at 1.4 seconds
    // and over by 1.6.
    brain->defaultBlend = 1.5f;
    control = engine.CreateGameObject("CameraControl")->AddComponent<CameraControl>();
    // The control works through this brain, so the two are linked before a test adds or changes
    // cameras.
    control->brain = brain->GetHandle<CameraBrain>();
  }
  void AddCamera(const char* name, CameraType type) {
    InstantiateParams params;
    // Called with the components of the new object. Only the CameraEntity is handed the control;
    // the cast gives null for the others, and they are passed over.
    params.injector = [this](Component& c) {
      if (auto* e = dynamic_cast<CameraEntity*>(&c)) e->InitDP(*control);
    };
    Build(
        name,
        [type](GameObject& g) {
          // Added before the entity is filled in, because the entity keeps a handle to it.
          auto* vc = g.AddComponent<VirtualCamera>();
          auto* entity = g.AddComponent<CameraEntity>();
          entity->cameraType = type;
          entity->virtualCamera = vc->GetHandle<VirtualCamera>();
        },
        params);
  }
  SwitchCameraCommand To(CameraType type) {
    SwitchCameraCommand c;
    c.targetCamera = type;
    return c;
  }
  CameraBrain* brain = nullptr;
  CameraControl* control = nullptr;
};

TEST_F(CameraCommandsTest, SwitchCameraWaitsForTheBlend) {
  AddCamera("FatherVCam", CameraType::FollowFatherCam);
  AddCamera("ChildVCam", CameraType::FollowChildCam);
  // Makes the father's camera live first, so that the switch below has something to blend from and
  // takes the full 1.5 seconds.
  control->ChangeCamera(CameraType::FollowFatherCam);
  SwitchCameraCommandDispose dispose(control->GetHandle<CameraControl>());

  dispose.Excute(To(CameraType::FollowChildCam));
  EXPECT_FALSE(dispose.complete());
  Seconds(1.4);
  EXPECT_FALSE(dispose.complete());
  Seconds(0.2);
  EXPECT_TRUE(dispose.complete());
  EXPECT_EQ(control->curCam()->cameraType, CameraType::FollowChildCam);

  dispose.Excute(To(CameraType::FollowChildCam));  // already live: blend 0
  // Even a blend of zero length is not reported inside Excute; completion comes with the next
  // frame.
  EXPECT_FALSE(dispose.complete());
  Frames(1);
  EXPECT_TRUE(dispose.complete());

  dispose.Excute(To(CameraType::HideNpcCam));  // not registered: warned, waits for ever
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [SwitchCamera]: change camera(HideNpcCam) fail.");
  // Twice the length of a blend, so this is a wait that does not end and not just a slow one.
  Seconds(3);
  EXPECT_FALSE(dispose.complete());
}

TEST_F(CameraCommandsTest, ChildCameraKeepsRoomsOnlyWhenItGoesLive) {
  GameObject* rooms = Build("Rooms", [](GameObject& g) { g.AddComponent<RoomMgr>(); });
  auto* env = Build("Env", [&](GameObject& g) {
                g.AddComponent<TutorialEnv>()->sceneRooms = {rooms->GetComponent<RoomMgr>()->GetHandle<RoomMgr>()};
              })->GetComponent<TutorialEnv>();
  SwitchCameraToChildFollowCameraCommandDispose dispose(control->GetHandle<CameraControl>(),
                                                        env->GetHandle<TutorialEnv>());
  dispose.Excute(CommonCommand(CommandType::SwitchCameraToChildFollowCamera));
  // Unlike SwitchCamera, this command completes at once even when there is no camera to switch to.
  EXPECT_TRUE(dispose.complete());
  EXPECT_TRUE(rooms->GetComponent<RoomMgr>()->hasDestoryRoom);  // no child camera yet
  // Adding the camera is the only change between the two runs, so the rooms flag turning false
  // below comes from the child camera going live.
  AddCamera("ChildVCam", CameraType::FollowChildCam);
  dispose.Excute(CommonCommand(CommandType::SwitchCameraToChildFollowCamera));
  EXPECT_EQ(control->curCam()->cameraType, CameraType::FollowChildCam);
  EXPECT_FALSE(rooms->GetComponent<RoomMgr>()->hasDestoryRoom);
}

// The on-screen controls as the level rig lays them out.
class ControlsTest : public test::CommandTest {
 protected:
  void SetUp() override {
    ui = Build("PlayControl", [this](GameObject& g) {
           auto* holder = g.AddComponent<PlayerControlUI>();
           // Gives the button an Image and links it to the LongPress, as the pulse is read from
           // that image's alpha. The bomb button and the notes are plain objects without an Image,
           // so Alpha() cannot be used on them.
           auto button = [&](const char* name) {
             GameObject* b = engine.CreateGameObject(name, &g.transform());
             auto* img = b->AddComponent<Image>();
             auto* lp = b->AddComponent<LongPress>();
             lp->img = img->GetHandle<Image>();
             lp->hasAnimation = false;
             return lp->GetHandle<ILongPress>();
           };
           auto note = [&](const char* name) { return engine.CreateGameObject(name, &g.transform())->GetHandle(); };
           holder->rightLP = button("Right");
           holder->leftLP = button("Left");
           holder->actionLP = button("Action");
           holder->boomBtn = engine.CreateGameObject("Bomb", &g.transform())->GetHandle();
           holder->rightBtnNote = note("RightNote");
           holder->leftBtnNote = note("LeftNote");
           holder->actionBtnNote = note("ActionNote");
           holder->boomBtnNote = note("BombNote");
         })->GetComponent<PlayerControlUI>();
  }
  // Find passes over inactive objects, so null stands for hidden. A misspelt name also reads as
  // hidden, so names in the hidden lists need care.
  bool Active(const char* name) { return engine.Find(name) != nullptr; }
  // The object must be active and have an Image, since neither lookup is checked.
  float Alpha(const char* name) { return engine.Find(name)->GetComponent<Image>()->color.a; }
  PlayerControlUI* ui = nullptr;
};

TEST_F(ControlsTest, ShowControlUIFlagTable) {
  struct Case {
    ShowControlUICommand c;
    std::vector<const char*> shown, hidden;
  };
  ShowControlUICommand moveRightNote;
  moveRightNote.moveUI = true;
  moveRightNote.rightBtnNote = true;
  ShowControlUICommand bombNote;
  bombNote.boomUI = true;
  bombNote.boomBtnNote = true;
  ShowControlUICommand actionOnly;
  actionOnly.actionUI = true;
  // moveUI shows both Right and Left, while a note appears only if its own flag is set: the first
  // row asks for RightNote, and LeftNote stays hidden.
  const Case cases[] = {
      {moveRightNote, {"Right", "Left", "RightNote"}, {"Action", "Bomb", "LeftNote", "ActionNote", "BombNote"}},
      {bombNote, {"Bomb", "BombNote"}, {"Right", "Left", "Action", "RightNote"}},
      {actionOnly, {"Action"}, {"Right", "Left", "Bomb", "ActionNote", "BombNote"}},
  };
  // One handler serves all the rows, so a command must also hide what the row before it showed.
  // Right and Left, shown by the first row, have to be gone in the second.
  ShowControlUICommandDispose dispose(engine, ui->GetHandle<PlayerControlUI>());
  for (const Case& c : cases) {
    dispose.Excute(c.c);
    EXPECT_TRUE(dispose.complete());
    for (const char* name : c.shown) EXPECT_TRUE(Active(name)) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(Active(name)) << name;
  }
}

TEST_F(ControlsTest, OnlyANotedButtonPulsesThreeTimes) {
  ShowControlUICommandDispose dispose(engine, ui->GetHandle<PlayerControlUI>());
  ShowControlUICommand c;
  c.moveUI = true;
  c.rightBtnNote = true;
  const float leftBefore = Alpha("Left");
  dispose.Excute(c);
  auto* right = engine.Find("Right")->GetComponent<LongPress>();
  // A pulse takes 0.6 seconds, 0.3 down and 0.3 up. The alpha is therefore low at 0.3, high at 0.6
  // and low again at 0.9. Three pulses end at 1.8, and the last reading is taken at 2.4.
  Seconds(0.3);
  EXPECT_NEAR(Alpha("Right"), right->downAlpha, 0.02f);
  Seconds(0.3);
  EXPECT_NEAR(Alpha("Right"), right->upAlpha, 0.02f);
  Seconds(0.3);  // the second of three
  EXPECT_NEAR(Alpha("Right"), right->downAlpha, 0.02f);
  Seconds(1.5);  // all three have run
  EXPECT_NEAR(Alpha("Right"), right->upAlpha, 0.02f);
  // Left is shown by the same moveUI flag but has no note, so its alpha must not move at all.
  EXPECT_FLOAT_EQ(Alpha("Left"), leftBefore);
}

TEST_F(FlowCommandsTest, PlayerControlAndMoveRuleSetTheirFlags) {
  auto* input = Build("Input", [](GameObject& g) { g.AddComponent<PlayerInput>(); })->GetComponent<PlayerInput>();
  auto* child =
      Build("Child", [](GameObject& g) { g.AddComponent<ChildGameControl>(); })->GetComponent<ChildGameControl>();
  PlayerControlCommandDispose control(input->GetHandle<PlayerInput>());
  ChangeChildMoveRuleCommandDispose rule(child->GetHandle<ChildGameControl>());
  // Going through false, true and false again checks a change in both directions, whatever value
  // the flag starts with.
  for (bool enable : {false, true, false}) {
    PlayerControlCommand c;
    c.enable = enable;
    control.Excute(c);
    EXPECT_EQ(input->enableInput, enable);
  }
  for (MoveRuleEnum r : {MoveRuleEnum::MoveInRange, MoveRuleEnum::FollowFather, MoveRuleEnum::None}) {
    ChangeChildMoveRuleCommand c;
    c.moveRule = r;
    rule.Excute(c);
    EXPECT_EQ(child->moveRule, r);
  }
  // The last rule set above is None, so FollowFather below can only come from this command. The
  // camera handle is empty, which shows that the rule is set even without a camera to switch.
  SwitchCameraToFatherFollowCameraCommandDispose back(child->GetHandle<ChildGameControl>(), {});
  back.Excute(CommonCommand(CommandType::SwitchCameraToFatherFollowCamera));
  EXPECT_EQ(child->moveRule, MoveRuleEnum::FollowFather);
}

TEST_F(FlowCommandsTest, ForcedMoveWaitIgnoresTheOtherDirection) {
  auto* child =
      Build("Child", [](GameObject& g) { g.AddComponent<ChildGameControl>(); })->GetComponent<ChildGameControl>();
  WaitChildFoceMoveChangeCommandDispose wait(child->GetHandle<ChildGameControl>());
  WaitChildFoceMoveChangeCommand c;
  c.targetDirect = DirectEnum::Right;
  wait.Excute(c);
  EXPECT_FALSE(wait.complete());
  // The event carries a direction, and the wait stays subscribed after one that does not match its
  // target.
  child->onChangeFoceMoveEvent.Raise(DirectEnum::Left);
  EXPECT_FALSE(wait.complete());
  child->onChangeFoceMoveEvent.Raise(DirectEnum::Right);
  EXPECT_TRUE(wait.complete());
}

TEST_F(FlowCommandsTest, TriggerWaitTable) {
  auto trigger = [&](const char* name, bool fired) {
    return Build(name, [fired](GameObject& g) { g.AddComponent<EntityEnterTrigger>()->triggerState = fired; })
        ->GetComponent<EntityEnterTrigger>();
  };
  // This trigger has fired before the wait starts, so no event will follow. The handler must look
  // at triggerState during Excute, or it would wait for something already past.
  trigger("Entered", true);
  EntityEnterTrigger* ahead = trigger("Ahead", false);
  WaitChildMoveToTargetCommandDispose wait(engine);
  WaitChildMoveToTargetCommand c;

  c.triggerName = "Entered";
  wait.Excute(c);
  EXPECT_TRUE(wait.complete());

  c.triggerName = "Ahead";
  wait.Excute(c);
  EXPECT_FALSE(wait.complete());
  ahead->onTriggerEvent.Raise();
  EXPECT_TRUE(wait.complete());

  c.triggerName = "Nowhere";
  wait.Excute(c);
  // The run before ended complete, so Excute has to clear that. An unknown trigger is only warned
  // about, and the wait stays open.
  EXPECT_FALSE(wait.complete());
  EXPECT_EQ(log::LastWarning(), "[WaitChildMoveToTargetCommandDispose]: not find trigger(Nowhere)");
}

}  // namespace
}  // namespace hw
