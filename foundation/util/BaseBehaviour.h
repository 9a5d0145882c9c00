#pragma once
// Component base with a one-time creation hook, run on the first start (or earlier, when
// a screen is shown before it starts). Subclasses that extend Start call BaseBehaviour::Start.
#include "engine/core/Component.h"

namespace hw {

class BaseBehaviour : public Component {
 public:
  bool hasCreated = false;

  // Runs OnCreated unless it already ran.
  void EnsureCreated();

 protected:
  void Start() override;
  virtual void OnCreated() {}
};

}  // namespace hw
