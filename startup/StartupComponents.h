#pragma once
// Registers the start-up's scene components (splash, surviving node, routine hosts, the
// system-scene installer) and their document fields.
namespace hw {

void RegisterStartupComponents();

}  // namespace hw
