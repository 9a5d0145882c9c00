/*
 * Connects the child to its run services and grants its starting buffs and bomb energy when the
 * game world raises its start event. InitDP fetches the services and passes them to the setters,
 * and SetCollaborators makes the subscription that leads to OnStartGame. The buff source has to be
 * set before that event, or nothing is granted.
 */
#include "actors/child/ChildStatus.h"

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/stats/GameDataMgr.h"
#include "run/world/GameWorld.h"

namespace hw {

namespace {
// One bomb is 100 energy.
constexpr float kEnergyPerBomb = 100;

}  // namespace

void ChildStatus::InitDP(Container& container) {
  // A buff or bomb manager that is already set is kept; the other services are replaced on each
  // call.
  if (!buffManager) buffManager = HandleOf(container.TryResolve<BuffManager>());
  if (!boomManager) boomManager = HandleOf(container.TryResolve<BoomManager>());
  SetBuffSource(container.TryResolve<IChildBuffSource>());
  SetEquipStatus(container.TryResolve<IChildEquipStatus>());
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<DayLevelMgr>()),
                   HandleOf(container.TryResolve<GameDataMgr>()));
}

void ChildStatus::SetCollaborators(Handle<GameWorld> game, Handle<DayLevelMgr> dayMgr, Handle<GameDataMgr> dataMgr) {
  game_ = std::move(game);
  dayMgr_ = std::move(dayMgr);
  dataMgr_ = std::move(dataMgr);
  // Dropping the old subscription first keeps a previous world from starting this child's game,
  // even when the new handle is empty.
  startGame_.Disconnect();
  if (GameWorld* g = game_.Get()) startGame_ = g->onStartGameEvent.Subscribe([this](int) { OnStartGame(); });
}

void ChildStatus::SetBuffSource(std::shared_ptr<IChildBuffSource> source) { buffs_ = std::move(source); }

void ChildStatus::SetEquipStatus(std::shared_ptr<IChildEquipStatus> status) { equipStatus_ = std::move(status); }

int ChildStatus::getGoodsStatus(GoodsType type) const {
  auto it = goodsStatus_.find(type);
  return it == goodsStatus_.end() ? 0 : it->second;
}

void ChildStatus::setGoodsStatus(GoodsType type, int level) { goodsStatus_[type] = level; }

// The initial buffs go in before the StartGameBoom check so that one of them can supply it. A
// summed effect of 2 adds 2 * 100 = 200 energy.
void ChildStatus::OnStartGame() {
  IChildBuffSource* source = buffs();
  if (!source) return;
  for (const auto& id : initBuffArr) source->AddBuff(id, 0);
  if (source->HasBuff(BuffEffectType::StartGameBoom))
    if (BoomManager* boom = boomManager.Get())
      boom->addEnergy(source->GetBuffEffectSum(BuffEffectType::StartGameBoom) * kEnergyPerBomb);
}

}  // namespace hw
