#pragma once
// Holes of the highlight effect, found by the object they follow: the effect drops a hole
// whose object is gone, and a later command may empty the holes, so an index would go stale.
#include <memory>

#include "engine/core/Handle.h"

namespace hw {

class DarkEffect;
class Engine;
class GameObject;
class Tween;

void SetHoleRadius(const Handle<DarkEffect>& effect, const Handle<GameObject>& target, int radius);
int HoleRadius(const Handle<DarkEffect>& effect, const Handle<GameObject>& target);
// Tweens the radius of the hole around target; it belongs to the effect.
std::shared_ptr<Tween> TweenHoleRadius(Engine& engine, const Handle<DarkEffect>& effect,
                                       const Handle<GameObject>& target, int radius, float seconds);

}  // namespace hw
