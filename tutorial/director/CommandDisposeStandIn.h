#pragma once
// Stands in for the command handlers until they are built, one type per instance: a
// WaitInterval waits its seconds of game time; a NPCDialog line is said by the scene's
// speech box and completes at its click; every other type is recorded and completes at once.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {

class Engine;

class CommandDisposeStandIn : public ICommandDispose {
 public:
  CommandDisposeStandIn(CommandType type, Engine* engine);

  CommandType commandType() const override { return type_; }
  bool complete() const override;
  void Excute(const ICommand& command) override;

  // The commands handed in, in order (copies).
  const std::vector<std::shared_ptr<ICommand>>& executed() const { return executed_; }

 private:
  CommandType type_;
  Engine* engine_;
  std::vector<std::shared_ptr<ICommand>> executed_;
  bool complete_ = true;
  double waitUntil_ = 0;
  ScopedConnection click_;
};

}  // namespace hw
