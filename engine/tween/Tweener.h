/*
 * Turns the playhead positions delivered by Tween into values. Render and OnRestartPass both go
 * through Apply, which eases the elapsed fraction of the duration, interpolates between start and
 * end and calls the setter. Only the new playhead position counts, so a long step costs one setter
 * call per pass it touches. V needs a matching Lerp overload, here float, Vec3 or Color.
 */
#pragma once
// A tween of one value through a getter and a setter: the start is read when the tween
// starts (after its delay), unless SetFrom fixed it.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace hw {

template <class V>
class Tweener : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;

  Tweener(Getter getter, Setter setter, V end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration < 0 ? 0 : duration) {}

  Tweener& SetFrom(V start) {
    start_ = start;
    hasFrom_ = true;
    return *this;
  }
  const V& startValue() const { return start_; }
  const V& endValue() const { return end_; }

 protected:
  double LoopDuration() const override { return duration_; }
  void OnStart() override {
    // With neither a getter nor SetFrom, the start stays at V{}.
    if (!hasFrom_ && getter_) start_ = getter_();
  }
  void Render(double, double to, bool, bool) override { Apply(to); }
  void OnRestartPass() override { Apply(0); }

 private:
  void Apply(double playhead) {
    if (!setter_ || !TargetAlive()) return;
    // Comparing first makes a zero duration give 1 instead of dividing 0 by 0.
    float p = playhead >= duration_ ? 1.0f : static_cast<float>(playhead / duration_);
    setter_(Lerp(start_, end_, Easing::Evaluate(ease(), p)));
  }
  static float Lerp(float a, float b, float k) { return a + (b - a) * k; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float k) { return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k)}; }
  static Color Lerp(Color a, Color b, float k) {
    return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
  }

  Getter getter_;
  Setter setter_;
  V start_{};
  V end_;
  float duration_;
  bool hasFrom_ = false;
};

}  // namespace hw
