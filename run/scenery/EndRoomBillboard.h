#pragma once
// The billboard in a level's end room: how many of the day's levels (tunnels not counted)
// are done, as "2/3", or the count alone (or over "∞") on an endless day.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "run/daylevel/LevelRoom.h"

namespace hw {

class Canvas;
class DayLevelMgr;
class GameWorld;
class Text;

class EndRoomBillboard : public Component {
 public:
  static constexpr const char* kTunnelScene = "Tunnel";
  Handle<Canvas> billboardCanvas;
  bool hasInTunnel = false;
  Handle<Text> tunnelNumSon;
  Handle<Text> tunnelNumMum;
  Handle<Text> singleNumText;
  int currLevel = 0;
  int maxRoomCount = 0;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> world, Handle<DayLevelMgr> days);
  // Over the level sequence, tunnels skipped: the levels up to the current one, and all.
  static std::pair<int, int> CountLevels(const std::vector<LevelRoom>& rooms, int currentLevel, bool inTunnel);
  // What the texts read now.
  void Refresh();
  void SetEndless(bool value) { endless_ = value; }

 protected:
  void Start() override;

 private:
  Handle<GameWorld> world_;
  Handle<DayLevelMgr> days_;
  bool endless_ = false;
};

}  // namespace hw
