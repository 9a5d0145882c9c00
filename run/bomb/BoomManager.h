#pragma once
// Stands in for the run's bomb manager until bombs are built: no bomb is ever held, so
// nothing can be thrown. Energy is accepted and only summed, so tests can read what came in.
#include <functional>

#include "engine/core/Component.h"

namespace hw {

class BoomManager : public Component {
 public:
  // The child's bomb action; the HUD's bomb button calls it through useBoom.
  std::function<void()> UseSkillHandle;

  void addEnergy(float energy);
  bool canUseBoom() const { return false; }
  void useBoom();
  void usedBoom() {}

  int boomNum() const { return 0; }
  float boomEnergy() const { return 0; }
  // Everything passed to addEnergy since the component was made.
  float receivedEnergy() const { return receivedEnergy_; }

 private:
  float receivedEnergy_ = 0;
};

}  // namespace hw
