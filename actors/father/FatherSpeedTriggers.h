#pragma once
// The speed triggers the father stands in and what each one added to his speed. Leaving a
// trigger takes off only what it added since the last reset, and a reset re-applies the
// triggers he is still inside, so no stale offset survives and he never walks backwards.
#include <vector>

namespace hw {

class FatherSpeedTriggers {
 public:
  // The speed after entering; the same trigger twice counts once.
  float Enter(const void* trigger, float value, float speed);
  // The speed after leaving; a trigger never entered changes nothing.
  float Exit(const void* trigger, float speed);
  // The speed after a reset to base with every trigger still inside applied again.
  float Reapply(float base);
  // His speed was set to 0: nothing the triggers added is left to take off.
  void Forget();
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    const void* trigger;
    float value;
    float added;
  };
  static float Apply(Entry& e, float speed);
  std::vector<Entry> entries_;
};

}  // namespace hw
