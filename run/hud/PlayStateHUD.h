#pragma once
// Joins the combo drawing to the run statistics: the current combo without a pulse when a
// level's HUD starts, then every change with one. The counter stays hidden while the combo
// is 0 at the start, until the first combo counts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class ComboUI;
class GameDataMgr;

class PlayStateHUD : public Component {
 public:
  Handle<ComboUI> comboUI;

  void InitDP(Container& container) override;
  void SetDataMgr(Handle<GameDataMgr> data) { data_ = std::move(data); }

 protected:
  void Start() override;

 private:
  Handle<GameDataMgr> data_;
  ScopedConnection combo_;
};

}  // namespace hw
