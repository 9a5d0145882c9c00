#pragma once
// A wait on the level's routine host: runs an action and completes the seconds (game time)
// that the action returns later, at once when it returns none. The routine dies with the level; the
// owner's death stops it too, and it never touches its owner.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace hw {

class CommandLookup;
class LevelShareCoroutine;

class TimedCompletion {
 public:
  TimedCompletion() = default;
  TimedCompletion(const TimedCompletion&) = delete;
  TimedCompletion& operator=(const TimedCompletion&) = delete;
  ~TimedCompletion();

  // False, with the caller's warning to give, when the level has no routine host (the wait
  // is then done at once).
  bool Start(const CommandLookup& lookup, const std::function<float()>& action);
  void Stop();
  bool done() const { return *done_; }

 private:
  std::shared_ptr<bool> done_ = std::make_shared<bool>(true);
  Handle<LevelShareCoroutine> host_;
  RoutineHandle routine_;
};

}  // namespace hw
