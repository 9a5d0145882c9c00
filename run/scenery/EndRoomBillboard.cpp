/*
 * Counts the day's level sequence once at start and writes the result into the billboard's texts.
 * The collaborators have to be set before Start, which reads the sequence and the day's type from
 * them. Refresh formats the stored numbers without counting again, so a later SetEndless shows up
 * only after another Refresh.
 */
#include "run/scenery/EndRoomBillboard.h"

#include <string>
#include <tuple>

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
  // The canvas takes the camera that sits on the camera brain's object. If a link of that chain is
  // missing, it keeps the one it had.
  auto camera = container.TryResolve<CameraControl>();
  CameraBrain* brain = camera ? camera->brain.Get() : nullptr;
  if (canvas && brain)
    if (auto* main = brain->GetComponent<Camera>()) canvas->worldCamera = main->GetHandle<Camera>();
}

void EndRoomBillboard::SetCollaborators(Handle<GameWorld> world, Handle<DayLevelMgr> days) {
  world_ = std::move(world);
  days_ = std::move(days);
}

// Levels 1, 2, a tunnel and 3 with current level 2 give {2, 3}; with inTunnel the same input gives
// {3, 3}.
std::pair<int, int> EndRoomBillboard::CountLevels(const std::vector<LevelRoom>& rooms, int currentLevel,
                                                  bool inTunnel) {
  int done = 0, all = 0;
  for (const LevelRoom& room : rooms) {
    if (room.sceneName == kTunnelScene) continue;
    ++all;
    if (room.level <= currentLevel) ++done;
  }
  return {inTunnel ? done + 1 : done, all};
}

void EndRoomBillboard::Start() {
  const GameWorld* world = world_.Get();
  std::tie(currLevel, maxRoomCount) =
      world ? CountLevels(world->levelRooms, world->level(), hasInTunnel) : std::pair{hasInTunnel ? 1 : 0, 0};
  // Without a day config, endless_ keeps the value SetEndless gave it.
  if (DayLevelMgr* days = days_.Get())
    if (const DayLevelConfig* day = days->GetCurDayConfig()) endless_ = day->levelType == LevelType::Endless;
  Refresh();
}

void EndRoomBillboard::Refresh() {
  const bool endless = endless_;
  Text* son = tunnelNumSon.Get();
  Text* mum = tunnelNumMum.Get();
  // The two-text form wins when both texts exist; otherwise the single text is used.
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
