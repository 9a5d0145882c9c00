#pragma once
// The shop TV: its bobbing "watch" hint (shown only in the shop), the granter of a drawn
// reward option, and the panel that lays a reward option out in three slots.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "run/tables/TVADRewardConfig.h"

namespace hw {

class ChildGameControl;
class CoinManager;
class GameObject;
class GameSetting;
class GrandmaShopUI;
class LevelControl;
class PrefabPool;
class Tween;

class TV : public Component {
 public:
  static constexpr float kBob = 40;
  static constexpr float kBobSeconds = 1;

  Handle<GameObject> watchTvImage;
  float originWatchTvY = 0;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<ChildGameControl> child, Handle<LevelControl> level);
  bool bobbing() const;

  void OnEnterShop();
  void OnLeaveShop();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  Handle<ChildGameControl> child_;
  Handle<LevelControl> level_;
  ConnectionBag subscriptions_;
  std::shared_ptr<Tween> bob_;
  bool started_ = false;
};

// Draws one option by weight: a uniform roll in [0, sumRate], rates taken off in list order.
const TVADRewardConfig* DrawTvReward(const TVADRewardConfigContainer& table, float roll);

class RewardManager : public Component {
 public:
  const TVADRewardConfigContainer* config = nullptr;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<CoinManager> coins, Handle<GameSetting> setting);
  // Adds the caps of one drawn option to the run; other reward kinds are not its business.
  void ReceiveTvADReward();

 private:
  Handle<CoinManager> coins_;
  Handle<GameSetting> setting_;
};

struct RewardShow {
  Handle<GameObject> rewardObject;
  int count = 0;
};

class ApoReward : public Component {
 public:
  std::vector<Handle<GameObject>> rewardPositions;
  std::vector<RewardShow> rewardObjects;
  Vec3 originPosition{};

  void SetCollaborators(Handle<PrefabPool> factory, Handle<GrandmaShopUI> overlay);
  void create(const TVADRewardConfig& option);
  void OnButtonClick();
  // The slot each shown reward takes for that many rewards (-1: not placed).
  static int SlotOf(std::size_t index, std::size_t count);

 protected:
  void Awake() override;

 private:
  Handle<PrefabPool> factory_;
  Handle<GrandmaShopUI> overlay_;
};

}  // namespace hw
