#pragma once
// Applies a clip's property curves to an animated object and the objects below it.
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace hw {

class GameObject;

// One value per curve of the clip (NaN where the target is missing or the curve is a reference).
using ClipPose = std::vector<float>;

// The values the clip's curves would overwrite, as they are now.
void CaptureClipPose(GameObject& root, const AnimationClip& clip, ClipPose& out);

// Sets every curve's property to its value at clip time t. With from, the value is blended
// from the captured one by blend (0: from, 1: the clip); weight then mixes the result over
// what the property holds (a layer's weight). Flags and references change once the
// combined weight reaches one half.
void ApplyClipCurves(GameObject& root, const AnimationClip& clip, float t, float weight = 1,
                     const ClipPose* from = nullptr, float blend = 1);

}  // namespace hw
