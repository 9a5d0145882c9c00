#include "run/stats/GameDataMgr.h"

namespace hw {

float GameDataMgr::AddDistnce(float value) {
  distance_ += value;
  onChangeDistanceEvent.Raise(distance_);
  return distance_;
}

int GameDataMgr::AddCombo(int amount) {
  combo_ += amount;
  onChangeComboEvent.Raise(combo_);
  if (combo_ > maxCombo_) maxCombo_ = combo_;
  return combo_;
}

void GameDataMgr::ResetCombo() {
  combo_ = 0;
  onChangeComboEvent.Raise(0);
}

}  // namespace hw
