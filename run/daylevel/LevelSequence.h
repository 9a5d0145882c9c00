#pragma once
// Builds a day's level sequence: its scene entries in order, a tunnel shop level between
// levels unless an entry forbids it, and "Random" levels drawn from the random pool.
#include <functional>
#include <string>
#include <vector>

#include "run/daylevel/DayLevelConfig.h"
#include "run/daylevel/LevelRoom.h"

namespace hw {

class Random;

class LevelSequence {
 public:
  // Refills a pool with the unlocked scenes, in pool order.
  using PoolRebuild = std::function<void(std::vector<std::string>& pool)>;

  LevelSequence(std::vector<std::string>& pool, PoolRebuild rebuild, Random& random)
      : pool_(pool), rebuild_(std::move(rebuild)), random_(random) {}

  // The pool is rebuilt first. A "Random" level 1 is loadedFirst when one is given (the scene
  // already on screen), taken from the pool like a draw, so the later draws avoid it.
  std::vector<LevelRoom> Build(const DayLevelConfig& day, const std::string& loadedFirst = {});

  // A pool scene other than previous and following where the pool allows it; the drawn
  // scene leaves the pool. "NightScene" when nothing is unlocked.
  std::string Draw(std::string previous, std::string following);

 private:
  std::vector<std::string>& pool_;
  PoolRebuild rebuild_;
  Random& random_;
};

}  // namespace hw
