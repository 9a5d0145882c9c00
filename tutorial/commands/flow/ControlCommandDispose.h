#pragma once
// Tutorial handlers over the child's movement and the player's controls; all immediate.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "tutorial/commands/flow/TypedCommandDispose.h"

namespace hw {

class ChildGameControl;
class PlayerControlUI;
class PlayerInput;
class Tween;
class TutorialEnv;

class ChangeChildMoveRuleCommandDispose : public TypedCommandDispose<ChangeChildMoveRuleCommand> {
 public:
  explicit ChangeChildMoveRuleCommandDispose(Handle<ChildGameControl> child);

 protected:
  void Run(const ChangeChildMoveRuleCommand& command) override;

 private:
  Handle<ChildGameControl> child_;
};

// While off, the player input reads no button.
class PlayerControlCommandDispose : public TypedCommandDispose<PlayerControlCommand> {
 public:
  explicit PlayerControlCommandDispose(Handle<PlayerInput> input);

 protected:
  void Run(const PlayerControlCommand& command) override;

 private:
  Handle<PlayerInput> input_;
};

// Two air walls from the environment's template: the right one turns the child back to the
// left, the left one to the right. They stay for the rest of the level.
class CreateChildMoveRangeCommandDispose : public TypedCommandDispose<CreateChildMoveRangeCommand> {
 public:
  CreateChildMoveRangeCommandDispose(Engine& engine, Handle<TutorialEnv> env);

 protected:
  void Run(const CreateChildMoveRangeCommand& command) override;

 private:
  Engine& engine_;
  Handle<TutorialEnv> env_;
};

// Shows or hides the on-screen buttons and their notes; a noted move or action button
// pulses its image three times.
class ShowControlUICommandDispose : public TypedCommandDispose<ShowControlUICommand> {
 public:
  static constexpr float kPulseHalf = 0.3f;
  static constexpr int kPulseLoops = 3;

  ShowControlUICommandDispose(Engine& engine, Handle<PlayerControlUI> controls);
  ~ShowControlUICommandDispose() override;

 protected:
  void Run(const ShowControlUICommand& command) override;

 private:
  Engine& engine_;
  Handle<PlayerControlUI> controls_;
  std::vector<std::shared_ptr<Tween>> pulses_;
};

}  // namespace hw
