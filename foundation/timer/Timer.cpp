#include "foundation/timer/Timer.h"

#include <utility>

namespace hw {

Timer::Timer(std::shared_ptr<const ITimerClock> clock, float duration, TimerCompleteCallback onComplete,
             TimerUpdateCallback onUpdate, bool isLooped, bool useRealTime, Handle<Component> autoDestroyOwner)
    : _clock(std::move(clock)),
      _duration(duration),
      _isLooped(isLooped),
      _usesRealTime(useRealTime),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _autoDestroyOwner(std::move(autoDestroyOwner)) {
  // An owner already dead at registration does not bind the timer.
  _hasAutoDestroyOwner = static_cast<bool>(_autoDestroyOwner);
  if (!_hasAutoDestroyOwner) _autoDestroyOwner.Reset();
  _startTime = Now();
  _lastUpdateTime = _startTime;
}

double Timer::Now() const { return _usesRealTime ? _clock->RealTime() : _clock->GameTime(); }

bool Timer::OwnerDestroyed() const { return _hasAutoDestroyOwner && !_autoDestroyOwner; }

bool Timer::IsDone() const { return _isCompleted || IsCancelled() || OwnerDestroyed(); }

void Timer::Cancel() {
  if (IsDone()) return;
  _timeElapsedBeforeCancel = GetTimeElapsed();
  _timeElapsedBeforePause.reset();
}

void Timer::Pause() {
  if (IsPaused() || IsDone()) return;
  _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
  if (!IsPaused() || IsDone()) return;
  _timeElapsedBeforePause.reset();
}

float Timer::GetTimeElapsed() const {
  double now = Now();
  if (_isCompleted || now >= _startTime + _duration) return _duration;
  if (_timeElapsedBeforeCancel) return *_timeElapsedBeforeCancel;
  if (_timeElapsedBeforePause) return *_timeElapsedBeforePause;
  return static_cast<float>(now - _startTime);
}

float Timer::GetTimeRemaining() const { return _duration - GetTimeElapsed(); }

// A zero-length timer counts as complete rather than dividing 0 by 0.
float Timer::GetRatioComplete() const { return _duration > 0 ? GetTimeElapsed() / _duration : 1.0f; }

float Timer::GetRatioRemaining() const { return _duration > 0 ? (_duration - GetTimeElapsed()) / _duration : 0.0f; }

void Timer::Update() {
  if (IsDone()) return;
  double now = Now();
  if (IsPaused()) {
    _startTime += now - _lastUpdateTime;
    _lastUpdateTime = now;
    return;
  }
  _lastUpdateTime = now;
  if (_onUpdate) _onUpdate(GetTimeElapsed());
  // The update call-back may have cancelled the timer or killed its owner.
  if (IsDone()) return;
  now = Now();
  if (now >= _startTime + _duration) {
    if (_onComplete) _onComplete();
    if (_isLooped) {
      // The next period counts from this tick, not from the scheduled fire time.
      _startTime = Now();
    } else {
      _isCompleted = true;
    }
  }
}

}  // namespace hw
