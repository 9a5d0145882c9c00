#pragma once

namespace hw {

// Registers the grandma shop's scene components with the component registry.
void RegisterShopTypes();

}  // namespace hw
