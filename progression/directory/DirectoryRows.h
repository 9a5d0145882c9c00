#pragma once
// The rows of the catalogue screen, apart from the screen itself: every entry, locked ones
// too, by catalogue number; and the texts a cell and the reward popup show.
#include <string>
#include <vector>

#include "foundation/contracts/IDirectoryMgr.h"

namespace hw {

using DirectoryItemData = DirectoryDataInfo;

class DirectoryRows {
 public:
  static constexpr const char* kLockedName = "??????";

  static std::vector<DirectoryItemData> Build(const std::vector<DirectoryDataInfo>& infos);
  // "{index}." for the cell.
  static std::string IndexText(const DirectoryItemData& row);
  // The name, or "??????" while locked.
  static std::string NameText(const DirectoryItemData& row);
  // Up to 7 significant digits without trailing zeros: "12.5", "50".
  static std::string RewardText(double caps);
};

}  // namespace hw
