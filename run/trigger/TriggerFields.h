#pragma once
// Document readers for the trigger fields that take names as well as numbers.
#include <nlohmann/json.hpp>

#include "engine/tween/Ease.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class TriggerFields {
 public:
  // A number (bit mask) or a list of layer names; false and no change otherwise.
  static bool ReadLayerMask(const nlohmann::json& value, unsigned& out);
  // A curve name ("InQuart") or its number.
  static bool ReadEase(const nlohmann::json& value, Ease& out);
  // "Left", "None", "Right" or -1, 0, 1.
  static bool ReadDirect(const nlohmann::json& value, DirectEnum& out);
};

}  // namespace hw
