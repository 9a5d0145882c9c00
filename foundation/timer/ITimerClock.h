#pragma once
// The two clocks a timer can run on, in seconds.
namespace hw {

class ITimerClock {
 public:
  virtual ~ITimerClock() = default;
  // Scaled game clock of the current frame; stands still at time scale 0.
  virtual double GameTime() const = 0;
  // Seconds since start; runs on while the game is paused.
  virtual double RealTime() const = 0;
};

}  // namespace hw
