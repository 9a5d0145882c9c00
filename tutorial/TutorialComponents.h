#pragma once

namespace hw {

// Registers the tutorial's scene components and their fields.
void RegisterTutorialComponents();

}  // namespace hw
