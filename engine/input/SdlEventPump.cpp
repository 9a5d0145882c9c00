/*
 * Drains SDL's event queue and passes on key, pointer and quit events. Poll takes events one by
 * one and gives them to Handle, which translates them and queues them in the Input; they take
 * effect at the sampling that runs later in the same phase. Touch fingers go through a map from
 * SDL's id to a small one that lasts from press to release.
 */
#include "engine/input/SdlEventPump.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace hw {

SdlEventPump& SdlEventPump::Install(Engine& engine, Input& input) {
  auto pump = std::make_shared<SdlEventPump>(engine, input);
  SdlEventPump* raw = pump.get();
  pump->system_ = engine.AddSystem(
      Phase::Input, [raw] { raw->Poll(); }, -20);
  engine.SetService<SdlEventPump>(pump);
  return *raw;
}

void SdlEventPump::Poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    lastEventTicks_ = SDL_GetTicks64();
    Handle(e);
  }
}

bool SdlEventPump::WaitForEvent(int ms) {
  // A null event leaves it in the queue for the next Poll.
  return ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1;
}

// Gives 0 when SDL has no window with this id.
float SdlEventPump::WindowHeight(std::uint32_t windowId) const {
  int w = 0, h = 0;
  if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
  return static_cast<float>(h);
}

// 0 means no such finger, which is why ids start at 1. Only a press may allocate, so a motion or
// release of a finger whose press was not seen is dropped.
int SdlEventPump::FingerId(SDL_FingerID finger, bool allocate) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return 0;
  int id = nextFinger_++;
  fingers_[finger] = id;
  return id;
}

void SdlEventPump::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      engine_.RequestQuit();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key kept down repeats its key-down event; those copies are left out.
      if (e.key.repeat == 0) input_.QueueKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; they are handled as fingers below.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // SDL counts y down from the top, the Input up from the bottom: in a window 720 high, y 20
      // becomes 700.
      input_.QueuePointer(Input::kMouseId, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                          {static_cast<float>(e.button.x), WindowHeight(e.button.windowID) - e.button.y});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.QueuePointer(Input::kMouseId, PointerPhase::Move,
                          {static_cast<float>(e.motion.x), WindowHeight(e.motion.windowID) - e.motion.y});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID);
      int w = 0, h = 0;
      if (win) SDL_GetWindowSize(win, &w, &h);
      Vec2 p{e.tfinger.x * w, (1 - e.tfinger.y) * h};
      PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
      int id = FingerId(e.tfinger.fingerId, phase == PointerPhase::Down);
      if (id == 0) break;
      input_.QueuePointer(id, phase, p);
      // Forgotten after its release is queued. nextFinger_ keeps counting, so the next press gets
      // a new id even if SDL reuses its own.
      if (phase == PointerPhase::Up) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    default:
      break;
  }
}

}  // namespace hw
