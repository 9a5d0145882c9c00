#pragma once
// Frame time. The scaled clock drives game timing; time scale 0 pauses it.
#include <cstdint>

namespace hw {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled game clock in seconds.
  double time() const { return time_; }
  // Real clock since start, not affected by the time scale.
  double realtimeSinceStartup() const { return realTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  std::int64_t frameCount() const { return frameCount_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  bool inFixedStep() const { return inFixedStep_; }

  // Called by the engine at the start of each frame.
  void BeginFrame(float unscaledDt) {
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    time_ += deltaTime_;
    realTime_ += unscaledDt;
    ++frameCount_;
  }
  void SetInFixedStep(bool v) { inFixedStep_ = v; }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  float timeScale_ = 1;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace hw
