#pragma once
// The fixed table of sorting layers; a sprite draws by its layer's place in this table first.
#include <string>
#include <string_view>
#include <vector>

namespace hw::SortingLayers {

// Names in drawing order, back to front.
const std::vector<std::string>& Names();
// Place of the layer in the table; an unknown name sorts as "Default" (its owner warns).
int OrderOf(std::string_view name);
bool Exists(std::string_view name);

}  // namespace hw::SortingLayers
