/*
 * Turns the JSON text of the equipment offer into a configuration object. Load fetches the file
 * and passes its text to FromText, and both fall back to an empty offer with a warning, so the
 * caller gets an object either way.
 */
#include "progression/equip/EquipStoreConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

std::shared_ptr<EquipStoreConfig> EquipStoreConfig::Load(const Resources& resources, const std::string& file) {
  if (auto text = resources.LoadText(file)) return FromText(*text, file);
  log::Warn("[EquipStoreConfig].[Load]: no equipment store offer at ", file);
  return std::make_shared<EquipStoreConfig>();
}

std::shared_ptr<EquipStoreConfig> EquipStoreConfig::FromText(const std::string& text, const std::string& fileName) {
  auto config = std::make_shared<EquipStoreConfig>();
  JsonReadResult result = Json::Read(text, *config);
  if (result == JsonReadResult::Invalid) {
    log::Warn("[EquipStoreConfig].[FromText]: ", fileName, " is not an equipment store offer; nothing is offered");
    // The object already passed to the parser is discarded, so no half-read rows are offered.
    return std::make_shared<EquipStoreConfig>();
  }
  if (result == JsonReadResult::Partial)
    log::Warn("[EquipStoreConfig].[FromText]: ", fileName, " has members of the wrong type, kept at their defaults");
  return config;
}

}  // namespace hw
