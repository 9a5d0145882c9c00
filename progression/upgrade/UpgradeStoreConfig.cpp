/*
 * Turns the offer's JSON text into a config and returns a non-null pointer on each path, so a
 * caller can walk itemList without a null check.
 */
#include "progression/upgrade/UpgradeStoreConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

std::shared_ptr<UpgradeStoreConfig> UpgradeStoreConfig::Load(const Resources& resources, const std::string& file) {
  if (auto text = resources.LoadText(file)) return FromText(*text, file);
  log::Warn("[UpgradeStoreConfig].[Load]: no upgrade store offer at ", file);
  return std::make_shared<UpgradeStoreConfig>();
}

std::shared_ptr<UpgradeStoreConfig> UpgradeStoreConfig::FromText(const std::string& text, const std::string& fileName) {
  auto config = std::make_shared<UpgradeStoreConfig>();
  JsonReadResult result = Json::Read(text, *config);
  if (result == JsonReadResult::Invalid) {
    log::Warn("[UpgradeStoreConfig].[FromText]: ", fileName, " is not an upgrade store offer; nothing is offered");
    // A fresh config rather than the one Read worked on, so nothing it may have filled in before
    // failing gets out.
    return std::make_shared<UpgradeStoreConfig>();
  }
  // Partial is not a failure: the config is still returned with what could be read.
  if (result == JsonReadResult::Partial)
    log::Warn("[UpgradeStoreConfig].[FromText]: ", fileName, " has members of the wrong type, kept at their defaults");
  return config;
}

}  // namespace hw
