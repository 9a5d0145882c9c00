#include "run/scenery/EndRoomBillboard.h"

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "run/camera/CameraControl.h"
#include "run/daylevel/DayLevelConfig.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/world/GameWorld.h"

namespace hw {

void EndRoomBillboard::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<DayLevelMgr>()));
  Canvas* canvas = billboardCanvas.Get();
  auto camera = container.TryResolve<CameraControl>();
  CameraBrain* brain = camera ? camera->brain.Get() : nullptr;
  if (canvas && brain)
    if (auto* main = brain->GetComponent<Camera>()) canvas->worldCamera = main->GetHandle<Camera>();
}

void EndRoomBillboard::SetCollaborators(Handle<GameWorld> world, Handle<DayLevelMgr> days) {
  world_ = std::move(world);
  days_ = std::move(days);
}

void EndRoomBillboard::Start() {
  currLevel = 0;
  maxRoomCount = 0;
  if (const GameWorld* world = world_.Get())
    for (const LevelRoom& room : world->levelRooms) {
      if (room.sceneName == kTunnelScene) continue;
      ++maxRoomCount;
      if (room.level <= world->level()) ++currLevel;
    }
  if (hasInTunnel) ++currLevel;
  Refresh();
}

void EndRoomBillboard::Refresh() {
  DayLevelMgr* days = days_.Get();
  const DayLevelConfig* day = days ? days->GetCurDayConfig() : nullptr;
  const bool endless = day && day->levelType == LevelType::Endless;
  Text* son = tunnelNumSon.Get();
  Text* mum = tunnelNumMum.Get();
  if (son && mum) {
    son->SetText(std::to_string(currLevel));
    mum->SetText(endless ? "∞" : std::to_string(maxRoomCount));
    return;
  }
  if (Text* single = singleNumText.Get())
    single->SetText(endless ? std::to_string(currLevel)
                            : std::to_string(currLevel) + "/" + std::to_string(maxRoomCount));
}

}  // namespace hw
