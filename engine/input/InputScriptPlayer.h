#pragma once
// Plays an input script into an engine's Input, just before the input is sampled, so a
// scripted run goes through the same path as a player's fingers. Times are read on the
// engine's unscaled clock (fixed frames headless, so runs replay exactly): on the scaled
// clock a paused game (time scale 0) could never be clicked out of its pause screen.
#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputScript.h"

namespace hw {

class Engine;
class Input;

class InputScriptPlayer {
 public:
  // The pointer id clicks use: a finger of its own, so a script never fights the mouse.
  static constexpr int kScriptPointerId = 1000;

  // Hooks the player into the engine's Phase::Input ahead of sampling; the engine keeps it.
  static InputScriptPlayer& Install(Engine& engine, Input& input, std::vector<InputScriptEvent> events);

  InputScriptPlayer(Input& input, std::vector<InputScriptEvent> events);
  // Queues every event whose time has come.
  void Feed(double gameTime);
  bool finished() const { return next_ >= events_.size(); }

 private:
  Input& input_;
  std::vector<InputScriptEvent> events_;
  std::size_t next_ = 0;
  ScopedConnection system_;
};

}  // namespace hw
