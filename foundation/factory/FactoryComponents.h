#pragma once
// Registers the object factory's scene component and its document fields by name.
namespace hw {

void RegisterFactoryComponents();

}  // namespace hw
