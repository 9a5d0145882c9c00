#pragma once
// A test player for whole-day runs: each frame it looks at the road the way a player does
// and presses the child's keys through the engine's input: it walks him between the father
// and the nearest entity coming at him and kicks it, holds the father up on the side he
// falls to and catches his spit in front of him, as late as it safely can.
#include <map>

namespace hw {

class CommonCar;
class Engine;
class Input;

class ChildPilot {
 public:
  // Queues this frame's key changes; call before the engine's step.
  void Drive(Engine& engine, Input& input);
  void ReleaseAll(Input& input);

  int kickPresses() const { return kickPresses_; }
  int supportPresses() const { return supportPresses_; }

 private:
  void Hold(Input& input, bool right, bool left);
  void PressAction(Input& input, bool want);

  // The entities' x in the last frame, to tell their speed. Only compared, never followed.
  std::map<const CommonCar*, float> lastX_;
  bool rightHeld_ = false;
  bool leftHeld_ = false;
  bool actionHeld_ = false;
  double spitSince_ = -1;
  double lastKickPress_ = -10;  // game time at which the father began the spit he stands in
  int kickPresses_ = 0;
  int supportPresses_ = 0;
};

}  // namespace hw
