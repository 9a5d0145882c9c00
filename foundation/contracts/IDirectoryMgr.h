#pragma once
// The catalogue as the run and the characters reach it: they only ask for unlocks, and
// asking twice does nothing.
#include "foundation/contracts/DirectoryEnum.h"

namespace hw {

class IDirectoryMgr {
 public:
  virtual ~IDirectoryMgr() = default;
  virtual void unlockNewDirectory(DirectoryEnum entry) = 0;
  // Whether an entry is new since the catalogue was last looked at (the menu's badge).
  virtual bool checkNewDirectory() const = 0;
};

}  // namespace hw
