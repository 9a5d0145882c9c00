#pragma once
// Tutorial handlers that wait for the run (a trigger, a forced move, the start, time) and
// the two that pause and continue the game.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/timer/ITimer.h"
#include "tutorial/commands/flow/TypedCommandDispose.h"

namespace hw {

class ChildGameControl;
class GameWorld;

// Completes when the named entry trigger has fired (at once when it already has). Without
// the trigger it waits for ever: only the level's end moves the tutorial on.
class WaitChildMoveToTargetCommandDispose : public TypedCommandDispose<WaitChildMoveToTargetCommand> {
 public:
  explicit WaitChildMoveToTargetCommandDispose(Engine& engine);

 protected:
  void Run(const WaitChildMoveToTargetCommand& command) override;

 private:
  Engine& engine_;
  ScopedConnection triggered_;
};

// Completes at the first forced move of the child in the wanted direction.
class WaitChildFoceMoveChangeCommandDispose : public TypedCommandDispose<WaitChildFoceMoveChangeCommand> {
 public:
  explicit WaitChildFoceMoveChangeCommandDispose(Handle<ChildGameControl> child);

 protected:
  void Run(const WaitChildFoceMoveChangeCommand& command) override;

 private:
  Handle<ChildGameControl> child_;
  DirectEnum targetDirect_ = DirectEnum::None;
  ScopedConnection changed_;
};

class WaitStartGameCommandDispose : public TypedCommandDispose<CommonCommand, CommandType::WaitStartGame> {
 public:
  explicit WaitStartGameCommandDispose(Handle<GameWorld> world);

 protected:
  void Run(const CommonCommand& command) override;

 private:
  Handle<GameWorld> world_;
  ScopedConnection started_;
};

class PauseGameCommandDispose : public TypedCommandDispose<CommonCommand, CommandType::PauseGame> {
 public:
  explicit PauseGameCommandDispose(Handle<GameWorld> world);

 protected:
  void Run(const CommonCommand& command) override;

 private:
  Handle<GameWorld> world_;
};

class ContinueGameCommandDispose : public TypedCommandDispose<CommonCommand, CommandType::ContinueGame> {
 public:
  explicit ContinueGameCommandDispose(Handle<GameWorld> world);

 protected:
  void Run(const CommonCommand& command) override;

 private:
  Handle<GameWorld> world_;
};

// Seconds of game time, so it stands still while the game is paused.
class WaitIntervalCommandDispose : public TypedCommandDispose<WaitIntervalCommand> {
 public:
  WaitIntervalCommandDispose() = default;
  ~WaitIntervalCommandDispose() override;

 protected:
  void Run(const WaitIntervalCommand& command) override;

 private:
  std::shared_ptr<ITimer> timer_;
};

}  // namespace hw
