#pragma once
// The billboard in a level's end room: how many of the day's levels (tunnels not counted)
// are done, as "2/3", or the count alone (or over "∞") on an endless day.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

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
  // What the texts read now.
  void Refresh();

 protected:
  void Start() override;

 private:
  Handle<GameWorld> world_;
  Handle<DayLevelMgr> days_;
};

}  // namespace hw
