#pragma once
// Named object layers (physics filtering, camera culling).
#include <string>
#include <string_view>

namespace hw::Layers {

constexpr int kCount = 32;
// -1 when the name is unknown.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
// Bit mask of the named layers; unknown names are skipped.
unsigned GetMask(std::initializer_list<std::string_view> names);
void Define(int layer, std::string name);

}  // namespace hw::Layers
