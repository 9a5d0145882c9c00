/*
 * Runs a command by its real class and reports when it is finished: by time, by a click or at
 * once.
 */
#include "tutorial/director/CommandDisposeStandIn.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tutorial/dialog/NPCDialog.h"

namespace hw {

CommandDisposeStandIn::CommandDisposeStandIn(CommandType type, Engine* engine) : type_(type), engine_(engine) {}

bool CommandDisposeStandIn::complete() const {
  if (type_ == CommandType::WaitInterval && !complete_ && engine_) return engine_->time().time() >= waitUntil_;
  return complete_;
}

void CommandDisposeStandIn::Excute(const ICommand& command) {
  executed_.push_back(command.Clone());
  // The default for a command that waits for nothing; the waiting branches set it back to false.
  complete_ = true;
  // A click meant for an earlier line must not complete this command.
  click_.Disconnect();
  if (const auto* wait = dynamic_cast<const WaitIntervalCommand*>(&command); wait && engine_) {
    complete_ = false;
    waitUntil_ = engine_->time().time() + wait->interval;
    return;
  }
  const auto* say = dynamic_cast<const NPCSayCommand*>(&command);
  if (!say) return;
  NPCDialog* box = engine_ ? engine_->FindObjectOfType<NPCDialog>() : nullptr;
  if (!box) {
    log::Warn("[CommandDispose] [NPCSayCommandDispose]: not find NPCDialog");
    return;
  }
  complete_ = false;
  click_ = box->onClickEvent.Subscribe([this] {
    click_.Disconnect();
    complete_ = true;
  });
  // auto_ is turned round into manual, and -1 makes Say use the box's worldSpeed.
  box->Say(say->dialog.value_or(""), say->timeLimit, !say->auto_, say->autoClickDelay, -1, true);
}

}  // namespace hw
