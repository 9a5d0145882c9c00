/*
 * Moves a playhead through a delay and a number of passes, handing each move to the subclass
 * through Render. Advance is the normal path: it uses up the delay, captures the start values
 * once, then splits the time step at the pass borders. Complete jumps to the end through
 * CompleteNow, at once or after the step in progress, and both paths close in Finish. Steps that
 * have a parent are moved by GotoPosition instead. Callbacks may kill the tween, so state_ is
 * checked again after Render.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace hw {

Tween& Tween::SetEase(Ease e) {
  ease_ = e;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  if (!delayDone_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  onKill_ = std::move(fn);
  return *this;
}

double Tween::FullDuration() const {
  int loops = TotalLoops();
  return delay_ + LoopDuration() * (loops < 0 ? 1 : loops);
}

void Tween::EnsureStarted() {
  delayDone_ = true;
  delayLeft_ = 0;
  // captured_ survives ResetToStart, so a rewound tween replays from the start values it read the
  // first time.
  if (!captured_) {
    captured_ = true;
    OnStart();
  }
}

void Tween::Advance(double dt) {
  if (state_ != State::Running || advancing_) return;
  auto keep = shared_from_this();  // a callback may drop the last owner
  advancing_ = true;
  position_ += dt;
  if (!delayDone_) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) {
      advancing_ = false;
      return;
    }
    // The overshoot of the delay goes to the first pass: with 0.5 s left and a step of 0.7 s,
    // delayLeft_ is -0.2 and dt becomes 0.2.
    dt = -delayLeft_;
    EnsureStarted();
  }
  const double d = LoopDuration();
  const int total = TotalLoops();
  bool finished = false;
  while (state_ == State::Running && !completeRequested_) {
    double room = d - local_;
    bool reachesEnd = dt >= room;
    bool backward = BackwardPass();
    double from = backward ? d - local_ : local_;
    if (reachesEnd) {
      dt -= room;
      local_ = d;  // exact, so steps placed at the end are reached
    } else {
      local_ += dt;
      dt = 0;
    }
    double to = backward ? d - local_ : local_;
    bool inclusive = !passRendered_ && PassStartInclusive();
    passRendered_ = true;
    Render(from, to, inclusive, silent_);
    if (!reachesEnd || state_ != State::Running) break;
    ++loopsDone_;
    if (total >= 0 && loopsDone_ >= total) {
      finished = true;
      break;
    }
    local_ = 0;
    passRendered_ = false;
    if (loopType_ == LoopType::Restart) OnRestartPass();
    if (d <= 0 && total < 0) break;  // a zero-length endless loop: one pass a frame
    // A step that lands exactly on a pass end leaves the new pass to the next call. Zero-length
    // passes carry on here, so a finite loop count is used up within one call.
    if (dt <= 0 && d > 0) break;
  }
  advancing_ = false;
  if (state_ != State::Running) return;
  if (onUpdate_ && !silent_) onUpdate_();
  if (completeRequested_) {
    completeRequested_ = false;
    CompleteNow();
  } else if (finished) {
    Finish();
  }
}

void Tween::Kill(bool complete) {
  if (complete) {
    Complete();
    return;
  }
  if (state_ != State::Running) return;
  if (parent_) {
    log::Warn("[Tween].Kill: a step of a sequence dies with its sequence");
    return;
  }
  Killed();
}

void Tween::Complete() {
  if (state_ != State::Running) return;
  if (parent_) {
    log::Warn("[Tween].Complete: a step of a sequence completes with its sequence");
    return;
  }
  if (advancing_) {
    completeRequested_ = true;  // after the step in progress, so callbacks keep their order
    return;
  }
  CompleteNow();
}

void Tween::CompleteNow() {
  auto keep = shared_from_this();
  // Completing during the delay must still capture the start values before anything is rendered.
  EnsureStarted();
  const double d = LoopDuration();
  bool backward = BackwardPass();
  double from = backward ? d - local_ : local_;
  double to = backward ? 0 : d;
  bool inclusive = !passRendered_ && PassStartInclusive();
  passRendered_ = true;
  advancing_ = true;
  Render(from, to, inclusive, silent_);
  advancing_ = false;
  if (state_ != State::Running) return;
  local_ = d;
  ++loopsDone_;
  int total = TotalLoops();
  // An endless tween has a total of -1, so it skips this and stops at the end of its current pass.
  if (total > loopsDone_) {
    // Later loops only decide where it ends; their callbacks are not repeated.
    loopsDone_ = total;
    // A yoyo of 2 loops ends back at 0, one of 3 loops ends at d.
    double end = (loopType_ == LoopType::Yoyo && (total - 1) % 2 == 1) ? 0 : d;
    if (end != to) Render(to, end, false, true);
  }
  if (onUpdate_ && !silent_) onUpdate_();
  Finish();
}

void Tween::Finish() {
  state_ = State::Completed;
  if (!silent_ && onComplete_) onComplete_();
  if (!parent_ && onKill_) onKill_();
}

void Tween::Killed() {
  state_ = State::Killed;
  if (onKill_) onKill_();
}

void Tween::GotoPosition(double position, bool silent) {
  bool wasSilent = silent_;
  // Going back means rewinding and replaying: from 2.0 to 0.5, the reset sets position_ to 0 and
  // Advance then receives the full 0.5. It also sets a completed step running again.
  if (position < position_) {
    ResetToStart();
    silent = true;  // played back: the state is rebuilt, callbacks are not run backwards
  }
  silent_ = silent;
  Advance(position - position_);
  silent_ = wasSilent;
}

void Tween::ResetToStart() {
  state_ = State::Running;
  delayDone_ = false;
  delayLeft_ = delay_;
  loopsDone_ = 0;
  local_ = 0;
  position_ = 0;
  passRendered_ = false;
  completeRequested_ = false;
  if (captured_) OnRestartPass();
}

}  // namespace hw
