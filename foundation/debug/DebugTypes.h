#pragma once
// Registers the foundation's scene components for screen tips and debugging.
namespace hw {

void RegisterFoundationDebugTypes();

}  // namespace hw
