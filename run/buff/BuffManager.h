#pragma once
// The one owner of the child's live buffs, a component of "SystemScene" so that they last
// the run across its level scenes. Buffs come by id from the settings' buff table; the
// manager stores, sums and expires them (each frame, on the game clock) and tells
// listeners through seven events. What an effect does is up to the component reading it.
// Events are raised after the list has changed, so a listener may call back in.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/BindsAs.h"
#include "run/buff/IChildBuffSource.h"
#include "run/event/IPlaneBuffSource.h"
#include "run/tables/BuffConfig.h"

namespace hw {

class GameSetting;

struct Buff {
  std::string id;
  BuffEffectType buffEffectType = BuffEffectType::None;
  float effect = 0;
  // The row's duration stretched by the caller's extra-duration factor.
  float duration = 0;
  float createdTime = 0;
  const BuffConfig* buffConfig = nullptr;
};

class BuffManager : public Component,
                    public BindsAs<BuffManager, IChildBuffSource, IPlaneBuffSource>,
                    public IChildBuffSource,
                    public IPlaneBuffSource {
 public:
  // A buff lasting longer than this counts as permanent.
  static constexpr float kForeverDuration = 3600;

  Event<BuffEffectType> onAddBuff;
  Event<BuffEffectType> onAddNewBuff;
  Event<BuffEffectType> onRefreshBuff;
  Event<BuffEffectType> onCleanUpBuff;
  Event<BuffEffectType> onBuffEffectReactive;
  Event<BuffEffectType> onAddBuffShowDispose;
  Event<BuffEffectType> onRemoveBuffShowDispose;

  // Takes the settings' buff table here, so buffs added in any first start are kept.
  void InitDP(Container& container) override;
  // The table the manager reads; the rows must outlive it (tests pass their own).
  void SetBuffConfigs(const std::vector<BuffConfig>* configs) { buffConfigs_ = configs; }

  void addBuff(const std::string& buffId, float extraDurationFactor);
  void removeBuff(const std::string& buffId);
  void removeBuff(BuffEffectType type);
  bool hasBuff(BuffEffectType type) const;
  bool hasBuff(const std::string& buffId) const;
  float getSumEffectByProperty(BuffEffectType type) const;
  float getForeverSumEffectByProperty(BuffEffectType type) const;
  // The stretched duration of the newest live buff of the type; 0 when none.
  float getBuffDuration(BuffEffectType type) const;
  std::vector<const BuffConfig*> getBuffConfigFromBuffListByType(BuffEffectType type) const;
  bool isBuffListHasBuffShowDispose(BuffEffectType type) const;
  void checkAndAddBuffEffect(BuffEffectType type) override;
  // Re-raises the visuals of the live buffs for a new level scene.
  void ReactiveBuffEffect();
  // Removes the cart sprint buffs that end with a level.
  void PassLevelDestoryBuff();
  void removeTimeOutBuff();

  const std::vector<Buff>& buffList() const { return buffList_; }

  // IChildBuffSource, IPlaneBuffSource
  bool HasBuff(BuffEffectType type) const override { return hasBuff(type); }
  float GetBuffEffectSum(BuffEffectType type) const override { return getSumEffectByProperty(type); }
  void AddBuff(const std::string& buffId, float extraDuration) override { addBuff(buffId, extraDuration); }
  void RemoveBuff(const std::string& buffId) override { removeBuff(buffId); }

 protected:
  void Update() override;

 private:
  const BuffConfig* FindConfig(const std::string& buffId) const;
  bool HasLiveType(BuffEffectType type) const;
  float Now() const;

  const std::vector<BuffConfig>* buffConfigs_ = nullptr;
  std::vector<Buff> buffList_;
};

}  // namespace hw
