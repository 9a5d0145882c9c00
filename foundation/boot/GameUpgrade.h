#pragma once
// The save-version reset, done once per process when the project context is built: a save
// of another version is emptied and stamped with the current one. Nobody reads its state.
#include <memory>

namespace hw {

class PreferenceStore;

class GameUpgrade {
 public:
  static constexpr const char* kVersionKey = "GameVersion";
  static constexpr int kCurrentVersion = 1;

  // Performs the reset on the store.
  explicit GameUpgrade(PreferenceStore& store);

  // True when this run emptied the store.
  bool wiped() const { return wiped_; }

 private:
  bool wiped_ = false;
};

}  // namespace hw
