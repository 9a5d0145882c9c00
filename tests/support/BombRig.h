#pragma once
// The run's bombs as "SystemScene" holds them: a bomb manager and a buff manager whose table is
// a setting's buff rows, for the bomb manager's own tests and the child's alike.
#include "engine/core/GameObject.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/tables/GameSetting.h"

namespace hw::test {

// One row of the buff table.
inline BuffConfig Buff(const char* id, float duration, float effect, BuffEffectType type) {
  BuffConfig b;
  b.buffId = id;
  b.duration = duration;
  b.effect = effect;
  b.buffEffectType = type;
  return b;
}

struct BombRig {
  BoomManager* boom = nullptr;
  BuffManager* buffs = nullptr;
};

// Both managers on `system`; the buffs read `setting`'s table, so a row pushed later counts.
inline BombRig AddBombRig(GameObject& system, GameSetting& setting) {
  BombRig rig;
  rig.boom = system.AddComponent<BoomManager>();
  rig.buffs = system.AddComponent<BuffManager>();
  rig.buffs->SetBuffConfigs(&setting.buffConfigs);
  return rig;
}

}  // namespace hw::test
