#pragma once
// Sits on the father's object in a level scene and answers the level triggers and the
// cut-scenes for him: the triggers speak their own contracts, which the father's
// controller and his Father component carry out.
#include "engine/core/Component.h"
#include "run/trigger/IFatherTriggerControl.h"
#include "run/trigger/ILevelFather.h"

namespace hw {

class Father;
class FatherGameControl;

class FatherTriggerLink : public Component, public IFatherTriggerControl, public ILevelFather {
 public:
  bool IsAlive() const override;
  float CurrentSpeed() const override;
  void SetSpeed(float value) override;
  void stopMove() override;
  void SetInvincibility(bool value) override;
  // The father's controller's own enabled state, not this link's.
  bool IsControlEnabled() const override;

  void Drink() override;
  void OnStartGoHome() override;

 private:
  FatherGameControl* control() const;
  Father* father() const;
};

}  // namespace hw
