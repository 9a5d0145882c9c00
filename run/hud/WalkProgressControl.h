#pragma once
// The walk-progress bar: how far the father is through the level's rooms, the run's distance
// in metres, and at its end a home icon on the day's last level, a passage sign before.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameWorld;
class IFatherStatus;
class LocalizedTextEx;
class RoomMgr;
class Slider;

class WalkProgressControl : public Component {
 public:
  static constexpr const char* kMeterToken = "METER";
  static constexpr const char* kMeterKey = "ui/meter";
  static constexpr float kDefaultRoomWidth = 40;
  static constexpr float kDefaultRoomMaxNum = 14;

  Handle<Slider> walkProgress;
  Handle<LocalizedTextEx> distanceText;
  Handle<GameObject> homeIcon;
  Handle<GameObject> passageSignIcon;
  Handle<RoomMgr> roomMgr;

  int mDistance = 0;
  float roomWidth = 0;
  float roomMaxNum = 0;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<IFatherStatus> walk, Handle<GameWorld> world);

  // A walk of the father: the level's share of the rooms and the run's distance.
  void UpdateState(float levelDistance, float runDistance);
  // The level's share, 0 where the level has no length (a tunnel has no rooms).
  static float Rate(float levelDistance, float roomMaxNum, float roomWidth);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // After the room streamer has taken the level's room count.
  int StartPriority() const override { return 1; }

 private:
  void ShowMeter(int metres);
  Handle<IFatherStatus> walk_;
  Handle<GameWorld> world_;
  float lastLevel_ = 0;
  float lastRun_ = 0;
};

}  // namespace hw
