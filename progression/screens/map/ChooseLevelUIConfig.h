#pragma once
// The map chooser's cards: for the common and the special days, which scene card each day
// sits on, read from {"commonLevel": [...], "specialLevel": [...]}.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "foundation/util/EnumNames.h"

namespace hw {

enum class CardNodeType { None = 0, Night = 1, DayTime = 2, Forest = 3, Endless = 4, Halloween = 5 };

template <>
struct EnumNames<CardNodeType> {
  using E = CardNodeType;
  static constexpr std::array<EnumEntry<E>, 6> entries{{{"None", E::None},
                                                        {"Night", E::Night},
                                                        {"DayTime", E::DayTime},
                                                        {"Forest", E::Forest},
                                                        {"Endless", E::Endless},
                                                        {"Halloween", E::Halloween}}};
};

struct CardNodeInfo {
  CardNodeType cardType = CardNodeType::None;
  std::vector<int> level;
  bool unshow = false;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"cardType", &CardNodeInfo::cardType}, RecordField{"level", &CardNodeInfo::level},
                      RecordField{"unshow", &CardNodeInfo::unshow}};
  }
};

class ChooseLevelUIConfig {
 public:
  static constexpr const char* kDefaultFile = "data/choose_level_map.json";

  std::string configFile;
  std::vector<CardNodeInfo> commonLevelArr;
  std::vector<CardNodeInfo> specialLevelArr;

  // Parses the text; bad text leaves both lists empty, with a warning naming source.
  void Parse(const std::string& text, std::string_view source);
};

// The card type a template is named after (its last path part, case ignored); false for none.
bool ParseCardNodeType(std::string_view templateName, CardNodeType& out);

}  // namespace hw
