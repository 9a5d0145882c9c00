#pragma once
// The catalogue's configured rows, one per entry.
#include <vector>

#include "foundation/contracts/IDirectoryMgr.h"

namespace hw {

class IDirectoryConfig {
 public:
  virtual ~IDirectoryConfig() = default;
  // nullptr for an entry the configuration lacks.
  virtual const DirectoryDefine* GetDirectoryConfig(DirectoryEnum entry) const = 0;
  virtual const std::vector<DirectoryDefine>& GetAllDirectoryConfig() const = 0;
};

}  // namespace hw
