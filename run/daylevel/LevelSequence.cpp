/*
 * Expands a day's entries into numbered rooms and draws scenes for the random ones. Build refills
 * the shared pool, then walks the entries, remembering the previous scene and whether a tunnel may
 * follow. Draw takes scenes out of the pool, so they do not come back until a refill.
 */
#include "run/daylevel/LevelSequence.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "run/world/LevelSceneName.h"

namespace hw {

namespace {
std::string Normalise(std::string name) {
  // These two names count as the night scene, so a draw next to either of them avoids the night
  // scene as well.
  if (name == LevelSceneName::MAIN_SCENE || name == LevelSceneName::NIGHT_HOME) return LevelSceneName::NIGHT_SCENE;
  return name;
}

// Removes the first occurrence; true when there was one.
bool RemoveFrom(std::vector<std::string>& pool, const std::string& name) {
  auto it = std::find(pool.begin(), pool.end(), name);
  if (it == pool.end()) return false;
  pool.erase(it);
  return true;
}
}  // namespace

std::vector<LevelRoom> LevelSequence::Build(const DayLevelConfig& day, const std::string& loadedFirst) {
  std::vector<LevelRoom> rooms;
  rebuild_(pool_);
  int level = 0;
  std::string previous;
  bool shopAllowed = false;
  const auto& entries = day.levelConfigs;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    for (int j = 1; j <= entry.levelCount; ++j) {
      // Decided by the level before, so no tunnel opens the run. Three levels with tunnels allowed
      // get the numbers 1, 3 and 5, with tunnels at 2 and 4.
      if (shopAllowed) rooms.push_back({LevelSceneName::TUNNEL, 0, ++level, 0});
      ++level;
      if (entry.sceneName == LevelSceneName::RANDOM) {
        // Only the last level of an entry has a known successor; within the entry the next level
        // is itself still to be drawn.
        std::string following = (j == entry.levelCount && i + 1 < entries.size()) ? entries[i + 1].sceneName : "";
        std::string drawn;
        if (level == 1 && !loadedFirst.empty()) {
          drawn = loadedFirst;
          if (!RemoveFrom(pool_, drawn)) RemoveFrom(pool_, Normalise(drawn));
        } else {
          drawn = Draw(previous, following);
        }
        rooms.push_back({drawn, entry.roomCount, level, entry.difficulty});
        previous = drawn;
      } else {
        rooms.push_back({entry.sceneName, entry.roomCount, level, entry.difficulty});
        previous = entry.sceneName;
      }
      shopAllowed = !entry.forbidNextSceneIsShop;
    }
  }
  return rooms;
}

std::string LevelSequence::Draw(std::string previous, std::string following) {
  previous = Normalise(std::move(previous));
  following = Normalise(std::move(following));
  // The neighbours leave the pool just for this draw: from A, B and C between A and B, C is drawn
  // and A and B return.
  bool hadPrevious = RemoveFrom(pool_, previous);
  bool hadFollowing = RemoveFrom(pool_, following);
  if (pool_.empty()) {
    rebuild_(pool_);
    if (pool_.empty()) return LevelSceneName::NIGHT_SCENE;
    // Asked again because the refill replaced the contents the earlier answers were about.
    hadPrevious = RemoveFrom(pool_, previous);
    hadFollowing = RemoveFrom(pool_, following);
    if (pool_.empty()) {
      // Nothing else is unlocked: a neighbour's scene may repeat.
      if (hadPrevious) pool_.push_back(previous);
      if (hadFollowing) pool_.push_back(following);
      // They are already back in the pool; left set, the flags would add them a second time below.
      hadPrevious = hadFollowing = false;
    }
  }
  int index = random_.Range(0, static_cast<int>(pool_.size()));
  std::string drawn = pool_[static_cast<std::size_t>(index)];
  pool_.erase(pool_.begin() + index);
  if (hadPrevious) pool_.push_back(previous);
  if (hadFollowing) pool_.push_back(following);
  return drawn;
}

}  // namespace hw
