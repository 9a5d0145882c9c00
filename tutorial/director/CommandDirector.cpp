/*
 * Steps through a command array, using each handler's complete() as the signal to move on. Play
 * runs the first step itself and Update calls PlayHandle again each frame while an array is
 * playing; index_ and waiting_ mark the place between calls.
 */
#include "tutorial/director/CommandDirector.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace hw {

void CommandDirector::InitDP(Container& container) { InitDP(container.ResolveAll<ICommandDispose>()); }

void CommandDirector::InitDP(const std::vector<std::shared_ptr<ICommandDispose>>& allCommandDispose) {
  commandDisposeMap_.clear();
  for (const auto& dispose : allCommandDispose) {
    if (!dispose) continue;
    if (!commandDisposeMap_.emplace(dispose->commandType(), dispose).second)
      log::Error("[CommandDirector] [InitDP]: a second handler is bound for command type ",
                 EnumName(dispose->commandType()), "; the first is kept");
  }
}

void CommandDirector::Play(CommandList commandArr) {
  commandArr_ = std::move(commandArr);
  index_ = 0;
  waiting_ = nullptr;
  playing_ = true;
  // Tells a PlayHandle loop further up the stack that its array has been replaced.
  ++generation_;
  PlayHandle();
}

void CommandDirector::Update() {
  if (playing_) PlayHandle();
}

void CommandDirector::PlayHandle() {
  const unsigned generation = generation_;
  while (playing_ && generation == generation_) {
    if (waiting_) {
      if (!waiting_->complete()) return;
      waiting_ = nullptr;
      ++index_;
    }
    if (index_ >= commandArr_.size()) {
      // Cleared before the event, or it would undo a Play made by the listener.
      playing_ = false;
      // The listener may play the next array from here.
      completeEvent.Raise();
      return;
    }
    const ICommand& command = *commandArr_[index_];
    auto it = commandDisposeMap_.find(command.commandType());
    if (it == commandDisposeMap_.end()) {
      log::Warn("[CommandDirector] [PlayHandle]: Not find command type(", EnumName(command.commandType()), ") dispose");
      ++index_;
      continue;
    }
    // Set before Excute: a Play inside the handler resets it, and setting it afterwards would undo
    // that.
    waiting_ = it->second.get();
    // The array is held by value, so a handler that plays another keeps its command alive.
    std::shared_ptr<const ICommand> keep = commandArr_[index_];
    waiting_->Excute(*keep);
  }
}

}  // namespace hw
