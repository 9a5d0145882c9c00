#pragma once
// Stands in for the run statistics until they are built: it counts the kicks, the combo, the
// good supports and the walked distance that the characters and the road entities report, so
// a run and its tests can read them.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hw {

class GameDataMgr : public Component {
 public:
  // New distance.
  Event<float> onChangeDistanceEvent;
  // New combo.
  Event<int> onChangeComboEvent;

  void AddKickCount() { ++kickCount_; }
  // Adds walked distance; returns the run's total.
  float AddDistnce(float value);

  // Returns the new combo; the best combo follows it.
  int AddCombo(int amount);
  void ResetCombo();
  void AddPerfectSupportCount() { ++perfectSupportCount_; }

  int kickCount() const { return kickCount_; }
  int combo() const { return combo_; }
  int maxCombo() const { return maxCombo_; }
  int perfectSupportCount() const { return perfectSupportCount_; }
  float distance() const { return distance_; }

 private:
  int kickCount_ = 0;
  float distance_ = 0;
  int combo_ = 0;
  int maxCombo_ = 0;
  int perfectSupportCount_ = 0;
};

}  // namespace hw
