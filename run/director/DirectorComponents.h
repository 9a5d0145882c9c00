#pragma once
// Registers the level cut-scene directors and their document fields by name.
namespace hw {

void RegisterDirectorComponents();

}  // namespace hw
