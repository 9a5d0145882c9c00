#pragma once

namespace hw {

// Registers the start screen, its controls, the side menu, settings and notice screens.
void RegisterScreenTypes();

}  // namespace hw
