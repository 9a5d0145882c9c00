#pragma once
// Registers the animation layer's component types and their document fields.
namespace hw {
void RegisterAnimComponents();
}
