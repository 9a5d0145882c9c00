#pragma once
// Stands in for the run's buff manager until buffs are built: there are no buffs, so the
// level's calls change nothing. The counts let tests see that the level made them.
#include "engine/core/Component.h"

namespace hw {

class BuffManager : public Component {
 public:
  // Removes the buffs that end with a level.
  void PassLevelDestoryBuff();
  // Re-raises the special effects of the live buffs for a new level scene.
  void ReactiveBuffEffect();

  int passLevelDestoryCount() const { return passLevelDestoryCount_; }
  int reactiveCount() const { return reactiveCount_; }

 private:
  int passLevelDestoryCount_ = 0;
  int reactiveCount_ = 0;
};

}  // namespace hw
