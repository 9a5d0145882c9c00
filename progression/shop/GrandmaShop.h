#pragma once
// The tunnel's grandma shop: three goods drawn by weight onto the shelves when the level
// starts (never what the child already wears), their price tags, the purchase with run
// caps, and the tunnel cap bonus of the child's buffs. The child's controller buys through
// IGrandmaShop and pays on OnBuySuccessInApoShop.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/child/IGrandmaShop.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/BindsAs.h"
#include "run/tables/GameGoodsConfig.h"

namespace hw {

class BuffManager;
class ChildStatus;
class CoinManager;
class GameDataMgr;
class GameObject;
class GameSetting;
class Goods;
class IChildEquipStatus;
class IUserBehaviorUpload;
class PrefabPool;

class GrandmaShop : public Component, public IGrandmaShop, public BindsAs<GrandmaShop, GrandmaShop, IGrandmaShop> {
 public:
  static constexpr int kGoodsCount = 3;
  // A roll in [0, max], both ends included.
  using Roll = std::function<float(float max)>;

  // Editor values: the shelves (tagged "Shelf", with a trigger) and their price tags.
  std::vector<Handle<GameObject>> goodsPositions;
  std::vector<Handle<GameObject>> priceTags;

  std::vector<Handle<Goods>> goodsObjects;
  const GameGoodsConfigContainer* config = nullptr;
  float goodsDiscount = 1;

  struct Collaborators {
    Handle<ChildStatus> status;
    std::shared_ptr<IChildEquipStatus> equipStatus;
    Handle<GameSetting> setting;
    Handle<PrefabPool> factory;
    Handle<BuffManager> buffs;
    Handle<CoinManager> coins;
    Handle<GameDataMgr> statistics;
    std::shared_ptr<IUserBehaviorUpload> upload;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c) { c_ = std::move(c); }
  const Collaborators& collaborators() const { return c_; }
  // Tests give the draw its rolls; the game rolls with the engine's random.
  void SetRoll(Roll roll) { roll_ = std::move(roll); }

  void buyGoods(const std::string& id, int runCoinCount) override;
  int GetGoodsSale(const GameGoodsConfig& goodsConfig) const override;
  bool hasWatchTv() const override { return hasWatchTv_; }
  void SetHasWatchTv(bool watched) override { hasWatchTv_ = watched; }

  // The row of the first shown goods with that id; nullptr when none has it.
  const GameGoodsConfig* getGoodsConfigById(const std::string& id) const;
  void SetGoodsDiscount(float discount);
  void ResetGoodsPrice();

  // Up to count distinct rows in draw order, never a row whose equipment is worn.
  static std::vector<const GameGoodsConfig*> getGameGoodsRandomNotRepeat(const GameGoodsConfigContainer& table,
                                                                         const std::set<std::string>& worn, int count,
                                                                         const Roll& roll);

  void initGoods();
  void checkBuffInfo();

 protected:
  void Start() override;

 private:
  float RollUpTo(float max) const;
  static void WritePrice(GameObject& tag, int price);

  Collaborators c_;
  Roll roll_;
  bool hasWatchTv_ = false;
};

}  // namespace hw
