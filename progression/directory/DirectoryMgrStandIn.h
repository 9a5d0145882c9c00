#pragma once
// Stands in for the catalogue until it is built: remembers which entries were unlocked.
#include <vector>

#include "foundation/contracts/IDirectoryMgr.h"

namespace hw {

class DirectoryMgrStandIn : public IDirectoryMgr {
 public:
  void unlockNewDirectory(DirectoryEnum entry) override;
  // No catalogue screen shows entries yet, so none is new.
  bool checkNewDirectory() const override { return false; }
  bool IsUnlocked(DirectoryEnum entry) const;
  // In the order of their first unlock.
  const std::vector<DirectoryEnum>& unlocked() const { return unlocked_; }

 private:
  std::vector<DirectoryEnum> unlocked_;
};

}  // namespace hw
