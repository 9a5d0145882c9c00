#include "run/bomb/BoomManager.h"

namespace hw {

void BoomManager::addEnergy(float energy) { receivedEnergy_ += energy; }

void BoomManager::useBoom() {
  if (canUseBoom() && UseSkillHandle) UseSkillHandle();
}

}  // namespace hw
