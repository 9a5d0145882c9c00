#pragma once
// The end of a level without a cut-scene: the father's object walking in wins the level.
#include "run/trigger/ITrigger.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class LevelControl;

class CompleteLevelTrigger : public Component, public ITrigger {
 public:
  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::COMPLETE_LEVEL; }

  void InitDP(Container& container) override;
  void SetLevelControl(Handle<LevelControl> levelCtl) { levelCtl_ = std::move(levelCtl); }
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  Handle<LevelControl> levelCtl_;
};

}  // namespace hw
