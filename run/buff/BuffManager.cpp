#include "run/buff/BuffManager.h"

namespace hw {

void BuffManager::PassLevelDestoryBuff() { ++passLevelDestoryCount_; }

void BuffManager::ReactiveBuffEffect() { ++reactiveCount_; }

}  // namespace hw
