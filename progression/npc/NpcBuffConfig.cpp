/*
 * Reads the hidden-character offers from a JSON file and finds one by buff id; a failed load gives
 * an empty list, never null.
 */
#include "progression/npc/NpcBuffConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace hw {

std::shared_ptr<NpcBuffConfig> NpcBuffConfig::Load(const Resources& resources, const std::string& file) {
  auto config = std::make_shared<NpcBuffConfig>();
  auto text = resources.LoadText(file);
  if (!text) {
    log::Warn("[NpcBuffConfig].[Load]: no hidden-character offers at ", file);
    return config;
  }
  if (Json::Read(*text, *config, file) == JsonReadResult::Invalid) {
    log::Warn("[NpcBuffConfig].[Load]: ", file, " holds no hidden-character offers");
    // A fresh object, so nothing that a failed read may have left in the first one is handed out.
    return std::make_shared<NpcBuffConfig>();
  }
  return config;
}

const NpcBuffInfo* NpcBuffConfig::getNpcBuffInfo(std::string_view buffId) const {
  for (const auto& row : itemList)
    if (row.buffId == buffId) return &row;
  return nullptr;
}

}  // namespace hw
