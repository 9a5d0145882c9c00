/*
 * Holds one timer's settings and progress behind ITimer: its manager calls Update, while code
 * holding a pointer to it can cancel, pause or query it. Being paused or cancelled has no flag of
 * its own; each is read from whether the matching optional holds an elapsed time, so a stored 0
 * seconds still counts as set.
 */
#pragma once
// One registration of the timer manager; see ITimer for the queries.
#include <memory>
#include <optional>

#include "foundation/timer/ITimerClock.h"
#include "foundation/timer/ITimerMgr.h"

namespace hw {

class Timer : public ITimer {
 public:
  Timer(std::shared_ptr<const ITimerClock> clock, float duration, TimerCompleteCallback onComplete,
        TimerUpdateCallback onUpdate, bool isLooped, bool useRealTime, Handle<Component> autoDestroyOwner);

  float Duration() const override { return _duration; }
  bool IsLooped() const override { return _isLooped; }
  void SetIsLooped(bool looped) override { _isLooped = looped; }
  bool IsCompleted() const override { return _isCompleted; }
  bool UsesRealTime() const override { return _usesRealTime; }
  bool IsPaused() const override { return _timeElapsedBeforePause.has_value(); }
  bool IsCancelled() const override { return _timeElapsedBeforeCancel.has_value(); }
  bool IsDone() const override;
  void Cancel() override;
  void Pause() override;
  void Resume() override;
  float GetTimeElapsed() const override;
  float GetTimeRemaining() const override;
  float GetRatioComplete() const override;
  float GetRatioRemaining() const override;

  // One step, run by the manager's tick. Call-backs may throw; the manager guards it.
  void Update();

 private:
  double Now() const;
  bool OwnerDestroyed() const;

  std::shared_ptr<const ITimerClock> _clock;
  float _duration;
  bool _isLooped;
  bool _isCompleted = false;
  bool _usesRealTime;
  TimerCompleteCallback _onComplete;
  TimerUpdateCallback _onUpdate;
  // Clock readings are doubles: around 100000 seconds a float can only step by about 0.008, half a
  // frame at 60 Hz.
  double _startTime;
  double _lastUpdateTime;
  std::optional<float> _timeElapsedBeforeCancel;
  std::optional<float> _timeElapsedBeforePause;
  Handle<Component> _autoDestroyOwner;
  // Kept apart from the handle, so having been given an owner and still finding it stay two
  // separate facts.
  bool _hasAutoDestroyOwner;
};

}  // namespace hw
