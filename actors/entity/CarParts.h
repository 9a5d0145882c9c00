#pragma once
// A collider on a sub-object of a road entity (a tool, a weapon, a second body) that belongs
// to the entity's CommonCar. A contact of the father with a part is an attack by weapon.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class CommonCar;
class ICar;
class GameObject;

class CarParts : public Component {
 public:
  ICar* body() const;
  void SetBody(Handle<CommonCar> value) { body_ = std::move(value); }

  // The entity behind a collider's object: its part's body when it carries a CarParts, else
  // its own entity; nullptr when neither. byPart tells which one answered.
  static ICar* EntityOf(GameObject& colliderObject, bool* byPart = nullptr);

  // Document registration as "CarParts" ("body": a path to the entity's object).
  static void Register();

 private:
  Handle<CommonCar> body_;
};

}  // namespace hw
