#pragma once
// Registers the day chooser's component types and fields.
namespace hw {
void RegisterDayChooserTypes();
}
