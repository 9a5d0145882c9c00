#pragma once
// A drawing layer a kind switches its renderer to (waiting, moving, hidden, shown, lanes).
#include <nlohmann/json.hpp>
#include <string>

namespace hw {

struct SortingLayerInfo {
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

// {"sortingLayer": "Car", "sortingOrder": 2}; missing keys keep the defaults.
inline void from_json(const nlohmann::json& j, SortingLayerInfo& out) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected a drawing layer object", &j);
  out.sortingLayer = j.value("sortingLayer", out.sortingLayer);
  out.sortingOrder = j.value("sortingOrder", out.sortingOrder);
}

}  // namespace hw
