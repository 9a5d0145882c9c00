#pragma once
// Keys, pointers and the on-screen buttons of one engine. Real devices, the UI layer and
// input scripts all queue events here; Sample (in Phase::Input) applies them once a frame,
// so every reader of a frame sees the same held / pressed / released state.
// Key names are SDL's ("D", "Space", "Escape", "F1"), matched without case. Button names are
// the on-screen buttons: "left", "right", "action", "bomb". Positions are screen points
// (pixels from the bottom left). The mouse is the pointer with id kMouseId.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/IButtonState.h"

namespace hw {

class Engine;

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  int id = 0;
  PointerPhase phase = PointerPhase::Down;
  Vec2 position;
};

struct Pointer {
  int id = 0;
  Vec2 position;
  bool held = false;
  bool down = false;  // went down in this frame
  bool up = false;    // went up in this frame
};

class Input : public IButtonState {
 public:
  static constexpr int kMouseId = -1;
  static constexpr const char* kBackKey = "Escape";

  // Makes the input this engine's service, sampled first in Phase::Input.
  static Input& Install(Engine& engine);

  static bool IsButtonName(std::string_view name);

  // Queued; they take effect at the next Sample.
  void QueueKey(std::string_view key, bool down);
  void QueueButton(std::string_view button, bool down);
  void QueuePointer(int id, PointerPhase phase, Vec2 position);

  // Applies the queued events. A release of something pressed within the same sample waits
  // for the next one, so even the quickest tap is held for one frame.
  void Sample();

  bool GetKey(std::string_view key) const;
  bool GetKeyDown(std::string_view key) const;
  bool GetKeyUp(std::string_view key) const;
  bool backPressed() const { return GetKeyDown(kBackKey); }

  bool GetButton(std::string_view button) const;
  bool GetButtonDown(std::string_view button) const;
  bool GetButtonUp(std::string_view button) const;
  bool IsButtonHeld(std::string_view button) const override { return GetButton(button); }

  // Pointers held in this frame or released in it, by id.
  const std::vector<Pointer>& pointers() const { return pointers_; }
  const Pointer* GetPointer(int id) const;
  // This frame's pointer events in arrival order (the UI layer's raycasts read them).
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  // Where the last pointer event happened.
  Vec2 pointerPosition() const { return lastPosition_; }

 private:
  struct Event {
    enum Kind { Key, Button, Point } kind;
    std::string name;  // key (lower case) or button
    bool down = false;
    PointerEvent pointer;
  };
  struct State {
    bool held = false;
    bool wasHeld = false;
  };
  static std::string Lower(std::string_view s);
  static bool Held(const std::map<std::string, State, std::less<>>& m, std::string_view name);
  static bool Edge(const std::map<std::string, State, std::less<>>& m, std::string_view name, bool toHeld);
  std::string KeyOf(const Event& e) const;

  std::vector<Event> queue_;
  std::map<std::string, State, std::less<>> keys_;
  std::map<std::string, State, std::less<>> buttons_;
  std::vector<Pointer> pointers_;
  std::vector<PointerEvent> pointerEvents_;
  Vec2 lastPosition_;
  ScopedConnection system_;
};

}  // namespace hw
