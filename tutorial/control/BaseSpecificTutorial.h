#pragma once
// Base of the tutorial kinds placed beside the controller: each registers with the
// controller when it is injected.
#include "engine/core/Component.h"
#include "tutorial/control/ISpecificTutorial.h"

namespace hw {

class TutorialControl;

class BaseSpecificTutorial : public Component, public ISpecificTutorial {
 public:
  void InitDP(Container& container) override;
  void Init(int) override {}
  void CompleteGuid() override {}

 protected:
  // Whether this kind takes part at all (EnableFunctionTutorial's hasEnable).
  virtual bool ShouldRegister() const { return true; }
  // The kind's own collaborators, resolved before it registers.
  virtual void InjectKind(Container&) {}
};

}  // namespace hw
