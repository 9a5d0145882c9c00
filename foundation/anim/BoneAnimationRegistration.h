#pragma once
// Registers the skeletal-animation player's component types and their document fields.
namespace hw {
void RegisterBoneAnimationComponents();
}
