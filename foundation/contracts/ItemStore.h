#pragma once
// One row of the player's inventory, also its saved form.
#include <string>
#include <tuple>

#include "engine/data/RecordField.h"

namespace hw {

struct ItemStore {
  std::string templateId;
  int num = 0;
  bool isNew = false;  // true until the bag screen has shown it

  bool operator==(const ItemStore&) const = default;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"templateId", &ItemStore::templateId}, RecordField{"num", &ItemStore::num},
                      RecordField{"isNew", &ItemStore::isNew}};
  }
};

}  // namespace hw
