/*
 * Builds the live sets from the authored ones and finds them by name. LoadAssets fills the editor
 * values, Init turns them into dict and the shared car-rate table, and the lookups read dict, so
 * they find nothing before Init. Init works in a fixed order: table, full sets, then level
 * settings, since each step uses the one before.
 */
#include "run/difficulty/GameDiffcultySettingSet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/util/TkUtil.h"
#include "run/carrate/CarOccurConfigItem.h"
#include "run/difficulty/DifficultyAssetLoader.h"

namespace hw {

bool GameDiffcultySettingSet::LoadAssets(const Resources& resources) {
  return DifficultyAssetLoader::Load(resources, manifest, *this);
}

bool GameDiffcultySettingSet::IsTaken(const std::string& name, const std::string& source) const {
  if (dict.count(name) == 0) return false;
  log::Warn("[GameDiffcultySettingSet].Init: a second set named ", name, source.empty() ? "" : " in ", source,
            " is ignored; the first one is kept");
  return true;
}

// Expects a non-null set whose name has passed IsTaken; emplace would silently keep an older
// entry.
void GameDiffcultySettingSet::Register(const std::string& name, std::shared_ptr<GameDiffcultySetting> set) {
  set->sceneDiffcultyDict = sceneDiffcultyDict;
  dict.emplace(name, std::move(set));
}

void GameDiffcultySettingSet::Init() {
  // Init can run again: dict starts empty, while sets handed out earlier live on with their
  // holders.
  dict.clear();
  auto table = std::make_shared<SceneDiffcultyDict>();
  if (!sceneDiffcultyAsset) {
    log::Warn("[GameDiffcultySettingSet].Init: not find SceneDiffcultyAsset");
  } else {
    for (SceneDiffcultyInfo& entry :
         CarOccurConfigItem::ConverSceneDiffcultyCsv(*sceneDiffcultyAsset, sceneDiffcultySource))
      (*table)[entry.sceneType].push_back(std::move(entry));
    for (auto& [scene, list] : *table) {
      // The stable sort keeps rows of equal number in file order, so the first row stays in front,
      // where GetSceneDiffculty finds it. Rows 2, 1, 2 become 1, 2, 2, and the loop below warns
      // once about the neighbouring pair.
      std::stable_sort(list.begin(), list.end(), [](const SceneDiffcultyInfo& a, const SceneDiffcultyInfo& b) {
        return a.diffculty < b.diffculty;
      });
      for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i].diffculty == list[i - 1].diffculty)
          log::Warn("[GameDiffcultySettingSet].Init: ", sceneDiffcultySource, " has more than one row for scene ",
                    EnumName(scene), " and diffculty ", list[i].diffculty, "; the first is used");
    }
  }
  // Must be set before the first Register, which copies this pointer into each set.
  sceneDiffcultyDict = table;

  for (const auto& so : settings) {
    if (!so) continue;
    if (IsTaken(so->name, so->source)) continue;
    so->Init();
    // Repairs the live copy, not config, and runs before level settings clone it, so they inherit
    // the repaired values.
    so->target->eventConfig.Sanitize(so->source.empty() ? so->name : so->source);
    Register(so->name, so->target);
  }

  // Each level setting joins dict as it is built, so a parent may be a full set or a level setting
  // earlier in the list, but not a later one.
  for (const auto& level : levelSettings) {
    if (!level) continue;
    auto parent = dict.find(level->parent);
    if (parent == dict.end()) {
      log::Warn("[GameDiffcultySettingSet].Init: level setting(", level->name, ") not find Parent(", level->parent,
                ")");
      continue;
    }
    if (IsTaken(level->name, level->source)) continue;
    // Cloned, so that InitProxy's changes do not reach the parent set.
    level->Init(TkUtil::DeepClone(parent->second));
    Register(level->name, level->FetchData());
  }
}

std::shared_ptr<GameDiffcultySetting> GameDiffcultySettingSet::FindSetting(std::string_view name) const {
  auto it = dict.find(name);
  return it == dict.end() ? nullptr : it->second;
}

std::optional<DayDifficulty> GameDiffcultySettingSet::GetSettingByName(std::string_view name) {
  std::shared_ptr<GameDiffcultySetting> setting = FindSetting(name);
  if (!setting) return std::nullopt;
  DayDifficulty day;
  day.setting = setting;
  day.config = GameDiffcultySetting::ConfigOf(setting);
  day.initSpeedLevel = setting->eventConfig.initSpeedLevel;
  day.speedAdditionFactor = setting->eventConfig.speedAdditionFactor;
  return day;
}

}  // namespace hw
