#pragma once
// The spoken verdict on the player's supports: the start caches the run's perfect-support
// count, the end picks its line by that cached count and waits for the speech box's click.
#include "engine/core/Event.h"
#include "tutorial/commands/guide/CommandDisposeBase.h"

namespace hw {

class GameDataMgr;

class StartRatingBrunmoorCommandDispose : public CommandDisposeBase<CommandType::StartRatingBrunmoor> {
 public:
  static constexpr const char* kPerfectSupportCountKey = "RatingBrunmoorCommand_PerfectSupportCount";

  // The cached count, or the run's current one when nothing is cached.
  static int Rating(const GameDataMgr* dataMgr);

  void Excute(const ICommand& command) override;
};

class EndRatingBrunmoorCommandDispose : public CommandDisposeBase<CommandType::EndRatingBrunmoor> {
 public:
  void Excute(const ICommand& command) override;

 private:
  ScopedConnection clicked_;
};

}  // namespace hw
