/*
 * Stores the given set, then lets the derived class change it in place; null skips that.
 */
#include "run/difficulty/GameDiffcultySettingProxy.h"

namespace hw {

void GameDiffcultySettingProxy::Init(std::shared_ptr<GameDiffcultySetting> set) {
  _instance = std::move(set);
  if (_instance) InitProxy(*_instance);
}

}  // namespace hw
