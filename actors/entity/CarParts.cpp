/*
 * Finds the road entity behind a collider, asking a CarParts on the object before the object's own
 * ICar.
 */
#include "actors/entity/CarParts.h"

#include "actors/entity/CommonCar.h"
#include "engine/core/ComponentRegistry.h"

namespace hw {

ICar* CarParts::body() const { return body_.Get(); }

ICar* CarParts::EntityOf(GameObject& colliderObject, bool* byPart) {
  if (byPart) *byPart = false;
  // A part whose body is gone yields nullptr with byPart true; the object's own ICar isn't tried.
  if (auto* part = colliderObject.GetComponent<CarParts>()) {
    if (byPart) *byPart = true;
    return part->body();
  }
  return colliderObject.GetComponent<ICar>();
}

void CarParts::Register() {
  ComponentRegistry::Instance().Register<CarParts>("CarParts").Field("body", &CarParts::body_);
}

}  // namespace hw
