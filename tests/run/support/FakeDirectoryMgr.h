/*
 * Keeps the unlocked catalogue entries in memory, in the order of their first unlock, for tests to
 * query afterwards.
 */
#pragma once
// The run's tests record catalogue unlocks without linking the catalogue.
#include <algorithm>
#include <vector>

#include "foundation/contracts/IDirectoryMgr.h"

namespace hw {

class FakeDirectoryMgr : public IDirectoryMgr {
 public:
  bool checkNewDirectory() const override { return false; }
  void unlockNewDirectory(DirectoryEnum entry) override {
    // A repeated unlock is ignored, so each entry is listed once.
    if (!IsUnlocked(entry)) unlocked_.push_back(entry);
  }
  bool IsUnlocked(DirectoryEnum entry) const {
    return std::find(unlocked_.begin(), unlocked_.end(), entry) != unlocked_.end();
  }
  const std::vector<DirectoryEnum>& unlocked() const { return unlocked_; }

 private:
  std::vector<DirectoryEnum> unlocked_;
};

}  // namespace hw
