#pragma once
// Sends the window's trips to the background (focus lost, minimised) and back (restored,
// focus gained) to the engine's application-pause event. SDL's event watch notes them as the
// pump reads the queue; they are delivered in the input phase right after it.
#include <SDL.h>

#include <optional>

#include "engine/core/Event.h"

namespace hw {
class Engine;
}

namespace hw::app {

// true: to the background; false: back; nullopt: not such an event.
std::optional<bool> PauseChangeOf(const SDL_Event& e);

class AppPause {
 public:
  // Watches SDL's events for this engine; the engine keeps the watch.
  static AppPause& Install(Engine& engine);
  explicit AppPause(Engine& engine);
  ~AppPause();
  AppPause(const AppPause&) = delete;
  AppPause& operator=(const AppPause&) = delete;

  // One event, as the watch sees it; delivered at the next Deliver.
  void Note(const SDL_Event& e);
  void Deliver();

 private:
  static int Watch(void* self, SDL_Event* e);
  Engine& engine_;
  std::optional<bool> pending_;
  ScopedConnection system_;
};

}  // namespace hw::app
