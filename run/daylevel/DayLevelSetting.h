#pragma once
// The day-level data asset: the JSON text {"list":[day, ...]} and the days parsed from it.
// Bad entries are warned about by file and index and left out; the game goes on.
#include <memory>
#include <string>
#include <vector>

#include "run/daylevel/IDayLevelSetting.h"

namespace hw {

class Resources;

class DayLevelSetting : public IDayLevelSetting {
 public:
  static constexpr const char* kDefaultFile = "data/daylevels.json";

  // Reads the file under the resources root and initialises; empty data when missing.
  static std::shared_ptr<DayLevelSetting> Load(const Resources& resources, const std::string& file = kDefaultFile);

  // The JSON text and the name it is reported under.
  std::string configFile;
  std::string fileName = kDefaultFile;

  // Parses configFile; raises maxDay to every day number below 1000.
  void Initialize();

  const std::vector<DayLevelConfig>& dayLevelArr() const override { return dayLevelArr_; }
  int maxDay() const override { return maxDay_; }

 private:
  std::vector<DayLevelConfig> dayLevelArr_;
  int maxDay_ = 0;
};

}  // namespace hw
