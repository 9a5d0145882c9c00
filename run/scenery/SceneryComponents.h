#pragma once
namespace hw {
// Registers the scenery components: shop rows, parallax layers, exits and billboards.
void RegisterSceneryComponents();
}  // namespace hw
