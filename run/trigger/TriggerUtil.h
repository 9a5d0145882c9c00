#pragma once
// What every level trigger asks of an entering collider, and the eased speed change the
// speed triggers and the air wall share.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class Collider2D;
class Engine;
class GameObject;
class IChildTriggerControl;
class IFatherTriggerControl;
class ILevelFather;

class TriggerUtil {
 public:
  // The father's controller on the collider's object, or nullptr.
  static IFatherTriggerControl* FatherControlOf(const Collider2D& other);
  // True when the collider's object carries the father's Father component.
  static bool IsFatherObject(const Collider2D& other);
  static IChildTriggerControl* ChildOf(const Collider2D& other);
  // True when the object's layer is one of the mask's.
  static bool InLayerMask(unsigned mask, const GameObject& object);

  // A speed setting of -1 means "the speed it has now".
  static float SpeedOrCurrent(float setting, float current) { return setting == -1 ? current : setting; }

  // Sets the father's speed to start and eases it to end; the tween dies with him.
  static void TweenFatherSpeed(Engine& engine, IFatherTriggerControl& father, float startSpeed, float endSpeed,
                               float duration, Ease ease);
  // Sets the child's speed to start, forces his direction, eases the speed to end and
  // releases the direction when the tween completes.
  static void TweenChildSpeed(Engine& engine, IChildTriggerControl& child, float startSpeed, float endSpeed,
                              float duration, Ease ease, DirectEnum direct);

  // The document side of a scene event: each target object receives its message by name.
  static void SendSceneEvent(const std::vector<Handle<GameObject>>& targets, const std::vector<std::string>& messages);
};

}  // namespace hw
