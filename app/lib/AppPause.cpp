#include "app/lib/AppPause.h"

#include <memory>

#include "engine/core/Engine.h"

namespace hw::app {

std::optional<bool> PauseChangeOf(const SDL_Event& e) {
  if (e.type == SDL_APP_WILLENTERBACKGROUND) return true;
  if (e.type == SDL_APP_DIDENTERFOREGROUND) return false;
  if (e.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return false;
    default:
      return std::nullopt;
  }
}

AppPause& AppPause::Install(Engine& engine) {
  auto pause = std::make_shared<AppPause>(engine);
  AppPause* raw = pause.get();
  SDL_AddEventWatch(&AppPause::Watch, raw);
  engine.SetService<AppPause>(pause);
  return *raw;
}

// After the SDL pump (-20), ahead of the game's input sampling.
AppPause::AppPause(Engine& engine)
    : engine_(engine),
      system_(engine.AddSystem(
          Phase::Input, [this] { Deliver(); }, -15)) {}

AppPause::~AppPause() { SDL_DelEventWatch(&AppPause::Watch, this); }

int AppPause::Watch(void* self, SDL_Event* e) {
  if (e) static_cast<AppPause*>(self)->Note(*e);
  return 0;
}

void AppPause::Note(const SDL_Event& e) {
  // Only the last change of a frame counts: lost and regained at once is no trip away.
  if (auto change = PauseChangeOf(e)) pending_ = change;
}

void AppPause::Deliver() {
  if (!pending_) return;
  bool paused = *pending_;
  pending_.reset();
  engine_.SetApplicationPaused(paused);
}

}  // namespace hw::app
