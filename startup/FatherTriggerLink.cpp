/*
 * Forwards each call to one of two sibling components on the same game object: movement, life and
 * invincibility go to FatherGameControl, drinking and going home to Father. It keeps no state of
 * its own and looks the sibling up on every call.
 */
#include "startup/FatherTriggerLink.h"

#include "actors/father/Father.h"
#include "actors/father/FatherGameControl.h"
#include "engine/core/GameObject.h"

namespace hw {

FatherGameControl* FatherTriggerLink::control() const { return gameObject().GetComponent<FatherGameControl>(); }
Father* FatherTriggerLink::father() const { return gameObject().GetComponent<Father>(); }

// Without a controller the father counts as not alive and his speed reads 0, while the setters do
// nothing.
bool FatherTriggerLink::IsAlive() const {
  FatherGameControl* c = control();
  return c && c->IsAlive();
}

float FatherTriggerLink::CurrentSpeed() const {
  FatherGameControl* c = control();
  return c ? c->CurrentSpeed() : 0;
}

void FatherTriggerLink::SetSpeed(float value) {
  if (FatherGameControl* c = control()) c->SetSpeed(value);
}

void FatherTriggerLink::stopMove() {
  if (FatherGameControl* c = control()) c->stopMove();
}

void FatherTriggerLink::SetInvincibility(bool value) {
  if (FatherGameControl* c = control()) c->invincibility = value;
}

bool FatherTriggerLink::IsControlEnabled() const {
  FatherGameControl* c = control();
  return c && c->enabled();
}

void FatherTriggerLink::Drink() {
  if (Father* f = father()) f->Drink();
}

void FatherTriggerLink::OnStartGoHome() {
  if (Father* f = father()) f->OnStartGoHome();
}

}  // namespace hw
