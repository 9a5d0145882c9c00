#pragma once
// Reads the difficulty sets from their data files: a manifest giving the car-rate CSV and
// the order of the named sets and level settings, and one file per set named after it
// (data/difficulty/<name>.json). Bad entries warn with the file and are skipped or keep
// their defaults.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"

namespace hw {

class Resources;
class GameDiffcultySettingSet;

struct DifficultyManifest {
  std::string sceneDiffcultyAsset = "data/scene_car_rate.csv";
  std::vector<std::string> settings;
  std::vector<std::string> levelSettings;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"sceneDiffcultyAsset", &DifficultyManifest::sceneDiffcultyAsset},
                      RecordField{"settings", &DifficultyManifest::settings},
                      RecordField{"levelSettings", &DifficultyManifest::levelSettings}};
  }
};

class DifficultyAssetLoader {
 public:
  static constexpr const char* kFolder = "data/difficulty/";

  // Fills the holder's settings, levelSettings and car-rate text. False when the manifest
  // cannot be read; the holder is then unchanged.
  static bool Load(const Resources& resources, std::string_view manifestPath, GameDiffcultySettingSet& holder);

  // Set names become file names, so only letters, digits, '_' and '-' are taken.
  static bool IsValidSetName(std::string_view name);
};

}  // namespace hw
