#pragma once
// Registers the father's scene components and their document fields by name.
namespace hw {

void RegisterFatherComponents();

}  // namespace hw
