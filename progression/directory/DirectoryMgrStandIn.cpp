/*
 * Keeps the unlocked entries in memory, adding one only when a scan of the list does not find it.
 */
#include "progression/directory/DirectoryMgrStandIn.h"

#include <algorithm>

namespace hw {

void DirectoryMgrStandIn::unlockNewDirectory(DirectoryEnum entry) {
  if (!IsUnlocked(entry)) unlocked_.push_back(entry);
}

bool DirectoryMgrStandIn::IsUnlocked(DirectoryEnum entry) const {
  return std::find(unlocked_.begin(), unlocked_.end(), entry) != unlocked_.end();
}

}  // namespace hw
