/*
 * Turns the map's JSON text into two lists of cards, and matches a template's name to a card type.
 * Parse empties both lists first, so a second call replaces the earlier cards instead of adding to
 * them. A fault costs only the piece it sits in: a bad row is skipped, a bad list stays empty, and
 * unreadable text leaves no cards.
 */
#include "progression/screens/map/ChooseLevelUIConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace hw {

void ChooseLevelUIConfig::Parse(const std::string& text, std::string_view source) {
  configFile = text;
  commonLevelArr.clear();
  specialLevelArr.clear();
  std::optional<nlohmann::json> tree = Json::Parse(text);
  if (!tree || !tree->is_object()) {
    log::Warn("[ChooseLevelUIConfig].[Parse]: ", source, " is not a JSON object; the map has no cards");
    return;
  }
  auto read = [&](const char* member, std::vector<CardNodeInfo>& out) {
    // A list that is absent is allowed: it stays empty without a warning.
    if (!tree->contains(member)) return;
    const auto& rows = (*tree)[member];
    if (!rows.is_array()) {
      log::Warn("[ChooseLevelUIConfig].[Parse]: ", source, " ", member, " is not a list");
      return;
    }
    for (const auto& row : rows) {
      CardNodeInfo node;
      if (!row.is_object() || Json::ReadTree(row, node) == JsonReadResult::Invalid) {
        log::Warn("[ChooseLevelUIConfig].[Parse]: ", source, " ", member, " has a card that is not an object");
        continue;
      }
      out.push_back(std::move(node));
    }
  };
  read("commonLevel", commonLevelArr);
  read("specialLevel", specialLevelArr);
}

bool ParseCardNodeType(std::string_view templateName, CardNodeType& out) {
  // With no slash the whole name is compared; "cards/night" is cut to "night", which matches
  // Night.
  auto slash = templateName.find_last_of('/');
  std::string_view last = slash == std::string_view::npos ? templateName : templateName.substr(slash + 1);
  for (const auto& entry : EnumNames<CardNodeType>::entries) {
    if (entry.name.size() != last.size()) continue;
    bool same = std::equal(last.begin(), last.end(), entry.name.begin(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    if (same) {
      out = entry.value;
      return true;
    }
  }
  // Nothing matched, so out still holds the caller's value.
  return false;
}

}  // namespace hw
