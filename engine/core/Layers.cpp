/*
 * Maps layer numbers 0 to 31 to names and back through one table, built on first use and
 * changeable through Define.
 */
#include "engine/core/Layers.h"

#include <array>

namespace hw::Layers {
namespace {
std::array<std::string, kCount>& Names() {
  static std::array<std::string, kCount> names = [] {
    std::array<std::string, kCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Barrier";
    n[9] = "Father";
    n[10] = "BigCar";
    n[11] = "Shop";
    n[12] = "Puke";
    n[13] = "Child";
    return n;
  }();
  return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
  auto& n = Names();
  // Unnamed slots such as 3 are skipped, so an empty name gives -1 instead of the first free slot.
  // If two layers share a name, the lower number wins.
  for (int i = 0; i < kCount; ++i)
    if (!n[static_cast<std::size_t>(i)].empty() && n[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

unsigned GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48.
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

void Define(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace hw::Layers
