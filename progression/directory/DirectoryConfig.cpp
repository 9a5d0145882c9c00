/*
 * Reads the catalogue from JSON and finds its rows by entry. Load fetches the text and hands it to
 * FromText, which parses it and removes repeated entries before a caller can look one up. Both
 * return an empty catalogue rather than null on failure.
 */
#include "progression/directory/DirectoryConfig.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

std::shared_ptr<DirectoryConfig> DirectoryConfig::Load(const Resources& resources, const std::string& file) {
  if (auto text = resources.LoadText(file)) return FromText(*text, file);
  log::Warn("[DirectoryConfig].[Load]: no catalogue at ", file);
  return std::make_shared<DirectoryConfig>();
}

std::shared_ptr<DirectoryConfig> DirectoryConfig::FromText(const std::string& text, const std::string& fileName) {
  auto config = std::make_shared<DirectoryConfig>();
  JsonReadResult result = Json::Read(text, *config, fileName);
  if (result == JsonReadResult::Invalid) {
    log::Warn("[DirectoryConfig].[FromText]: ", fileName, " is not a catalogue; the catalogue is empty");
    // A fresh object is returned so that nothing half read from the bad text remains.
    return std::make_shared<DirectoryConfig>();
  }
  if (result == JsonReadResult::Partial)
    log::Warn("[DirectoryConfig].[FromText]: ", fileName, " has members of the wrong type, kept at their defaults");
  config->DropRepeatedEntries();
  return config;
}

void DirectoryConfig::DropRepeatedEntries() {
  std::set<DirectoryEnum> seen;
  std::vector<DirectoryDefine> kept;
  for (auto& row : directoryArr) {
    // The second member of the result is false when the entry is already in the set.
    if (!seen.insert(row.directoryEnum).second) {
      log::Warn("[DirectoryConfig].[DropRepeatedEntries]: entry ", static_cast<int>(row.directoryEnum),
                " is configured twice; the first row is kept");
      continue;
    }
    kept.push_back(std::move(row));
  }
  directoryArr = std::move(kept);
}

const DirectoryDefine* DirectoryConfig::GetDirectoryConfig(DirectoryEnum entry) const {
  // The index holds positions in directoryArr, so the rows must not be replaced or reordered after
  // the first lookup.
  if (DirectoryMap.empty())
    for (std::size_t i = 0; i < directoryArr.size(); ++i) DirectoryMap.emplace(directoryArr[i].directoryEnum, i);
  auto it = DirectoryMap.find(entry);
  return it == DirectoryMap.end() ? nullptr : &directoryArr[it->second];
}

}  // namespace hw
