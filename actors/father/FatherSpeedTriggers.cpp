/*
 * Keeps one entry per trigger in order of entry, with the change it really made, which the floor
 * at zero can make smaller than its value.
 */
#include "actors/father/FatherSpeedTriggers.h"

#include <algorithm>

namespace hw {

float FatherSpeedTriggers::Apply(Entry& e, float speed) {
  float next = std::max(0.0f, speed + e.value);
  // At speed 2 a value of -5 gives 0 and records -2, so leaving gives back 2 and not 5.
  e.added = next - speed;
  return next;
}

float FatherSpeedTriggers::Enter(const void* trigger, float value, float speed) {
  for (auto& e : entries_)
    if (e.trigger == trigger) return speed;
  entries_.push_back({trigger, value, 0});
  return Apply(entries_.back(), speed);
}

float FatherSpeedTriggers::Exit(const void* trigger, float speed) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [trigger](const Entry& e) { return e.trigger == trigger; });
  if (it == entries_.end()) return speed;
  float next = std::max(0.0f, speed - it->added);
  entries_.erase(it);
  return next;
}

float FatherSpeedTriggers::Reapply(float base) {
  float speed = base;
  for (auto& e : entries_) speed = Apply(e, speed);
  return speed;
}

void FatherSpeedTriggers::Forget() {
  for (auto& e : entries_) e.added = 0;
}

}  // namespace hw
