#pragma once
// Marks an object that survives scene loads. Only the first such node lives: a later one
// (its scene loaded again) is destroyed at once, before any of its components run.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GlobalNode : public Component {
 public:
  // The surviving node of this engine; absent before the first one is created.
  static GlobalNode* instance(Engine& engine);

 protected:
  void Awake() override;
};

}  // namespace hw
