#pragma once

namespace hw {

// Registers the hidden character's scene components with the component registry.
void RegisterNpcTypes();

}  // namespace hw
