/*
 * Turns queued key, button and pointer events into per-frame state. The Queue methods just append;
 * Sample, run by the engine in its input phase, applies the queue to the two state maps and the
 * pointer list. It lets a key, button or pointer change between held and free at most once per
 * sample and puts later events for it back in the queue. The getters compare the current state
 * with that of the sample before, so their answers stay put until the next one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Engine.h"

namespace hw {

Input& Input::Install(Engine& engine) {
  auto input = std::make_shared<Input>();
  // The lambda takes the raw pointer: with a shared one the registered system would keep the input
  // alive, and the connection stored in that input would not be dropped.
  Input* raw = input.get();
  input->system_ = engine.AddSystem(
      Phase::Input, [raw] { raw->Sample(); }, 0);
  engine.SetService<Input>(input);
  return *raw;
}

bool Input::IsButtonName(std::string_view name) {
  return name == "left" || name == "right" || name == "action" || name == "bomb";
}

std::string Input::Lower(std::string_view s) {
  std::string out(s);
  // tolower needs a value in the unsigned char range; a negative char would be undefined
  // behaviour.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void Input::QueueKey(std::string_view key, bool down) {
  Event e{Event::Key, Lower(key), down, {}};
  queue_.push_back(std::move(e));
}

void Input::QueueButton(std::string_view button, bool down) {
  Event e{Event::Button, std::string(button), down, {}};
  queue_.push_back(std::move(e));
}

void Input::QueuePointer(int id, PointerPhase phase, Vec2 position) {
  Event e{Event::Point, {}, phase == PointerPhase::Down, {id, phase, position}};
  queue_.push_back(std::move(e));
}

// The prefix keeps the kinds apart in Sample's sets: a key and a button both called "action" give
// k:action and b:action, so a change of one does not hold back the other.
std::string Input::KeyOf(const Event& e) const {
  switch (e.kind) {
    case Event::Key:
      return "k:" + e.name;
    case Event::Button:
      return "b:" + e.name;
    case Event::Point:
      break;
  }
  return "p:" + std::to_string(e.pointer.id);
}

void Input::Sample() {
  // The last sample's result becomes the baseline before new events apply; Edge needs both to see
  // a change.
  for (auto& [n, s] : keys_) s.wasHeld = s.held;
  for (auto& [n, s] : buttons_) s.wasHeld = s.held;
  // A pointer released in the last sample was kept for one frame so that its up flag could be
  // read; now it goes.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
  for (auto& p : pointers_) p.down = p.up = false;
  pointerEvents_.clear();

  auto pending = std::move(queue_);
  queue_.clear();
  std::vector<Event> deferred;
  std::set<std::string> changed, blocked;
  for (auto& e : pending) {
    std::string id = KeyOf(e);
    if (blocked.count(id)) {
      deferred.push_back(std::move(e));
      continue;
    }
    if (e.kind == Event::Point) {
      auto it =
          std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == e.pointer.id; });
      bool held = it != pointers_.end() && it->held;
      bool changes = (e.pointer.phase == PointerPhase::Down && !held) || (e.pointer.phase == PointerPhase::Up && held);
      // A second change of the same pointer waits, and from then on so does everything else for
      // that id, moves included, which keeps its events in order. Down, up, down in one batch
      // gives the first down now, the up in the next sample and the last down in the third.
      if (changes && changed.count(id)) {
        blocked.insert(id);
        deferred.push_back(std::move(e));
        continue;
      }
      if (changes) changed.insert(id);
      if (e.pointer.phase == PointerPhase::Down) {
        if (it == pointers_.end())
          it = pointers_.insert(pointers_.end(), Pointer{e.pointer.id, {}, false, false, false});
        if (!it->held) it->down = true;
        it->held = true;
      } else if (e.pointer.phase == PointerPhase::Up && it != pointers_.end() && it->held) {
        it->held = false;
        it->up = true;
      }
      // A move of a pointer that is not held has no entry to update, but it still sets the last
      // position and is passed on to readers of the events.
      if (it != pointers_.end()) it->position = e.pointer.position;
      lastPosition_ = e.pointer.position;
      pointerEvents_.push_back(e.pointer);
      continue;
    }
    auto& state = (e.kind == Event::Key ? keys_ : buttons_)[e.name];
    if (state.held == e.down) continue;
    if (changed.count(id)) {
      blocked.insert(id);
      deferred.push_back(std::move(e));
      continue;
    }
    changed.insert(id);
    state.held = e.down;
  }
  // Events queued while sampling (none today) stay behind the deferred ones.
  deferred.insert(deferred.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_ = std::move(deferred);
}

bool Input::Held(const std::map<std::string, State, std::less<>>& m, std::string_view name) {
  auto it = m.find(name);
  return it != m.end() && it->second.held;
}

bool Input::Edge(const std::map<std::string, State, std::less<>>& m, std::string_view name, bool toHeld) {
  auto it = m.find(name);
  if (it == m.end()) return false;
  return it->second.held == toHeld && it->second.wasHeld != toHeld;
}

bool Input::GetKey(std::string_view key) const { return Held(keys_, Lower(key)); }
bool Input::GetKeyDown(std::string_view key) const { return Edge(keys_, Lower(key), true); }
bool Input::GetKeyUp(std::string_view key) const { return Edge(keys_, Lower(key), false); }
bool Input::GetButton(std::string_view button) const { return Held(buttons_, button); }
bool Input::GetButtonDown(std::string_view button) const { return Edge(buttons_, button, true); }
bool Input::GetButtonUp(std::string_view button) const { return Edge(buttons_, button, false); }

const Pointer* Input::GetPointer(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace hw
