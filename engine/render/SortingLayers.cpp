/*
 * Holds the fixed list of sorting layers, where a name's position is its drawing order, from back
 * to front.
 */
#include "engine/render/SortingLayers.h"

namespace hw::SortingLayers {

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {"Background", "Default", "Block",      "Car",
                                                 "Character",  "Effect",  "Foreground", "UI"};
  return names;
}

bool Exists(std::string_view name) {
  for (auto& n : Names())
    if (n == name) return true;
  return false;
}

int OrderOf(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // An unknown name gets the position of "Default", so only Exists can tell the two apart.
  return 1;
}

}  // namespace hw::SortingLayers
