/*
 * Converts the scene car-rate CSV into lists of weights per scene and difficulty. Scene cells are
 * first normalised to numbers, then the table is read into records, and each record's float
 * members are matched by name to the CarType enumerators. Variant kinds finally take their share
 * from their base kind before the weights are stored.
 */
#include "run/carrate/CarOccurConfigItem.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/CsvTable.h"
#include "foundation/util/EnumNames.h"

namespace hw {
namespace {

// Each pair is a base kind followed by its variant, the argument order of
// UpdateDifferentColorRate.
constexpr std::array<std::pair<CarType, CarType>, 6> kColorPairs{{{CarType::BalanceCar, CarType::BalanceCar2},
                                                                  {CarType::Car, CarType::Car2},
                                                                  {CarType::Dog, CarType::Dog2},
                                                                  {CarType::Plumber, CarType::Plumber2},
                                                                  {CarType::TakeawayCar, CarType::TakeawayCar2},
                                                                  {CarType::TakewayCarIdle, CarType::TakewayCar2Idle}}};

// Kinds that are skipped here need no column and cause no missing-rate warning.
bool IsOrdinaryKind(CarType kind) {
  return kind != CarType::None && kind != CarType::WaterBucket && static_cast<int>(kind) < 1000;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A scene cell as the number the record reader takes: a member name or a member's number.
std::optional<std::string> SceneCellAsNumber(std::string_view cell) {
  cell = Trim(cell);
  // An empty cell is passed on empty and is not treated as unknown.
  if (cell.empty()) return std::string();
  for (const auto& entry : EnumNames<SceneType>::entries)
    if (entry.name == cell) return std::to_string(static_cast<int>(entry.value));
  int value = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be a number: "3x" stops early at the x and is refused.
  if (ec != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
  // A number is accepted only if SceneType has a named member for it.
  if (EnumName(static_cast<SceneType>(value)).empty()) return std::nullopt;
  return std::to_string(value);
}

}  // namespace

const CarOccurConfigItem::PropertyMap& CarOccurConfigItem::InitPropertyInfo() {
  static const PropertyMap map = [] {
    PropertyMap m;
    std::apply(
        [&m](const auto&... field) {
          auto add = [&m](const auto& f) {
            // Only float members are weights, which drops sceneType and diffculty; the check is
            // made at compile time since the tuple's field types differ.
            if constexpr (std::is_same_v<decltype(f.member), float CarOccurConfigItem::*>)
              m.emplace(std::string(f.name), f.member);
          };
          (add(field), ...);
        },
        Fields());
    return m;
  }();
  return map;
}

const CarOccurConfigItem::WeightProperty* CarOccurConfigItem::FindWeightProperty(std::string_view name) {
  const PropertyMap& map = InitPropertyInfo();
  auto it = map.find(name);
  // These two are floats and so are in the map, but they hold distances, not weights. The returned
  // pointer stays valid, as the map is static and never changed once built.
  if (it == map.end() || name == "beginMeter" || name == "endMeter") return nullptr;
  return &it->second;
}

void CarOccurConfigItem::UpdateDifferentColorRate(KindMap& map, CarType baseType, CarType variantType) {
  auto base = map.find(baseType);
  auto variant = map.find(variantType);
  if (base == map.end() || variant == map.end()) {
    // Does nothing when the variant itself is the one absent, so the base keeps its full weight.
    map.erase(variantType);
    return;
  }
  float share = variant->second.rate;
  // A value of 1 or more is a weight of its own and leaves the base alone.
  if (share >= 1) return;
  float baseRate = base->second.rate;
  // The pair's sum stays the base weight: base 10 with share 0.3 becomes 7 and 3.
  variant->second.rate = share * baseRate;
  base->second.rate = (1 - share) * baseRate;
}

std::vector<SceneDiffcultyInfo> CarOccurConfigItem::ConverSceneDiffcultyCsv(std::string_view text,
                                                                            std::string_view source) {
  CsvTable raw = CsvTable::Parse(text);
  int sceneColumn = raw.ColumnIndex("sceneType");
  CsvTable table(raw.Header());
  for (std::size_t row = 0; row < raw.RowCount(); ++row) {
    std::vector<std::string> cells = raw.Row(row);
    // Without a sceneType column the rows are copied unchanged.
    if (sceneColumn >= 0) {
      std::string& cell = cells[static_cast<std::size_t>(sceneColumn)];
      std::optional<std::string> number = SceneCellAsNumber(cell);
      if (!number) {
        // Adding 2 turns the zero-based row into a count that starts at 1 with the header, so the
        // first data row is reported as 2.
        log::Warn("[CarOccurConfigItem].ConverSceneDiffcultyCsv: ", source, " row ", row + 2, ": unknown sceneType '",
                  cell, "'; the row is left out");
        continue;
      }
      cell = *number;
    }
    table.AddRow(std::move(cells));
  }
  std::vector<CarOccurConfigItem> items = table.ToRecords<CarOccurConfigItem>();
  InitPropertyInfo();

  std::vector<SceneDiffcultyInfo> result;
  result.reserve(items.size());
  for (const CarOccurConfigItem& item : items) {
    KindMap kinds;
    for (const auto& entry : EnumNames<CarType>::entries) {
      if (!IsOrdinaryKind(entry.value)) continue;
      const WeightProperty* property = FindWeightProperty(entry.name);
      if (property == nullptr) {
        // The result is empty only during the first record, so a missing column is reported once
        // and not for each row.
        if (result.empty()) log::Warn("GameDiffcultySetting: miss car type rate (", entry.name, ")");
        continue;
      }
      float weight = item.*(*property);
      // Kinds weighing zero or less are left out, so a zero variant takes nothing from its base.
      if (weight > 0) kinds.emplace(entry.value, CarRate(entry.value, weight));
    }
    // Runs after the loop above, since both kinds of a pair must already be collected.
    for (const auto& [baseType, variantType] : kColorPairs) UpdateDifferentColorRate(kinds, baseType, variantType);
    std::vector<CarRate> rates;
    rates.reserve(kinds.size());
    // Map order makes the rates come out sorted by CarType value.
    for (const auto& [kind, rate] : kinds) rates.push_back(rate);
    result.emplace_back(item.sceneType, item.diffculty, std::move(rates));
  }
  return result;
}

}  // namespace hw
