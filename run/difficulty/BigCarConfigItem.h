/*
 * Pairs one scene with its big-car kind, as a row of the bigCarConfig table that
 * GameEventConfig::BigCarTypeOf searches in order.
 */
#pragma once
// The big-car kind of one road scene.
#include <tuple>

#include "engine/data/RecordField.h"
#include "foundation/types/GameTypes.h"

namespace hw {

struct BigCarConfigItem {
  SceneType sceneType = SceneType::Night;
  CarType bigCarType = CarType::ElectictTruck;

  // GameEventConfig's defaulted comparison needs this for its bigCarConfig vector.
  bool operator==(const BigCarConfigItem&) const = default;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"sceneType", &BigCarConfigItem::sceneType},
                      RecordField{"bigCarType", &BigCarConfigItem::bigCarType}};
  }
};

}  // namespace hw
