#pragma once
// Registers the road entities' scene components and their document fields by name.
namespace hw {

void RegisterEntityComponents();

}  // namespace hw
