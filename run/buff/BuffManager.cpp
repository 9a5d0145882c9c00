/*
 * Keeps a flat list of live buffs, each holding values from its table row, a creation time and a
 * pointer back to the row. Adding, removing and expiring change the list first and raise events
 * afterwards. The queries scan that same list without looking at the clock, so a buff past its
 * time still counts until the next update removes it. InitDP or SetBuffConfigs must supply the
 * table before addBuff has an effect.
 */
#include "run/buff/BuffManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "run/tables/GameSetting.h"

namespace hw {

void BuffManager::InitDP(Container& container) {
  // A table already set, by SetBuffConfigs or an earlier InitDP, stays in use.
  if (buffConfigs_) return;
  if (auto setting = container.TryResolve<GameSetting>())
    buffConfigs_ = &setting->buffConfigs;
  else
    log::Warn("[BuffManager].[InitDP]: no game settings; no buff can be added");
}

float BuffManager::Now() const { return static_cast<float>(engine().time().time()); }

// The first row with the id wins. The pointer leads into the table's vector and is stored in live
// buffs, so that vector must not be resized or replaced while they live.
const BuffConfig* BuffManager::FindConfig(const std::string& buffId) const {
  if (!buffConfigs_) return nullptr;
  for (const auto& row : *buffConfigs_)
    if (row.buffId == buffId) return &row;
  return nullptr;
}

bool BuffManager::HasLiveType(BuffEffectType type) const {
  return std::any_of(buffList_.begin(), buffList_.end(), [type](const Buff& b) { return b.buffEffectType == type; });
}

void BuffManager::addBuff(const std::string& buffId, float extraDurationFactor) {
  const BuffConfig* row = FindConfig(buffId);
  if (!row) return;
  std::size_t replaced = 0;
  // A row that can't overlap has its earlier copy removed, which restarts the duration and makes
  // this a refresh in the events below. An overlapping row adds another entry, and its effect then
  // counts twice in the sums.
  if (!row->canOverlap) replaced = std::erase_if(buffList_, [&](const Buff& b) { return b.id == buffId; });
  Buff buff;
  buff.id = row->buffId;
  buff.buffEffectType = row->buffEffectType;
  buff.effect = row->effect;
  // A duration of 10 with a factor of 0.5 gives 15; a factor of 0 leaves the row's duration.
  buff.duration = row->duration + row->duration * extraDurationFactor;
  buff.createdTime = Now();
  buff.buffConfig = row;
  buffList_.push_back(buff);
  BuffEffectType type = row->buffEffectType;
  bool special = row->hasSpecialEffect;
  onAddBuff.Raise(type);
  if (replaced == 0) {
    onAddNewBuff.Raise(type);
    if (special) onAddBuffShowDispose.Raise(type);
  } else {
    onRefreshBuff.Raise(type);
  }
}

void BuffManager::removeBuff(const std::string& buffId) {
  std::erase_if(buffList_, [&](const Buff& b) { return b.id == buffId; });
  // The type comes from the row, so the events can follow even when no live buff had this id; an
  // id without a row raises nothing. If another buff of the type without a special effect is still
  // live, onRemoveBuffShowDispose is raised but onCleanUpBuff is not.
  const BuffConfig* row = FindConfig(buffId);
  if (!row) return;
  BuffEffectType type = row->buffEffectType;
  if (!isBuffListHasBuffShowDispose(type)) onRemoveBuffShowDispose.Raise(type);
  if (!HasLiveType(type)) onCleanUpBuff.Raise(type);
}

// Takes out the whole type at once, so no check for survivors is needed before the events.
void BuffManager::removeBuff(BuffEffectType type) {
  std::size_t removed = std::erase_if(buffList_, [type](const Buff& b) { return b.buffEffectType == type; });
  if (removed == 0) return;
  onCleanUpBuff.Raise(type);
  onRemoveBuffShowDispose.Raise(type);
}

bool BuffManager::hasBuff(BuffEffectType type) const { return HasLiveType(type); }

bool BuffManager::hasBuff(const std::string& buffId) const {
  return std::any_of(buffList_.begin(), buffList_.end(), [&](const Buff& b) { return b.id == buffId; });
}

float BuffManager::getSumEffectByProperty(BuffEffectType type) const {
  float sum = 0;
  for (const auto& b : buffList_)
    if (b.buffEffectType == type) sum += b.effect;
  return sum;
}

// The comparison is strict: a buff of exactly 3600 is not counted.
float BuffManager::getForeverSumEffectByProperty(BuffEffectType type) const {
  float sum = 0;
  for (const auto& b : buffList_)
    if (b.buffEffectType == type && b.duration > kForeverDuration) sum += b.effect;
  return sum;
}

float BuffManager::getBuffDuration(BuffEffectType type) const {
  // The first buff in list order wins among equal creation times, also at clock 0.
  const Buff* newest = nullptr;
  for (const auto& b : buffList_)
    if (b.buffEffectType == type && (!newest || b.createdTime > newest->createdTime)) newest = &b;
  return newest ? newest->duration : 0;
}

// One entry per live buff, so a row active twice appears twice.
std::vector<const BuffConfig*> BuffManager::getBuffConfigFromBuffListByType(BuffEffectType type) const {
  std::vector<const BuffConfig*> rows;
  for (const auto& b : buffList_)
    if (b.buffEffectType == type) rows.push_back(b.buffConfig);
  return rows;
}

bool BuffManager::isBuffListHasBuffShowDispose(BuffEffectType type) const {
  return std::any_of(buffList_.begin(), buffList_.end(), [type](const Buff& b) {
    return b.buffEffectType == type && b.buffConfig && b.buffConfig->hasSpecialEffect;
  });
}

void BuffManager::checkAndAddBuffEffect(BuffEffectType type) {
  // A copy: the adds below change the live list.
  for (const BuffConfig* row : getBuffConfigFromBuffListByType(type))
    if (row && row->hasEffectBuff()) addBuff(row->effectBuff, 0);
}

void BuffManager::ReactiveBuffEffect() {
  // Types are gathered before raising because a listener may change the list. A type held by two
  // such buffs is raised twice.
  std::vector<BuffEffectType> types;
  for (const auto& b : buffList_)
    if (b.buffConfig && b.buffConfig->hasSpecialEffect) types.push_back(b.buffEffectType);
  for (BuffEffectType type : types) onBuffEffectReactive.Raise(type);
}

void BuffManager::PassLevelDestoryBuff() {
  std::erase_if(buffList_, [](const Buff& b) { return b.buffEffectType == BuffEffectType::SprintByCart; });
  // Raised whether or not a cart sprint buff was live.
  onRemoveBuffShowDispose.Raise(BuffEffectType::SprintByCart);
}

void BuffManager::removeTimeOutBuff() {
  float now = Now();
  // Copies, since the events are raised after the erase and still need the type of each removed
  // buff.
  std::vector<Buff> expired;
  for (const auto& b : buffList_) {
    // A buff created at 100 for 10 still lives at 110 and goes at the first update after that.
    if (b.createdTime + b.duration >= now) continue;
    if (!b.buffConfig) log::Warn("[BuffManager].[removeTimeOutBuff]: buff config not exist: ", b.id);
    expired.push_back(b);
  }
  if (expired.empty()) return;
  std::erase_if(buffList_, [now](const Buff& b) { return b.createdTime + b.duration < now; });
  for (const auto& b : expired) {
    // Checked against the list after the erase, so a type with a surviving buff is not cleaned up.
    if (!HasLiveType(b.buffEffectType)) onCleanUpBuff.Raise(b.buffEffectType);
    if (!isBuffListHasBuffShowDispose(b.buffEffectType)) onRemoveBuffShowDispose.Raise(b.buffEffectType);
  }
}

void BuffManager::Update() { removeTimeOutBuff(); }

}  // namespace hw
