#pragma once
// The texts of the hidden characters' offers, a data asset: {"itemList":[{buffId, intro}]}.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/RecordField.h"
#include "run/trigger/IHideNpcTrigger.h"

namespace hw {

class Resources;

struct NpcBuffRow : NpcBuffInfo {
  static constexpr auto Fields() {
    return std::tuple{RecordField{"buffId", &NpcBuffRow::buffId}, RecordField{"intro", &NpcBuffRow::intro}};
  }
};

struct NpcBuffConfig {
  static constexpr const char* kDefaultFile = "data/npc_buff.json";

  std::vector<NpcBuffRow> itemList;

  static constexpr auto Fields() { return std::tuple{RecordField{"itemList", &NpcBuffConfig::itemList}}; }

  // An empty configuration, with a warning, when the file is missing or unreadable.
  static std::shared_ptr<NpcBuffConfig> Load(const Resources& resources, const std::string& file = kDefaultFile);

  // The first row offering that buff; nullptr when none does.
  const NpcBuffInfo* getNpcBuffInfo(std::string_view buffId) const;
};

}  // namespace hw
