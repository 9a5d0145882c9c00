#pragma once
// A named full difficulty set as authored, and its live copy made at start-up.
#include <memory>
#include <string>

#include "run/difficulty/GameDiffcultySetting.h"

namespace hw {

class GameDiffcultySettingSO {
 public:
  // The asset's name: the set is registered under it.
  std::string name;
  // Where it was read from, for warnings; empty when built in code.
  std::string source;
  // As authored; never changed by play.
  GameDiffcultySetting config;
  std::shared_ptr<GameDiffcultySetting> target;

  // Makes target a deep copy of config.
  void Init();
  std::shared_ptr<GameDiffcultySetting> FetchData() const { return target; }
};

}  // namespace hw
