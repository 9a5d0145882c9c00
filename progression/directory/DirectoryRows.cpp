/*
 * Sorts a copy of the catalogue infos by number and formats the texts for them, without any state.
 */
#include "progression/directory/DirectoryRows.h"

#include <algorithm>
#include <cstdio>

namespace hw {

std::vector<DirectoryItemData> DirectoryRows::Build(const std::vector<DirectoryDataInfo>& infos) {
  std::vector<DirectoryItemData> rows = infos;
  // Entries that share a number keep their incoming order.
  std::stable_sort(rows.begin(), rows.end(), [](const DirectoryItemData& a, const DirectoryItemData& b) {
    return a.directoryDefine.index < b.directoryDefine.index;
  });
  return rows;
}

std::string DirectoryRows::IndexText(const DirectoryItemData& row) {
  return std::to_string(row.directoryDefine.index) + ".";
}

std::string DirectoryRows::NameText(const DirectoryItemData& row) {
  return row.unlock ? row.directoryDefine.name : kLockedName;
}

std::string DirectoryRows::RewardText(double caps) {
  char text[32];
  // From 10000000 on, this format switches to exponent form, "1e+07".
  std::snprintf(text, sizeof text, "%.7g", caps);
  return text;
}

}  // namespace hw
