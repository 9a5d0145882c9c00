#pragma once
// The catalogue configuration, an editor-made data asset: {"directoryArr":[DirectoryDefine],
// "lockImg": sprite}. A second row for one entry is left out with a warning.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "progression/directory/IDirectoryConfig.h"

namespace hw {

class Resources;

class DirectoryConfig : public IDirectoryConfig {
 public:
  static constexpr const char* kDefaultFile = "data/directory.json";

  std::vector<DirectoryDefine> directoryArr;
  // The sprite a locked cell shows.
  std::string lockImg;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"directoryArr", &DirectoryConfig::directoryArr},
                      RecordField{"lockImg", &DirectoryConfig::lockImg}};
  }

  // An empty catalogue, with a warning, when the file is missing or unreadable.
  static std::shared_ptr<DirectoryConfig> Load(const Resources& resources, const std::string& file = kDefaultFile);
  static std::shared_ptr<DirectoryConfig> FromText(const std::string& text, const std::string& fileName);

  const DirectoryDefine* GetDirectoryConfig(DirectoryEnum entry) const override;
  const std::vector<DirectoryDefine>& GetAllDirectoryConfig() const override { return directoryArr; }

 private:
  void DropRepeatedEntries();
  // Built at the first lookup.
  mutable std::map<DirectoryEnum, std::size_t> DirectoryMap;
};

}  // namespace hw
