#pragma once
// Reads SDL's event queue into an Input once a frame (window runs only; headless runs have
// no SDL video). Mouse and touch become pointers: the mouse is Input::kMouseId, each finger
// gets a small id of its own while it is down. A quit event asks the engine to stop.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/core/Event.h"

namespace hw {

class Engine;
class Input;

class SdlEventPump {
 public:
  // Hooks the pump into Phase::Input ahead of the script and the sampling; the engine keeps it.
  static SdlEventPump& Install(Engine& engine, Input& input);

  SdlEventPump(Engine& engine, Input& input) : engine_(engine), input_(input) {}
  void Poll();
  // Sleeps until an event arrives or ms pass; true when an event is waiting.
  static bool WaitForEvent(int ms);
  // SDL's clock (ms) at the last event of any kind read by Poll; 0 before the first.
  std::uint64_t lastEventTicks() const { return lastEventTicks_; }
  // One event; public so tests can push synthetic events without a window.
  void Handle(const SDL_Event& e);

 private:
  float WindowHeight(std::uint32_t windowId) const;
  int FingerId(SDL_FingerID finger, bool allocate);

  Engine& engine_;
  Input& input_;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
  std::uint64_t lastEventTicks_ = 0;
  ScopedConnection system_;
};

}  // namespace hw
