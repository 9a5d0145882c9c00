#pragma once
// Registers the map chooser's component types and fields.
namespace hw {
void RegisterMapChooserTypes();
}
