#pragma once
// Base of every tween and sequence: delay, loops, yoyo, callbacks, kill or complete, and the
// target it is bound to. Time moves a playhead through one loop; subclasses turn playhead
// moves into values (Tweener) or into the steps of a timeline (Sequence).
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace hw {

class Sequence;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  // loops = -1 repeats for ever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: real time, so it runs on while the game clock is paused.
  Tween& SetUpdate(bool unscaledTime);
  // Bound to a scene object or component: when it is destroyed the tween dies with it,
  // without its completion callback.
  template <class T>
  Tween& SetTarget(const Handle<T>& target) {
    targetId_ = target.Get();
    targetAlive_ = [target] { return target.Get() != nullptr; };
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  // After completing, being killed or dying with the target (not for steps of a sequence).
  Tween& OnKill(std::function<void()> fn);

  // Stops where it stands.
  void Kill(bool complete = false);
  // Jumps to the end: callbacks not yet reached run once, then the completion callback.
  void Complete();
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  // Not yet completed nor killed.
  bool IsActive() const { return state_ == State::Running; }
  bool IsComplete() const { return state_ == State::Completed; }
  bool IsPlaying() const { return IsActive() && !paused_; }
  bool IsNested() const { return parent_ != nullptr; }
  int CompletedLoops() const { return loopsDone_; }
  Ease ease() const { return ease_; }
  bool unscaled() const { return unscaled_; }
  const void* target() const { return targetId_; }
  bool TargetAlive() const { return !targetAlive_ || targetAlive_(); }
  // Delay plus every loop; an endless tween counts one loop.
  double FullDuration() const;

  // Moves time on by dt seconds. The manager calls it for free tweens, sequences for steps.
  void Advance(double dt);

 protected:
  // Length of one loop.
  virtual double LoopDuration() const = 0;
  // Once in the tween's life, when its delay has passed: start values are read here.
  virtual void OnStart() {}
  // The playhead moved from `from` to `to` within one loop (to < from on a yoyo's way back).
  // inclusive: something placed exactly at `from` is reached too (the start of a pass).
  virtual void Render(double from, double to, bool inclusive, bool silent) = 0;
  // A new Restart pass begins, or an enclosing sequence rewinds: back to the state at 0.
  virtual void OnRestartPass() {}
  bool silent() const { return silent_; }

 private:
  friend class Sequence;
  enum class State { Running, Completed, Killed };

  bool BackwardPass() const { return loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1; }
  bool PassStartInclusive() const { return loopType_ == LoopType::Restart || loopsDone_ == 0; }
  int TotalLoops() const { return loops_ < 0 ? -1 : (loops_ == 0 ? 1 : loops_); }
  void EnsureStarted();
  void CompleteNow();
  void Finish();
  void Killed();
  // Steps of a sequence are moved to a position rather than by a delta.
  void GotoPosition(double position, bool silent);
  void ResetToStart();

  Ease ease_ = kDefaultEase;
  float delay_ = 0;
  double delayLeft_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool paused_ = false;
  State state_ = State::Running;
  bool captured_ = false;  // OnStart ran
  bool delayDone_ = false;
  bool passRendered_ = false;  // the current pass has rendered its start
  bool advancing_ = false;
  bool completeRequested_ = false;
  bool silent_ = false;
  int loopsDone_ = 0;
  double local_ = 0;     // time into the current pass
  double position_ = 0;  // time advanced in all, delay included (steps of a sequence)
  const void* targetId_ = nullptr;
  std::function<bool()> targetAlive_;
  std::function<void()> onComplete_, onUpdate_, onKill_;
  Sequence* parent_ = nullptr;
};

}  // namespace hw
