#pragma once
// Registers the run's scene components and their document fields by name.
namespace hw {

void RegisterRunComponents();

}  // namespace hw
