#pragma once
// The child's run-wide holder, a component of "SystemScene" so that it outlives the levels:
// the run's buff manager, bomb manager and equipment holder, the purchase level of each
// grandma-shop goods type, and the buffs granted at every run start. Road entities, the
// father, the shop and the child's controller of each level reach the managers through it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/child/IChildEquipStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/buff/IChildBuffSource.h"
#include "run/tables/GoodsType.h"

namespace hw {

class BuffManager;
class BoomManager;
class GameWorld;
class DayLevelMgr;
class GameDataMgr;

class ChildStatus : public Component {
 public:
  // Editor references (document fields "_buffMgr", "_boomMgr"); found in the context when
  // the document leaves them empty.
  Handle<BuffManager> buffManager;
  Handle<BoomManager> boomManager;
  // Buff ids added at every run start, in order.
  std::vector<std::string> initBuffArr;

  // Injection: the world, the day-level manager and the run statistics, then the run's
  // managers and the buff and equipment contracts when the context binds them.
  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, Handle<DayLevelMgr> dayMgr, Handle<GameDataMgr> dataMgr);

  // The run's buff manager and equipment holder; nullptr where the scene has none.
  IChildBuffSource* buffs() const { return buffs_.get(); }
  IChildEquipStatus* equipStatus() const { return equipStatus_.get(); }
  void SetBuffSource(std::shared_ptr<IChildBuffSource> source);
  void SetEquipStatus(std::shared_ptr<IChildEquipStatus> status);

  // The stored purchase level; 0 for a type never bought.
  int getGoodsStatus(GoodsType type) const;
  void setGoodsStatus(GoodsType type, int level);
  const std::map<GoodsType, int>& goodsStatus() const { return goodsStatus_; }

  // The run-start grant: the initial buffs, then a bomb's energy per StartGameBoom effect.
  void OnStartGame();

 private:
  std::map<GoodsType, int> goodsStatus_;
  std::shared_ptr<IChildBuffSource> buffs_;
  std::shared_ptr<IChildEquipStatus> equipStatus_;
  Handle<GameWorld> game_;
  Handle<DayLevelMgr> dayMgr_;
  Handle<GameDataMgr> dataMgr_;
  ScopedConnection startGame_;
};

}  // namespace hw
