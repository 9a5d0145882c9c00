#pragma once
// Registers the child's component types and their document fields.
namespace hw {
void RegisterChildComponents();
}
