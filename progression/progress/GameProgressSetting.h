#pragma once
// The progress-step configuration asset, read from {"setpArr":[step, ...]}, with an index
// from id to step built on the first lookup.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "progression/progress/GameProgressStepInfo.h"

namespace hw {

class Resources;

class GameProgressSetting {
 public:
  static constexpr const char* kDefaultFile = "data/game_progress.json";

  // Reads the file under the resources root; no steps when it is missing.
  static std::shared_ptr<GameProgressSetting> Load(const Resources& resources, const std::string& file = kDefaultFile);
  // Parses the JSON text; fileName only names it in warnings. Bad steps are left out.
  static std::shared_ptr<GameProgressSetting> FromText(const std::string& text, const std::string& fileName);

  // In configuration order.
  std::vector<GameProgressStepInfo> setpArr;

  // The step with that id; an empty step (no id) with a warning when there is none.
  GameProgressStepInfo GetById(const std::string& id) const;

 private:
  void BuildIndex() const;

  // The first step of an id wins.
  mutable std::unordered_map<std::string, std::size_t> index_;
  mutable bool indexed_ = false;
};

}  // namespace hw
