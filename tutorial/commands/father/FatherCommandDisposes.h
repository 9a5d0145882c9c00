#pragma once
// The handlers that drive the father for a tutorial: his events, animation, walk record and
// speed. All but WaitFatherEventComplete complete at once.
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/types/GameTypes.h"
#include "tutorial/commands/guide/CommandDisposeBase.h"

namespace hw {

// A father event by its member name: letter case ignored, or (exact) counted.
std::optional<DadEvent> ParseDadEvent(std::string_view text, bool ignoreCase);

class FatherEventCommandDispose : public CommandDisposeBase<CommandType::FatherEvent> {
 public:
  void Excute(const ICommand& command) override;
};

class ChangeFatherAnimationCommandDispose : public CommandDisposeBase<CommandType::ChangeFatherAnimation> {
 public:
  void Excute(const ICommand& command) override;
};

class WaitFatherEventCompleteCommandDispose : public CommandDisposeBase<CommandType::WaitFatherEventComplete> {
 public:
  void Excute(const ICommand& command) override;
  DadEvent targetEvent() const { return targetEvent_; }

 private:
  DadEvent targetEvent_ = DadEvent::None;
  ScopedConnection completed_;
};

class ForceRecordFatherMoveCommandDispose : public CommandDisposeBase<CommandType::ForceRecordFatherMove> {
 public:
  void Excute(const ICommand& command) override;
};

class ChangeFatherMoveDistanceCommandDispose : public CommandDisposeBase<CommandType::ChangeFatherMoveDistance> {
 public:
  void Excute(const ICommand& command) override;
};

class ResetFatherDropCountCommandDispose : public CommandDisposeBase<CommandType::ResetFatherDropCount> {
 public:
  void Excute(const ICommand& command) override;
};

// 0 stops him; any other value gives him back his base speed.
class ChangeFatherSpeedCommandDispose : public CommandDisposeBase<CommandType::ChangeFatherSpeed> {
 public:
  void Excute(const ICommand& command) override;
};

}  // namespace hw
