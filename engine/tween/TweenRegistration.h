#pragma once
// Registers the tween components for scene and template documents.

namespace hw {

void RegisterTweenTypes();

}  // namespace hw
