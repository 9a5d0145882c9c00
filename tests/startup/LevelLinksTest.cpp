#include <gtest/gtest.h>

#include "actors/child/ChildGameControl.h"
#include "actors/father/FatherGameControl.h"
#include "actors/input/PlayerInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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
  EXPECT_FLOAT_EQ(end->transform().position().x, 140);
  EXPECT_FLOAT_EQ(end->transform().position().y, 1);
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
  EXPECT_FLOAT_EQ(link->CurrentSpeed(), control->speed());
  // The triggers find "the father's object" by the level contract the link carries.
  EXPECT_EQ(father->GetComponent<IFatherTriggerControl>(), link);
  EXPECT_EQ(father->GetComponent<ILevelFather>(), link);
  // A speed-control trigger leaves a father whose controller is off alone.
  EXPECT_TRUE(link->IsControlEnabled());
  control->SetEnabled(false);
  EXPECT_FALSE(link->IsControlEnabled());
  EXPECT_TRUE(link->enabled());
  control->SetEnabled(true);

  GameObject* child = engine.CreateGameObject("Child");
  auto* childControl = child->AddComponent<ChildGameControl>();
  auto* childLink = child->AddComponent<ChildTriggerLink>();
  childControl->moveRule = MoveRuleEnum::MoveInRange;
  EXPECT_TRUE(childLink->IsMoveInRange());
  childControl->moveRule = MoveRuleEnum::FollowFather;
  EXPECT_FALSE(childLink->IsMoveInRange());
  childLink->SetSpeed(4);
  EXPECT_FLOAT_EQ(childControl->speed, 4);
  EXPECT_FLOAT_EQ(childLink->GetSpeed(), 4);
}

TEST_F(LevelLinksTest, TheLevelsCamerasJoinTheSystemScenesControlAndTheFollowCameraGoesLive) {
  GameObject* system = engine.CreateGameObject("CameraControl");
  auto* cameraControl = system->AddComponent<CameraControl>();
  GameObject* followObject = engine.CreateGameObject("FollowFatherCam");
  auto* followVc = followObject->AddComponent<VirtualCamera>();
  auto* follow = followObject->AddComponent<CameraEntity>();
  follow->cameraType = CameraType::FollowFatherCam;
  follow->virtualCamera = followVc->GetHandle<VirtualCamera>();
  GameObject* startObject = engine.CreateGameObject("StartCam");
  auto* startVc = startObject->AddComponent<VirtualCamera>();
  auto* start = startObject->AddComponent<CameraEntity>();
  start->cameraType = CameraType::StartUICam;
  start->virtualCamera = startVc->GetHandle<VirtualCamera>();

  GameObject* level = engine.CreateGameObject("LevelSceneLink");
  auto* link = level->AddComponent<LevelSceneLink>();
  link->cameras = {follow->GetHandle<CameraEntity>(), start->GetHandle<CameraEntity>()};
  link->defaultCam = follow->GetHandle<CameraEntity>();
  link->Link(cameraControl);
  EXPECT_EQ(cameraControl->cameraDict.size(), 2u);
  Frames(2);
  EXPECT_EQ(cameraControl->curCam(), follow);
  EXPECT_TRUE(followVc->enabled());
}

}  // namespace
}  // namespace hw
