#pragma once
// Registers the store screens' component types and fields.
namespace hw {
void RegisterStoreScreenTypes();
}
