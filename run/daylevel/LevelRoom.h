#pragma once
// One level of a run, as the level sequence builds it.
#include <string>

namespace hw {

struct LevelRoom {
  std::string sceneName;
  int roomCount = 0;
  int level = 0;  // from 1 in the run, tunnels included
  int diffculty = 0;

  bool operator==(const LevelRoom&) const = default;
};

}  // namespace hw
