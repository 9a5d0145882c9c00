#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"

namespace hw {

void AnimatedComponent::OnEnable() { AnimSystem::For(engine()).Add(*this); }

void AnimatedComponent::OnDisable() {
  // During engine teardown the layer may already be gone; never remake it then.
  if (auto* s = engine().GetService<AnimSystem>()) s->Remove(*this);
}

}  // namespace hw
