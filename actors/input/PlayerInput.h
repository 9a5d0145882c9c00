#pragma once
// Turns the keyboard and the three on-screen long-press buttons into the child's logical
// buttons, once a frame. Key and widget of one button are merged before the edge is found,
// so holding both gives one press and one release.
#include <memory>
#include <string_view>

#include "actors/input/ActionInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/IButtonState.h"

namespace hw {

class PlayerInput : public Component {
 public:
  PlayerInput();

  // Made with the component and kept for its lifetime, so readers may hold on to them.
  const ActionInfo& right() const { return *right_; }
  const ActionInfo& left() const { return *left_; }
  const ActionInfo& actionA() const { return *actionA_; }
  const ActionInfo& space() const { return *space_; }
  const ActionInfo& restart() const { return *restart_; }
  const ActionInfo& boom() const { return *boom_; }
  const ActionInfo& resurgence() const { return *resurgence_; }

  // While false every sampled button reads as not held, not pressed and not released.
  bool enableInput = true;

  // Injection: the HUD's control panel, asked for "right", "left" and "action". Without one
  // the engine's on-screen virtual buttons are read.
  using Component::InitDP;
  void InitDP(Handle<IButtonState> playerControlUI);

  // One frame's sampling (the per-frame step).
  void Sample();

 protected:
  void Update() override;

 private:
  void SampleOne(ActionInfo& info, std::string_view key, std::string_view widget);
  static void Clear(ActionInfo& info);

  std::unique_ptr<ActionInfo> right_, left_, actionA_, space_, restart_, boom_, resurgence_;
  Handle<IButtonState> playerControlUI_;
};

}  // namespace hw
