/*
 * Turns the day-level JSON text into the list of days the game plays from. Load reads the text and
 * hands it to Initialize, which parses it, mends each day's scene entries and collects the highest
 * regular day number. Every failure ends in a warning and a shorter or empty list, so Load returns
 * an object in each case.
 */
#include "run/daylevel/DayLevelSetting.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "run/world/LevelSceneName.h"

namespace hw {

namespace {
// Days from this number on stay in the list but do not raise maxDay: days 1, 2 and 1001 give a
// maxDay of 2.
constexpr int kSpecialDayFrom = 1000;

constexpr int kMaxLevelCount = 50;

// Bad entries are mended here, so the run never meets them: a name that is no level scene
// plays the night scene (what the scene type of such a name already is), and a huge count
// is capped before it builds a room list the size of the count.
void CheckScenes(DayLevelConfig& day, const std::string& file) {
  for (std::size_t i = 0; i < day.levelConfigs.size(); ++i) {
    auto& entry = day.levelConfigs[i];
    if (entry.sceneName != LevelSceneName::RANDOM && !LevelSceneName::IsLevelScene(entry.sceneName)) {
      log::Warn("[DayLevelSetting].[Initialize]: ", file, " day ", day.dayNum, " entry ", i,
                " names an unknown scene '", entry.sceneName, "', playing ", LevelSceneName::NIGHT_SCENE);
      entry.sceneName = LevelSceneName::NIGHT_SCENE;
    }
    // Warned about but left as it is, because the sequence builder and the first-scene search both
    // treat such an entry as having no levels.
    if (entry.levelCount < 0)
      log::Warn("[DayLevelSetting].[Initialize]: ", file, " day ", day.dayNum, " entry ", i,
                " has a negative levelCount");
    if (entry.levelCount > kMaxLevelCount) {
      log::Warn("[DayLevelSetting].[Initialize]: ", file, " day ", day.dayNum, " entry ", i, " has levelCount ",
                entry.levelCount, ", capped at ", kMaxLevelCount);
      entry.levelCount = kMaxLevelCount;
    }
  }
}
}  // namespace

std::shared_ptr<DayLevelSetting> DayLevelSetting::Load(const Resources& resources, const std::string& file) {
  auto setting = std::make_shared<DayLevelSetting>();
  setting->fileName = file;
  if (auto text = resources.LoadText(file)) {
    setting->configFile = std::move(*text);
  } else {
    log::Warn("[DayLevelSetting].[Load]: no day-level data at ", file);
  }
  setting->Initialize();
  return setting;
}

void DayLevelSetting::Initialize() {
  dayLevelArr_.clear();
  if (configFile.empty()) return;
  std::optional<nlohmann::json> tree = Json::Parse(configFile);
  // The order of the tests matters: indexing a value that is not an object throws, and indexing a
  // missing key would insert it.
  if (!tree || !tree->is_object() || !tree->contains("list") || !(*tree)["list"].is_array()) {
    log::Warn("[DayLevelSetting].[Initialize]: ", fileName, " is not an object with a list of days");
    return;
  }
  const auto& list = (*tree)["list"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    DayLevelConfig day;
    // An element that is not an object is refused before the reader sees it and shares the path of
    // an unreadable day.
    JsonReadResult result = list[i].is_object() ? Json::ReadTree(list[i], day) : JsonReadResult::Invalid;
    if (result == JsonReadResult::Invalid) {
      log::Warn("[DayLevelSetting].[Initialize]: ", fileName, " entry ", i, " is not a day, left out");
      continue;
    }
    if (result == JsonReadResult::Partial)
      log::Warn("[DayLevelSetting].[Initialize]: ", fileName, " entry ", i, " (day ", day.dayNum,
                ") has members of the wrong type, kept at their defaults");
    CheckScenes(day, fileName);
    // Must come before the push, which moves the day away. A partly read day counts too, with
    // dayNum 0 if that member was unreadable.
    if (day.dayNum < kSpecialDayFrom) maxDay_ = std::max(maxDay_, day.dayNum);
    dayLevelArr_.push_back(std::move(day));
  }
}

}  // namespace hw
