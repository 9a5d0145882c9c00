#pragma once
// Registers the event generator's and the event switch's scene components by name.
namespace hw {

void RegisterEventComponents();

}  // namespace hw
