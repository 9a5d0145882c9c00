/*
 * Turns energy grants into bombs and spends them, raising events with the new numbers after the
 * change. Buffs are read at the moment a bomb is used: one kind may spare it, another pays energy
 * back through addEnergy.
 */
#include "run/bomb/BoomManager.h"

#include <cmath>

#include "engine/di/Container.h"
#include "run/buff/BuffManager.h"
#include "run/buff/IChildBuffSource.h"
#include "run/tables/BuffEffectType.h"

namespace hw {

void BoomManager::InitDP(Container& container) {
  SetBuffSource(container.TryResolve<IChildBuffSource>());
  SetBuffManager(HandleOf(container.TryResolve<BuffManager>()));
}

// A source set directly wins over the buff manager.
IChildBuffSource* BoomManager::Buffs() const {
  if (buffs_) return buffs_.get();
  return buffMgr_.Get();
}

void BoomManager::addEnergy(float energy) {
  receivedEnergy_ += energy;
  if (boomNum_ >= kMaxBoom) return;
  if (!std::isfinite(energy)) return;
  boomEnergy_ += energy;
  if (boomEnergy_ >= kEnergyPerBoom) {
    // From 0 bombs and 60 energy, a grant of 150 makes 210: two bombs and 10 left over. From 1
    // bomb the same grant reaches the cap and leaves 0.
    boomNum_ += static_cast<int>(std::floor(boomEnergy_ / kEnergyPerBoom));
    boomEnergy_ = std::fmod(boomEnergy_, kEnergyPerBoom);
    // Energy beyond the third bomb is lost.
    if (boomNum_ > kMaxBoom - 1) {
      boomNum_ = kMaxBoom;
      boomEnergy_ = 0;
    }
    OnBoomNumAdd.Raise(boomNum_);
  }
  // A negative grant never leaves the bar below empty.
  if (boomEnergy_ < 0) boomEnergy_ = 0;
  OnBoomEnergyAdd.Raise(boomEnergy_);
}

void BoomManager::useBoom() {
  if (canUseBoom() && UseSkillHandle) UseSkillHandle();
}

void BoomManager::usedBoom() {
  if (boomNum_ <= 0) return;
  bool keep = false;
  IChildBuffSource* buffs = Buffs();
  if (buffs && buffs->HasBuff(BuffEffectType::BoomNoConsume)) {
    int r = random_.Range(0, 100);
    // An effect sum of 0.3 keeps the bomb on a roll of 20 and spends it on a roll of 45.
    keep = static_cast<float>(r) / 100 <= buffs->GetBuffEffectSum(BuffEffectType::BoomNoConsume);
  }
  if (!keep) --boomNum_;
  OnBoomUse.Raise(boomNum_);
  // Comes after the decrement because addEnergy adds nothing to the bar at the cap: with one of
  // three bombs spent, a sum of 0.5 leaves two bombs and 50 energy.
  if (buffs && buffs->HasBuff(BuffEffectType::BoomReturnEnergy))
    addEnergy(buffs->GetBuffEffectSum(BuffEffectType::BoomReturnEnergy) * kEnergyPerBoom);
}

}  // namespace hw
