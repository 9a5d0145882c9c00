#pragma once

namespace hw {

// Registers the level's screen controller and the run's screens and panels.
void RegisterRunUiTypes();

}  // namespace hw
