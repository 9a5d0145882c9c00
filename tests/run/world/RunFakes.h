/*
 * Records what the run asks of its ad server and its upload, and supplies difficulty sets and day
 * plans written as plain values. The ad fake completes nothing by itself: PlayAD announces the
 * play, and listeners hear of the close only through Finish, called directly or by PlayADError.
 * Entry and Day build the plan that DaysInCode hands out.
 */
#pragma once
// Test doubles of the run's collaborators, and a day-level data made in code.
#include <map>
#include <string>
#include <vector>

#include "foundation/channel/UserBehaviorUpload.h"
#include "foundation/contracts/IADServer.h"
#include "run/daylevel/IDayLevelSetting.h"
#include "run/world/IDifficultyProvider.h"

namespace hw::test {

class FakeADServer : public IADServer {
 public:
  std::vector<ADPlacementEnum> played;
  std::vector<ADPlacementEnum> loaded;
  // Set by the test alone; PlayAD and Finish leave it as it is.
  bool playing = false;

  bool hasPlayingAD() const override { return playing; }
  void LoadAD(ADPlacementEnum placement) override { loaded.push_back(placement); }
  void PlayAD(ADPlacementEnum placement) override {
    // Stored before the event, so a listener that calls PlayADError at once finishes this
    // placement and not the one before.
    played.push_back(placement);
    onADPlayEvent.Raise(placement);
  }
  // Closes the latest played placement as not valid, or None if nothing has been played.
  void PlayADError() override { Finish(played.empty() ? ADPlacementEnum::None : played.back(), false); }
  bool GetPlayableByPlacement(ADPlacementEnum) override { return true; }
  // The placement need not have been played, so tests can send finishes that are late, repeated or
  // meant for another placement.
  void Finish(ADPlacementEnum placement, bool validity) { onADFinishedEvent.Raise(ADCloseMsg{placement, validity}); }
};

class FakeUpload : public UserBehaviorUpload {
 public:
  std::vector<int> days;
  // "Bonus:2:15", "Buy:Banana:1:50", ... in call order.
  std::vector<std::string> reports;
  void SetUserDay(int level) override { days.push_back(level); }
  // The channel is written as its number: "Bonus:2:15" means 15 coins through channel 2.
  void Bonus(BonusChannelEnum channel, int coinNum) override {
    reports.push_back("Bonus:" + std::to_string(static_cast<int>(channel)) + ":" + std::to_string(coinNum));
  }
  void Buy(const std::string& item, int amount, int price) override {
    reports.push_back("Buy:" + item + ":" + std::to_string(amount) + ":" + std::to_string(price));
  }
  void BuyGrandmaShop(const std::string& item, int amount, int price) override {
    reports.push_back("BuyGrandmaShop:" + item + ":" + std::to_string(amount) + ":" + std::to_string(price));
  }
  void UpgradeItem(const std::string& item, int level, int price) override {
    reports.push_back("UpgradeItem:" + item + ":" + std::to_string(level) + ":" + std::to_string(price));
  }
};

// Every named set answers with the given speed values and no tuning record object.
class FakeDifficulty : public IDifficultyProvider {
 public:
  // std::less<> lets find take the string_view directly, without building a string.
  std::map<std::string, DayDifficulty, std::less<>> sets;
  std::optional<DayDifficulty> GetSettingByName(std::string_view name) override {
    auto it = sets.find(name);
    // An unknown name gives an empty result, not a default set.
    if (it == sets.end()) return std::nullopt;
    return it->second;
  }
  void Add(std::string name, float initSpeedLevel, float speedAdditionFactor) {
    DayDifficulty d;
    d.initSpeedLevel = initSpeedLevel;
    d.speedAdditionFactor = speedAdditionFactor;
    // Adding a name again replaces its earlier set.
    sets[std::move(name)] = d;
  }
};

class DaysInCode : public IDayLevelSetting {
 public:
  std::vector<DayLevelConfig> days;
  const std::vector<DayLevelConfig>& dayLevelArr() const override { return days; }
  // Highest day number below 1000, or 0 if there is none: days 1, 3 and 1001 give 3.
  int maxDay() const override {
    int m = 0;
    for (auto& d : days)
      if (d.dayNum < 1000 && d.dayNum > m) m = d.dayNum;
    return m;
  }
};

// Unless told otherwise, an entry allows a shop after it and has three rooms at difficulty 1.
inline LevelSceneConfig Entry(std::string scene, int levelCount, bool forbidShop = false, int roomCount = 3,
                              int difficulty = 1) {
  LevelSceneConfig e;
  e.sceneName = std::move(scene);
  e.levelCount = levelCount;
  e.forbidNextSceneIsShop = forbidShop;
  e.roomCount = roomCount;
  e.difficulty = difficulty;
  return e;
}

inline DayLevelConfig Day(int dayNum, std::vector<LevelSceneConfig> entries, std::string difficulty = "Default") {
  DayLevelConfig d;
  d.dayNum = dayNum;
  d.difficulty = std::move(difficulty);
  d.levelConfigs = std::move(entries);
  return d;
}

}  // namespace hw::test
