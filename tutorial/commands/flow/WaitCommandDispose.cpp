/*
 * Waiting handlers clear complete_, drop what an earlier run left, then subscribe to an event or
 * start a timer whose callback sets complete_ again. The pause and continue handlers only call the
 * world and stay complete. When its target is missing, an event handler logs and stays incomplete,
 * whereas a negative interval completes at once.
 */
#include "tutorial/commands/flow/WaitCommandDispose.h"

#include "actors/child/ChildGameControl.h"
#include "foundation/timer/TimerUtil.h"
#include "run/trigger/EntityEnterTrigger.h"
#include "run/world/GameWorld.h"

namespace hw {

WaitChildMoveToTargetCommandDispose::WaitChildMoveToTargetCommandDispose(Engine& engine) : engine_(engine) {}

void WaitChildMoveToTargetCommandDispose::Run(const WaitChildMoveToTargetCommand& command) {
  complete_ = false;
  triggered_.Disconnect();
  const std::string name = TextOf(command.triggerName);
  GameObject* object = name.empty() ? nullptr : engine_.Find(name);
  EntityEnterTrigger* trigger = object ? object->GetComponent<EntityEnterTrigger>() : nullptr;
  if (!trigger) {
    log::Warn("[WaitChildMoveToTargetCommandDispose]: not find trigger(", name, ")");
    return;
  }
  // A trigger that fired before this command is caught by its state, since a subscription made now
  // would hear only later events.
  if (trigger->triggerState) {
    complete_ = true;
    return;
  }
  triggered_ = trigger->onTriggerEvent.Subscribe([this] {
    triggered_.Disconnect();
    complete_ = true;
  });
}

WaitChildFoceMoveChangeCommandDispose::WaitChildFoceMoveChangeCommandDispose(Handle<ChildGameControl> child)
    : child_(std::move(child)) {}

void WaitChildFoceMoveChangeCommandDispose::Run(const WaitChildFoceMoveChangeCommand& command) {
  // Kept in a member because the callback runs after Run has returned, when the command reference
  // can no longer be relied on.
  targetDirect_ = command.targetDirect;
  complete_ = false;
  changed_.Disconnect();
  ChildGameControl* child = child_.Get();
  if (!child) {
    log::Warn("[CommandDispose] [WaitChildFoceMoveChange]: not find the child");
    return;
  }
  changed_ = child->onChangeFoceMoveEvent.Subscribe([this](DirectEnum direct) {
    // A move in another direction keeps the subscription, so the wait goes on.
    if (direct != targetDirect_) return;
    complete_ = true;
    changed_.Disconnect();
  });
}

WaitStartGameCommandDispose::WaitStartGameCommandDispose(Handle<GameWorld> world) : world_(std::move(world)) {}

void WaitStartGameCommandDispose::Run(const CommonCommand&) {
  complete_ = false;
  started_.Disconnect();
  GameWorld* world = world_.Get();
  if (!world) {
    log::Warn("[CommandDispose] [WaitStartGame]: not find the game world");
    return;
  }
  // Only a start that comes after this subscription counts; the event's number is not used.
  started_ = world->onStartGameEvent.Subscribe([this](int) {
    started_.Disconnect();
    complete_ = true;
  });
}

PauseGameCommandDispose::PauseGameCommandDispose(Handle<GameWorld> world) : world_(std::move(world)) {}

void PauseGameCommandDispose::Run(const CommonCommand&) {
  if (GameWorld* world = world_.Get()) world->PauseGame();
}

ContinueGameCommandDispose::ContinueGameCommandDispose(Handle<GameWorld> world) : world_(std::move(world)) {}

void ContinueGameCommandDispose::Run(const CommonCommand&) {
  if (GameWorld* world = world_.Get()) world->ContinueGame();
}

WaitIntervalCommandDispose::~WaitIntervalCommandDispose() {
  if (timer_) timer_->Cancel();
}

void WaitIntervalCommandDispose::Run(const WaitIntervalCommand& command) {
  complete_ = false;
  // Without the cancel, a 5 s wait replaced after 3 s by a new 5 s one would end the new one 2 s
  // later.
  if (timer_) timer_->Cancel();
  timer_.reset();
  if (command.interval < 0) {
    log::Warn("[CommandDispose] [WaitInterval]: interval not invaild(", command.interval, ")");
    complete_ = true;
    return;
  }
  timer_ = TimerUtil::Register(command.interval, [this] {
    timer_.reset();
    complete_ = true;
  });
}

}  // namespace hw
