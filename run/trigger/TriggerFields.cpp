/*
 * Converts document values to trigger field values: integers are taken as the stored value,
 * strings are looked up by name. The result tells the caller whether the value was usable.
 */
#include "run/trigger/TriggerFields.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace hw {

bool TriggerFields::ReadLayerMask(const nlohmann::json& value, unsigned& out) {
  if (value.is_number_integer()) {
    out = static_cast<unsigned>(value.get<long long>());
    return true;
  }
  if (!value.is_array()) return false;
  unsigned mask = 0;
  for (const auto& item : value) {
    int layer = item.is_string() ? Layers::NameToLayer(item.get<std::string>()) : -1;
    // An unknown name or a non-string item is logged and skipped while the rest still counts, so a
    // list with no known layer gives mask 0 and returns true.
    if (layer < 0) {
      log::Warn("[TriggerFields].[ReadLayerMask]: unknown layer ", item.dump());
      continue;
    }
    // Layers 3 and 5 give 8 | 32 = 40.
    mask |= 1u << layer;
  }
  out = mask;
  return true;
}

bool TriggerFields::ReadEase(const nlohmann::json& value, Ease& out) {
  if (value.is_number_integer()) {
    out = static_cast<Ease>(value.get<int>());
    return true;
  }
  return value.is_string() && Easing::Parse(value.get<std::string>(), out);
}

bool TriggerFields::ReadDirect(const nlohmann::json& value, DirectEnum& out) {
  if (value.is_number_integer()) {
    int v = value.get<int>();
    // Checked before the cast, so 2 is refused and out stays untouched.
    if (v < -1 || v > 1) return false;
    out = static_cast<DirectEnum>(v);
    return true;
  }
  if (!value.is_string()) return false;
  for (const auto& entry : EnumNames<DirectEnum>::entries)
    if (value.get<std::string>() == entry.name) {
      out = entry.value;
      return true;
    }
  return false;
}

}  // namespace hw
