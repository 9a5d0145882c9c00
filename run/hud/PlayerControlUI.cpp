/*
 * Reports which on-screen controls are held and passes named input buttons on to the long-press
 * widgets. The relay runs as an engine system only while the component is enabled, and the held
 * queries for left, right and action then read the widgets' own state, so touch and script share
 * one path.
 */
#include "run/hud/PlayerControlUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace hw {
namespace {

// A missing widget counts as not held.
bool Held(const Handle<ILongPress>& lp) {
  auto* p = lp.Get();
  return p && p->state();
}

}  // namespace

bool PlayerControlUI::IsLeftHeld() const { return Held(leftLP); }
bool PlayerControlUI::IsRightHeld() const { return Held(rightLP); }
bool PlayerControlUI::IsActionHeld() const { return Held(actionLP); }

// The bomb button has no long-press widget to relay to, so both sources are asked here.
bool PlayerControlUI::IsBombHeld() const {
  if (auto* ui = engine().GetService<UiSystem>())
    if (ui->eventSystem().IsPressing(boomBtn.Get())) return true;
  auto* input = engine().GetService<Input>();
  return input && input->GetButton("bomb");
}

bool PlayerControlUI::IsButtonHeld(std::string_view button) const {
  if (button == "left") return IsLeftHeld();
  if (button == "right") return IsRightHeld();
  if (button == "action") return IsActionHeld();
  if (button == "bomb") return IsBombHeld();
  // An unknown name is simply not held.
  return false;
}

void PlayerControlUI::OnEnable() {
  // After the input layer samples and before components update, so the player input
  // sees a scripted press in the same frame.
  relay_ = engine().AddSystem(
      Phase::Input, [this] { RelayButtons(); }, 110);
}

// Ends the relay; a widget pressed through it gets no Release from here.
void PlayerControlUI::OnDisable() { relay_.Disconnect(); }

void PlayerControlUI::RelayButtons() {
  auto* input = engine().GetService<Input>();
  if (!input) return;
  auto relay = [input](std::string_view name, const Handle<ILongPress>& lp) {
    auto* p = lp.Get();
    if (!p) return;
    // Press is tested before Release, so a button that goes down and up within one frame still
    // sends both in the right order.
    if (input->GetButtonDown(name)) p->Press();
    if (input->GetButtonUp(name)) p->Release();
  };
  relay("left", leftLP);
  relay("right", rightLP);
  relay("action", actionLP);
}

}  // namespace hw
