#pragma once
// The controls shown only while a level runs (the pause button): hidden until the level's
// start event, hidden again at its end.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class LevelControl;

class StartControlUI : public Component {
 public:
  void InitDP(Container& container) override;
  void SetLevel(Handle<LevelControl> levelCtl) { levelCtl_ = std::move(levelCtl); }

 protected:
  void Start() override;

 private:
  Handle<LevelControl> levelCtl_;
  ScopedConnection start_;
  ScopedConnection end_;
};

}  // namespace hw
