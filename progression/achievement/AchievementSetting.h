#pragma once
// The achievements data asset: the JSON text of the list ({"list":[...]}) and the title
// image of each type, parsed once per process by Initialize. A row naming no type, with a
// target below 1 or with an id already used is left out with a warning.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "progression/achievement/IAchievementSetting.h"

namespace hw {

class Resources;

struct AchievementTitleImage {
  AchievementType achievementType = AchievementType::SumDistance;
  std::string image;
  std::string title;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"achievementType", &AchievementTitleImage::achievementType},
                      RecordField{"image", &AchievementTitleImage::image},
                      RecordField{"title", &AchievementTitleImage::title}};
  }
};

// One row as the file spells it, before its type is looked up.
struct AchievementConfigUnParse {
  std::string achieveType;
  std::string id;
  std::int64_t count = 0;
  AchievementReward reward;
  std::string desc;

  static constexpr auto Fields() {
    return std::tuple{
        RecordField{"achieveType", &AchievementConfigUnParse::achieveType},
        RecordField{"id", &AchievementConfigUnParse::id}, RecordField{"count", &AchievementConfigUnParse::count},
        RecordField{"reward", &AchievementConfigUnParse::reward}, RecordField{"desc", &AchievementConfigUnParse::desc}};
  }
};

struct AchievementContainer {
  std::vector<AchievementConfigUnParse> list;
  static constexpr auto Fields() { return std::tuple{RecordField{"list", &AchievementContainer::list}}; }
};

class AchievementSetting : public IAchievementSetting {
 public:
  static constexpr const char* kDefaultFile = "data/achievements.json";
  static constexpr const char* kDefaultTitlesFile = "data/achievement_titles.json";

  // Reads both files under the resources root (empty, with a warning, when missing); not
  // yet parsed.
  static std::shared_ptr<AchievementSetting> Load(const Resources& resources, const std::string& file = kDefaultFile,
                                                  const std::string& titlesFile = kDefaultTitlesFile);

  std::string configFile;
  std::string fileName = kDefaultFile;
  std::vector<AchievementTitleImage> achievementTitleImages;

  void Initialize();
  const std::vector<AchievementConfig>& achievementConfigArr() const override { return achievementConfigArr_; }
  const AchievementConfig* GetAchievementInfo(std::string_view id) const override;

 private:
  std::vector<AchievementConfig> achievementConfigArr_;
};

}  // namespace hw
