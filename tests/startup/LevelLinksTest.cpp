/*
 * Checks the small components that tie a level's objects to the run's systems. The end room's
 * anchor is tested first as a plain calculation and then over frames; the trigger links are tested
 * by writing through the link and reading the controller, and the other way round. The last test
 * builds a whole level from a prefab with an injector, because the cameras find the camera control
 * only through injection.
 */
#include <gtest/gtest.h>

#include "actors/child/ChildGameControl.h"
#include "actors/father/FatherGameControl.h"
#include "actors/input/PlayerInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/room/RoomMgr.h"
#include "run/trigger/TriggerUtil.h"
#include "startup/ChildTriggerLink.h"
#include "startup/EndRoomAnchor.h"
#include "startup/FatherTriggerLink.h"
#include "startup/LevelSceneLink.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class LevelLinksTest : public test::EngineFixture {};

TEST_F(LevelLinksTest, TheEndRoomIsTheLastOfTheLevelsRooms) {
  GameObject* rooms = engine.CreateGameObject("Rooms");
  rooms->transform().SetPosition({-20, 0, 0});
  auto* mgr = rooms->AddComponent<RoomMgr>();
  mgr->roomWidth = 40;
  struct Case {
    int roomCount;
    float offsetX;
    float x;
  };
  // A count below one still has the first room as its end.
  for (Case c : {Case{5, 20, 160}, Case{3, 20, 80}, Case{1, 20, 0}, Case{0, 20, 0}, Case{5, 0, 140}}) {
    SCOPED_TRACE(c.roomCount);
    EXPECT_FLOAT_EQ(EndRoomAnchor::EndRoomX(*mgr, c.roomCount, c.offsetX), c.x);
  }
}

TEST_F(LevelLinksTest, TheAnchorFollowsTheStreamersRoomCount) {
  GameObject* rooms = engine.CreateGameObject("Rooms");
  auto* mgr = rooms->AddComponent<RoomMgr>();
  mgr->roomMaxNum = 4;
  GameObject* end = engine.CreateGameObject("End");
  end->transform().SetPosition({0, 1, 0});
  auto* anchor = end->AddComponent<EndRoomAnchor>();
  anchor->roomMgr = mgr->GetHandle<RoomMgr>();
  anchor->offsetX = 20;
  Frames(2);
  // Three widths of 40 after the first room, plus the offset of 20, make 140. The width is not set
  // here, so this also rests on the manager's default.
  EXPECT_FLOAT_EQ(end->transform().position().x, 140);
  // The anchor moves x alone; the height given to the object stays.
  EXPECT_FLOAT_EQ(end->transform().position().y, 1);
  // The count is changed after the anchor has already placed itself, so the position must be
  // worked out again while running: 5 * 40 + 20 = 220.
  mgr->roomMaxNum = 6;
  Frames(1);
  EXPECT_FLOAT_EQ(end->transform().position().x, 220);
}

TEST_F(LevelLinksTest, TheTriggersReachTheFathersAndTheChildsControllersThroughTheLinks) {
  GameObject* father = engine.CreateGameObject("Father");
  auto* control = father->AddComponent<FatherGameControl>();
  auto* link = father->AddComponent<FatherTriggerLink>();
  link->SetInvincibility(true);
  EXPECT_TRUE(control->invincibility);
  link->SetSpeed(2.5f);
  EXPECT_FLOAT_EQ(control->speed(), 2.5f);
  EXPECT_FLOAT_EQ(link->CurrentSpeed(), 2.5f);
  EXPECT_EQ(link->IsAlive(), control->IsAlive());
  link->stopMove();
  // Compared with the controller's speed and not with a fixed number, so the check is that both
  // agree after the stop.
  EXPECT_FLOAT_EQ(link->CurrentSpeed(), control->speed());
  // The triggers find "the father's object" by the level contract the link carries.
  EXPECT_EQ(father->GetComponent<IFatherTriggerControl>(), link);
  EXPECT_EQ(father->GetComponent<ILevelFather>(), link);
  // A speed-control trigger leaves a father whose controller is off alone.
  EXPECT_TRUE(link->IsControlEnabled());
  // Only the controller is switched off. The link stays enabled, so its own flag cannot stand in
  // for IsControlEnabled().
  control->SetEnabled(false);
  EXPECT_FALSE(link->IsControlEnabled());
  EXPECT_TRUE(link->enabled());
  control->SetEnabled(true);

  GameObject* child = engine.CreateGameObject("Child");
  auto* childControl = child->AddComponent<ChildGameControl>();
  auto* childLink = child->AddComponent<ChildTriggerLink>();
  // The rule is changed on the controller after the link was added, so the link has to read it at
  // each call and not keep a copy.
  childControl->moveRule = MoveRuleEnum::MoveInRange;
  EXPECT_TRUE(childLink->IsMoveInRange());
  childControl->moveRule = MoveRuleEnum::FollowFather;
  EXPECT_FALSE(childLink->IsMoveInRange());
  childLink->SetSpeed(4);
  EXPECT_FLOAT_EQ(childControl->speed, 4);
  EXPECT_FLOAT_EQ(childLink->GetSpeed(), 4);
}

TEST_F(LevelLinksTest, TheLevelsCamerasRegisterWhenInjectedAndTheFollowCameraGoesLive) {
  GameObject* system = engine.CreateGameObject("CameraControl");
  auto* cameraControl = system->AddComponent<CameraControl>();
  auto container = std::make_shared<Container>();
  // Bound before the level is instantiated, since the injector made from this container resolves
  // the camera control for it.
  container->BindInstance(*cameraControl);
  // A level built the way a scene is: fields, then injection, then the created hooks. The
  // start camera sits deeper, inside an inactive part, as a template's camera may.
  engine.RegisterPrefab("Level", [this](GameObject& root) {
    auto camera = [this](const char* name, CameraType type, GameObject& parent) {
      GameObject* g = engine.CreateGameObject(name, &parent.transform());
      auto* vc = g->AddComponent<VirtualCamera>();
      auto* entity = g->AddComponent<CameraEntity>();
      entity->cameraType = type;
      entity->virtualCamera = vc->GetHandle<VirtualCamera>();
      return entity;
    };
    CameraEntity* follow = camera("FollowFatherCam", CameraType::FollowFatherCam, root);
    GameObject* shop = engine.CreateGameObject("Shop", &root.transform());
    // Switched off before the camera is created, so StartCam never has an active parent.
    shop->SetActive(false);
    camera("StartCam", CameraType::StartUICam, *shop);
    auto* link = engine.CreateGameObject("LevelSceneLink", &root.transform())->AddComponent<LevelSceneLink>();
    link->defaultCam = follow->GetHandle<CameraEntity>();
  });
  InstantiateParams params;
  params.injector = Container::MakeInjector(container);
  GameObject* level = engine.Instantiate("Level", params);
  ASSERT_NE(level, nullptr);
  // Checked before any frame has run: both cameras, the one under the inactive Shop included, must
  // be registered by the time Instantiate returns.
  EXPECT_EQ(cameraControl->cameraDict.size(), 2u);
  EXPECT_NE(cameraControl->GetCameraTransform(CameraType::StartUICam), nullptr);
  Frames(2);
  auto* follow = level->transform().Find("FollowFatherCam")->gameObject().GetComponent<CameraEntity>();
  // Going live, unlike registering, is given frames to happen. The follow camera wins because the
  // link names it as defaultCam.
  EXPECT_EQ(cameraControl->curCam(), follow);
  EXPECT_TRUE(follow->virtualCamera->enabled());
}

}  // namespace
}  // namespace hw
