/*
 * Loads the progress steps from JSON and looks them up by id. A missing file or a wrong outer
 * shape gives an empty setting, while a bad step costs just itself. The id index is built once, on
 * the first GetById, so setpArr must be complete by then.
 */
#include "progression/progress/GameProgressSetting.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

std::shared_ptr<GameProgressSetting> GameProgressSetting::Load(const Resources& resources, const std::string& file) {
  if (auto text = resources.LoadText(file)) return FromText(*text, file);
  log::Warn("[GameProgressSetting].[Load]: no progress steps at ", file);
  return std::make_shared<GameProgressSetting>();
}

std::shared_ptr<GameProgressSetting> GameProgressSetting::FromText(const std::string& text,
                                                                   const std::string& fileName) {
  auto setting = std::make_shared<GameProgressSetting>();
  std::optional<nlohmann::json> tree = Json::Parse(text);
  if (!tree || !tree->is_object() || !tree->contains("setpArr") || !(*tree)["setpArr"].is_array()) {
    log::Warn("[GameProgressSetting].[FromText]: ", fileName, " is not an object with a setpArr list");
    return setting;
  }
  const auto& steps = (*tree)["setpArr"];
  // The warnings give the position in the file, from 0. If step 1 of three has no id, step 2 is
  // still called 2 there but lands at setpArr[1].
  for (std::size_t i = 0; i < steps.size(); ++i) {
    GameProgressStepInfo step;
    JsonReadResult result = steps[i].is_object() ? Json::ReadTree(steps[i], step) : JsonReadResult::Invalid;
    if (result == JsonReadResult::Invalid || !step.exists()) {
      log::Warn("[GameProgressSetting].[FromText]: ", fileName, " step ", i, " is not a step with an id, left out");
      continue;
    }
    if (result == JsonReadResult::Partial)
      log::Warn("[GameProgressSetting].[FromText]: ", fileName, " step ", i, " (", step.id,
                ") has members of the wrong type, kept at their defaults");
    setting->setpArr.push_back(std::move(step));
  }
  return setting;
}

GameProgressStepInfo GameProgressSetting::GetById(const std::string& id) const {
  // A flag rather than a test for an empty map, so a setting without steps is not indexed again on
  // each lookup.
  if (!indexed_) BuildIndex();
  auto it = index_.find(id);
  if (it == index_.end()) {
    log::Warn("GameProgressSetting: ", id, " Miss Config!");
    return {};
  }
  return setpArr[it->second];
}

void GameProgressSetting::BuildIndex() const {
  indexed_ = true;
  for (std::size_t i = 0; i < setpArr.size(); ++i) {
    // emplace leaves an existing key alone, which is what keeps the first step of a repeated id.
    if (!index_.emplace(setpArr[i].id, i).second) log::Warn("GameProgressSetting: ", setpArr[i].id, " Repeat Config!");
  }
}

}  // namespace hw
