/*
 * Loads the achievement list and turns its rows into checked configurations. Load reads both files
 * but parses only the title images; Initialize later parses the kept list text, drops the rows it
 * cannot use and joins the others with the title and icon of their type. Initialize therefore has
 * to run after Load, and until it has run the lookup finds nothing. A missing file leads to a
 * warning and emptier data, and Load still returns an object.
 */
#include "progression/achievement/AchievementSetting.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

namespace {

// Matches the top level of the titles file, an object whose "titles" member holds the array.
struct TitleImages {
  std::vector<AchievementTitleImage> titles;
  static constexpr auto Fields() { return std::tuple{RecordField{"titles", &TitleImages::titles}}; }
};

// Matched exactly, letter case included: the file is written against these names.
std::optional<AchievementType> TypeNamed(std::string_view name) {
  using T = AchievementType;
  // The array size is written out, so a new type needs both a row here and a larger size.
  static constexpr std::array<std::pair<std::string_view, T>, 10> kNames{{{"SumDistance", T::SumDistance},
                                                                          {"PerfectSupport", T::PerfectSupport},
                                                                          {"MaxCombo", T::MaxCombo},
                                                                          {"SumKickBarrier", T::SumKickBarrier},
                                                                          {"MaxDistance", T::MaxDistance},
                                                                          {"SuccessDay", T::SuccessDay},
                                                                          {"PlaneDrop", T::PlaneDrop},
                                                                          {"GrandmaPurchase", T::GrandmaPurchase},
                                                                          {"KickMonkeyCount", T::KickMonkeyCount},
                                                                          {"KickFishCount", T::KickFishCount}}};
  for (const auto& [n, t] : kNames)
    if (n == name) return t;
  // The empty result lets Initialize skip the row instead of filing it under some default type.
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AchievementSetting> AchievementSetting::Load(const Resources& resources, const std::string& file,
                                                             const std::string& titlesFile) {
  auto setting = std::make_shared<AchievementSetting>();
  // Kept because Initialize names the file in its warnings.
  setting->fileName = file;
  if (auto text = resources.LoadText(file))
    setting->configFile = *text;
  else
    log::Warn("[AchievementSetting].[Load]: no achievements at ", file);
  if (auto text = resources.LoadText(titlesFile)) {
    TitleImages images;
    if (Json::Read(*text, images, titlesFile) == JsonReadResult::Invalid)
      log::Warn("[AchievementSetting].[Load]: ", titlesFile, " holds no title images; achievements show no title");
    setting->achievementTitleImages = std::move(images.titles);
  } else {
    log::Warn("[AchievementSetting].[Load]: no title images at ", titlesFile);
  }
  return setting;
}

void AchievementSetting::Initialize() {
  // Clearing first lets a repeated call rebuild the list, and means that an empty or invalid text
  // leaves no old rows behind.
  achievementConfigArr_.clear();
  if (configFile.empty()) return;
  AchievementContainer container;
  if (Json::Read(configFile, container, fileName) == JsonReadResult::Invalid) {
    log::Warn("[AchievementSetting].[Initialize]: ", fileName,
              " is not an achievement list; there are no achievements");
    return;
  }
  for (const auto& row : container.list) {
    std::optional<AchievementType> type = TypeNamed(row.achieveType);
    if (!type) {
      log::Warn("[AchievementSetting].[Initialize]: achievement ", row.id, " has the unknown type \"", row.achieveType,
                "\" and is left out");
      continue;
    }
    // The screen and the slider divide by the target.
    if (row.count < 1) {
      log::Warn("[AchievementSetting].[Initialize]: achievement ", row.id, " has the target ", row.count,
                " (below 1) and is left out");
      continue;
    }
    // The lookup sees only the rows accepted so far: the first accepted row keeps the id, and a
    // row dropped by the checks above does not reserve its own.
    if (row.id.empty() || GetAchievementInfo(row.id)) {
      log::Warn("[AchievementSetting].[Initialize]: the achievement id \"", row.id,
                "\" is empty or used twice; the row is left out");
      continue;
    }
    // Title and icon start empty and stay so when no image has this type; otherwise the first
    // matching image wins.
    AchievementConfig config{*type, row.id, row.count, row.reward, row.desc, {}, {}};
    for (const auto& image : achievementTitleImages)
      if (image.achievementType == *type) {
        config.title = image.title;
        config.icon = image.image;
        break;
      }
    achievementConfigArr_.push_back(std::move(config));
  }
}

// Scans the accepted rows. The pointer leads into the vector, so it must not be kept across
// another Initialize.
const AchievementConfig* AchievementSetting::GetAchievementInfo(std::string_view id) const {
  for (const auto& config : achievementConfigArr_)
    if (config.id == id) return &config;
  return nullptr;
}

}  // namespace hw
