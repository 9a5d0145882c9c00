#pragma once
// The holder of every difficulty set, a component of "SystemScene": builds the shared
// car-rate table and the live sets at start-up and hands a set out by name.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "run/difficulty/CommonLevelDiffcultySetting.h"
#include "run/difficulty/GameDiffcultySetting.h"
#include "run/difficulty/GameDiffcultySettingSO.h"
#include "run/world/IDifficultyProvider.h"

namespace hw {

class Resources;

class GameDiffcultySettingSet : public Component, public IDifficultyProvider {
 public:
  static constexpr const char* kManifestPath = "data/difficulty/manifest.json";

  // Editor values (LoadAssets fills them from the data files).
  std::vector<std::shared_ptr<GameDiffcultySettingSO>> settings;
  std::vector<std::shared_ptr<CommonLevelDiffcultySetting>> levelSettings;
  // The car-rate CSV text; absent when the asset is missing.
  std::optional<std::string> sceneDiffcultyAsset;
  std::string sceneDiffcultySource = "data/scene_car_rate.csv";
  std::string manifest = kManifestPath;

  // Built by Init.
  std::map<std::string, std::shared_ptr<GameDiffcultySetting>, std::less<>> dict;
  std::shared_ptr<const SceneDiffcultyDict> sceneDiffcultyDict = std::make_shared<SceneDiffcultyDict>();

  // Reads the manifest and the files it names into the editor values above. False when
  // the manifest is unreadable (the values then stay as they were).
  bool LoadAssets(const Resources& resources);

  // Builds the table and the sets; with two sets of one name the first is kept.
  void Init();

  // The set registered under name, or nullptr.
  std::shared_ptr<GameDiffcultySetting> FindSetting(std::string_view name) const;
  // The same set as the run takes it (set, shared tuning record, initial speed values).
  std::optional<DayDifficulty> GetSettingByName(std::string_view name) override;

 private:
  // True, with a warning, when a set of that name is already registered.
  bool IsTaken(const std::string& name, const std::string& source) const;
  void Register(const std::string& name, std::shared_ptr<GameDiffcultySetting> set);
};

}  // namespace hw
