#pragma once
// A timeline of tweens, intervals and callbacks. Steps are placed at times; playing moves a
// playhead over them, so time left over when a step ends carries straight into the next one.
// A step played backwards (a yoyo's way back) is rebuilt silently: its own callbacks run
// forwards only, while the sequence's callbacks run whichever way they are crossed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace hw {

class Sequence : public Tween {
 public:
  // After every step placed so far.
  Sequence& Append(std::shared_ptr<Tween> tween);
  // At the start of the step appended or joined last.
  Sequence& Join(std::shared_ptr<Tween> tween);
  Sequence& Insert(float at, std::shared_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  std::size_t StepCount() const { return items_.size(); }

 protected:
  double LoopDuration() const override { return duration_; }
  void Render(double from, double to, bool inclusive, bool silent) override;
  void OnRestartPass() override;

 private:
  struct Item {
    double at = 0;
    double length = 0;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
  };
  bool CanChange(const char* method) const;
  void Place(Item item);

  std::vector<Item> items_;  // by start time, then by insertion
  double duration_ = 0;
  double lastStart_ = 0;
};

}  // namespace hw
