#pragma once
// The support drill: drops the father backwards and forwards in turn until the player has
// made the asked number of perfect supports on each side. Each drop is judged 0.1 s after it
// ends (the child counts his support after the father reports it): a perfect support counts
// for its side, anything else gets the fail tip. A drop that falls unsupported ends too.
// The counters live in the process cache, so a drill resumed after a failed level keeps them.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/types/GameTypes.h"
#include "tutorial/commands/guide/CommandDisposeBase.h"

namespace hw {

class Component;
class FatherGameControl;
class ITimer;

class WaitPrefactBrunmoorCommandDispose : public CommandDisposeBase<CommandType::WaitPrefactBrunmoor> {
 public:
  static constexpr const char* kFrontSupportCountKey = "WaitPrefactBrunmoorCommand_FrontSupportCount";
  static constexpr const char* kBehindSupportCountKey = "WaitPrefactBrunmoorCommand_BehindSupportCount";
  static constexpr float kJudgeDelay = 0.1f;
  static constexpr float kFailTipSecondsPerChar = 0.025f;
  // How soon a drop the father could not begin is asked for again.
  static constexpr float kRetrySeconds = 0.5f;

  ~WaitPrefactBrunmoorCommandDispose() override;

  void Excute(const ICommand& command) override;
  DadEvent lastEvent() const { return lastEvent_; }

 private:
  bool FrontDone() const;
  bool BehindDone() const;
  void BeginDrop();
  void ScheduleDrop(float seconds);
  void Judge(DadEvent event, bool fell);
  void Stop();

  WaitPrefactBrunmoorCommand cmd_;
  DadEvent lastEvent_ = DadEvent::None;
  int lastSupportCount_ = 0;
  // The drop under way has not been judged yet.
  bool dropOpen_ = false;
  Handle<FatherGameControl> father_;
  ScopedConnection completed_;
  ScopedConnection fell_;
  std::shared_ptr<ITimer> judgeTimer_;
  std::shared_ptr<ITimer> dropTimer_;
};

}  // namespace hw
