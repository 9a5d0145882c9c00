#pragma once
// The handlers that drive the tutorial's speech box: slide it in and out, say a line, size
// it and change the speaker's picture. The slides and the picture change wait on game time.
#include "engine/core/Event.h"
#include "tutorial/commands/guide/CommandDisposeBase.h"
#include "tutorial/commands/guide/TimedCompletion.h"

namespace hw {

class ShowNPCDialogCommandDispose : public CommandDisposeBase<CommandType::ShowNPCDialog> {
 public:
  bool complete() const override { return wait_.done(); }
  void Excute(const ICommand& command) override;

 private:
  TimedCompletion wait_;
};

// Completes at the box's click; with skip the line is said and the list goes on at once.
class NPCSayCommandDispose : public CommandDisposeBase<CommandType::NPCDialog> {
 public:
  void Excute(const ICommand& command) override;

 private:
  ScopedConnection clicked_;
};

class HideNPCDialogCommandDispose : public CommandDisposeBase<CommandType::HideNPCDialog> {
 public:
  static constexpr float kHideSeconds = 0.2f;
  bool complete() const override { return wait_.done(); }
  void Excute(const ICommand& command) override;

 private:
  TimedCompletion wait_;
};

class SetNPCDialogSizeDeltaCommandDispose : public CommandDisposeBase<CommandType::SetNPCDialogSizeDelta> {
 public:
  void Excute(const ICommand& command) override;
};

class SwitchNPCAvatarCommandDispose : public CommandDisposeBase<CommandType::SwitchNPCAvatar> {
 public:
  bool complete() const override { return wait_.done(); }
  void Excute(const ICommand& command) override;

 private:
  TimedCompletion wait_;
};

}  // namespace hw
