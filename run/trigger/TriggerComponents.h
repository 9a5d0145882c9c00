#pragma once
// Registers the level triggers and their document fields by name.
namespace hw {

void RegisterTriggerComponents();

}  // namespace hw
