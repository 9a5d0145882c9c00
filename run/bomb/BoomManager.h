#pragma once
// The run's bombs: up to three held, and the energy towards the next (100 a bomb). Lives on
// "SystemScene", so the count lasts the whole run. The child sets UseSkillHandle to his bomb
// action and calls usedBoom when a bomb goes off; the HUD gauge taps through useBoom.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

namespace hw {

class BuffManager;
class IChildBuffSource;

class BoomManager : public Component {
 public:
  static constexpr int kMaxBoom = 3;
  static constexpr float kEnergyPerBoom = 100;

  // The child's bomb action; the HUD's bomb button calls it through useBoom.
  std::function<void()> UseSkillHandle;

  Event<float> OnBoomEnergyAdd;
  Event<int> OnBoomNumAdd;
  Event<int> OnBoomUse;

  void InitDP(Container& container) override;
  // The buffs that may spare a bomb or return energy; none: every use consumes.
  void SetBuffSource(std::shared_ptr<IChildBuffSource> buffs) { buffs_ = std::move(buffs); }
  void SetBuffManager(Handle<BuffManager> mgr) { buffMgr_ = std::move(mgr); }
  void SeedRandom(std::uint64_t seed) { random_.Seed(seed); }

  void addEnergy(float energy);
  bool canUseBoom() const { return boomNum_ > 0; }
  // The gauge's tap: the child's bomb action when a bomb is held and the action is set.
  void useBoom();
  // A bomb went off.
  void usedBoom();

  int boomNum() const { return boomNum_; }
  float boomEnergy() const { return boomEnergy_; }
  // Everything passed to addEnergy since the component was made, capped or not.
  float receivedEnergy() const { return receivedEnergy_; }

 private:
  int boomNum_ = 0;
  float boomEnergy_ = 0;
  float receivedEnergy_ = 0;
  std::shared_ptr<IChildBuffSource> buffs_;
  Handle<BuffManager> buffMgr_;
  IChildBuffSource* Buffs() const;
  Random random_{0x626f6f6d};
};

}  // namespace hw
