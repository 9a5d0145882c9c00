#pragma once
// Registers the bag screen's component types and fields.
namespace hw {
void RegisterBagScreenTypes();
}
