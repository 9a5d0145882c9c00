/*
 * Samples the logical buttons each frame by comparing what is held now with the state left by the
 * previous frame. The key is asked first, then the on-screen widget, and a change between frames
 * becomes a press or a release.
 */
#include "actors/input/PlayerInput.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace hw {

PlayerInput::PlayerInput()
    : right_(std::make_unique<ActionInfo>()),
      left_(std::make_unique<ActionInfo>()),
      actionA_(std::make_unique<ActionInfo>()),
      space_(std::make_unique<ActionInfo>()),
      restart_(std::make_unique<ActionInfo>()),
      boom_(std::make_unique<ActionInfo>()),
      resurgence_(std::make_unique<ActionInfo>()) {}

void PlayerInput::InitDP(Handle<IButtonState> playerControlUI) { playerControlUI_ = std::move(playerControlUI); }

void PlayerInput::Update() { Sample(); }

void PlayerInput::Clear(ActionInfo& info) { info = ActionInfo{}; }

void PlayerInput::Sample() {
  // Clearing also forgets the held state: a button held while input is switched off reports no
  // release, and one still held when it is switched on again reports a new press.
  if (!enableInput) {
    for (ActionInfo* info : {right_.get(), left_.get(), actionA_.get(), boom_.get(), resurgence_.get()}) Clear(*info);
    return;
  }
  SampleOne(*right_, "D", "right");
  SampleOne(*left_, "A", "left");
  SampleOne(*actionA_, "K", "action");
  SampleOne(*boom_, "L", {});
  SampleOne(*resurgence_, "F1", {});
}

void PlayerInput::SampleOne(ActionInfo& info, std::string_view key, std::string_view widget) {
  const Input* input = engine().GetService<Input>();
  bool previous = info.state;
  bool held = input && input->GetKey(key);
  if (!widget.empty() && !held) {
    const IButtonState* buttons = playerControlUI_.Get();
    // Without an injected panel, the engine's own input answers for the widget.
    if (!buttons) buttons = input;
    held = buttons && buttons->IsButtonHeld(widget);
  }
  info.state = held;
  if (held != previous) {
    info.down = held;
    info.up = !held;
  } else {
    info.down = info.up = false;
  }
}

}  // namespace hw
