#pragma once
// Handle of one registered timer. It stays valid after the manager has dropped the timer
// and keeps answering its queries.
namespace hw {

class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual float Duration() const = 0;
  virtual bool IsLooped() const = 0;
  virtual void SetIsLooped(bool looped) = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool UsesRealTime() const = 0;
  virtual bool IsPaused() const = 0;
  virtual bool IsCancelled() const = 0;
  // Completed, cancelled, or its owner has been destroyed.
  virtual bool IsDone() const = 0;
  virtual void Cancel() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual float GetTimeElapsed() const = 0;
  virtual float GetTimeRemaining() const = 0;
  virtual float GetRatioComplete() const = 0;
  virtual float GetRatioRemaining() const = 0;
};

}  // namespace hw
