/*
 * Feeds a time-sorted event list into an Input as the clock reaches the events. next_ marks the
 * first event not yet queued and only moves forward, so no event is queued twice.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace hw {
namespace {
// Frame times add up in floats; an event at 0.5 s belongs to the frame that reaches it.
constexpr double kTimeSlack = 1e-6;
}  // namespace

InputScriptPlayer& InputScriptPlayer::Install(Engine& engine, Input& input, std::vector<InputScriptEvent> events) {
  auto player = std::make_shared<InputScriptPlayer>(input, std::move(events));
  InputScriptPlayer* raw = player.get();
  Engine* e = &engine;
  // Order -10 puts this before the Input's own system at 0, so events fed now are sampled in the
  // same frame.
  player->system_ = engine.AddSystem(
      Phase::Input, [raw, e] { raw->Feed(e->time().realtimeSinceStartup()); }, -10);
  engine.SetService<InputScriptPlayer>(player);
  return *raw;
}

InputScriptPlayer::InputScriptPlayer(Input& input, std::vector<InputScriptEvent> events)
    : input_(input), events_(std::move(events)) {}

void InputScriptPlayer::Feed(double gameTime) {
  // With the slack, an event at 0.5 is already taken at a clock of 0.4999995, since adding
  // 0.000001 passes 0.5.
  while (next_ < events_.size() && events_[next_].time <= gameTime + kTimeSlack) {
    const auto& e = events_[next_++];
    switch (e.kind) {
      case InputScriptEvent::Kind::Press:
      case InputScriptEvent::Kind::Release: {
        bool down = e.kind == InputScriptEvent::Kind::Press;
        if (Input::IsButtonName(e.name))
          input_.QueueButton(e.name, down);
        else
          input_.QueueKey(e.name, down);
        break;
      }
      case InputScriptEvent::Kind::Click:
        // Both go in together; Sample puts the release off to a later frame than the press.
        input_.QueuePointer(kScriptPointerId, PointerPhase::Down, e.position);
        input_.QueuePointer(kScriptPointerId, PointerPhase::Up, e.position);
        break;
    }
  }
}

}  // namespace hw
