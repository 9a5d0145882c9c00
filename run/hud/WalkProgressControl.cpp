/*
 * Polls the father's distances each frame and redraws the bar and the metre text when they change.
 * Start takes the room width and count that make up the bar's full length, picks the icon and
 * draws the first state. Later frames compare against the stored distances, and the redraw itself
 * waits for a new whole metre.
 */
#include "run/hud/WalkProgressControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Slider.h"
#include "foundation/i18n/LocalizedTextEx.h"
#include "run/event/IFatherStatus.h"
#include "run/room/RoomMgr.h"
#include "run/world/GameWorld.h"

namespace hw {

void WalkProgressControl::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<IFatherStatus>()), HandleOf(container.TryResolve<GameWorld>()));
}

void WalkProgressControl::SetCollaborators(Handle<IFatherStatus> walk, Handle<GameWorld> world) {
  walk_ = std::move(walk);
  world_ = std::move(world);
}

// mDistance begins at 0 and UpdateState skips an unchanged metre, so a run at 0 m gets its text
// only from here.
void WalkProgressControl::Awake() { ShowMeter(0); }

void WalkProgressControl::Start() {
  const GameWorld* world = world_.Get();
  // Levels count from 1: with five rooms in the list, level 5 is the last. Without a world the
  // passage sign shows.
  const bool lastLevel = world && world->level() == static_cast<int>(world->levelRooms.size());
  if (GameObject* g = homeIcon.Get()) g->SetActive(lastLevel);
  if (GameObject* g = passageSignIcon.Get()) g->SetActive(!lastLevel);
  if (const RoomMgr* rooms = roomMgr.Get()) {
    roomWidth = rooms->roomWidth;
    roomMaxNum = static_cast<float>(rooms->roomMaxNum);
  } else {
    log::Warn("WalProgressControl.Start: Miss Room Mgr");
    roomWidth = kDefaultRoomWidth;
    roomMaxNum = kDefaultRoomMaxNum;
  }
  const IFatherStatus* walk = walk_.Get();
  lastLevel_ = walk ? walk->LevelDistance() : 0;
  lastRun_ = walk ? walk->SumDistance() : 0;
  UpdateState(lastLevel_, lastRun_);
}

void WalkProgressControl::Update() {
  // The walk record raises no event across subsystems: a changed distance is a walk.
  const IFatherStatus* walk = walk_.Get();
  if (!walk) return;
  const float level = walk->LevelDistance();
  const float run = walk->SumDistance();
  if (level == lastLevel_ && run == lastRun_) return;
  lastLevel_ = level;
  lastRun_ = run;
  UpdateState(level, run);
}

float WalkProgressControl::Rate(float levelDistance, float maxNum, float width) {
  const float length = maxNum * width;
  // 280 walked in 14 rooms of width 40 is 280 / 560 = 0.5.
  return length > 0 ? levelDistance / length : 0;
}

void WalkProgressControl::UpdateState(float levelDistance, float runDistance) {
  const float rate = Rate(levelDistance, roomMaxNum, roomWidth);
  // Halves go to the even neighbour (the default rounding mode).
  const int metres = static_cast<int>(std::nearbyint(runDistance));
  // The bar waits for the metre too: going from 12.6 to 13.4 stays at 13 and moves nothing.
  if (metres == mDistance) return;
  mDistance = metres;
  // The share can pass 1 once the father is beyond the counted rooms, so it is capped for the
  // slider.
  if (Slider* s = walkProgress.Get()) s->SetValue(std::min(rate, 1.0f));
  ShowMeter(metres);
}

void WalkProgressControl::ShowMeter(int metres) {
  Localization::Of(engine()).SetToken(kMeterToken, std::to_string(metres));
  if (LocalizedTextEx* t = distanceText.Get()) {
    t->SetText(kMeterKey);
    t->UpdateLocalization();
  }
}

}  // namespace hw
