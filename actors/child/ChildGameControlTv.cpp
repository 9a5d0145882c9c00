// The grandma shop's TV: the action at the TV and the overlay's button play the rewarded ad
// (or, with ads off, pay at once), and a valid end of that ad pays one drawn reward set.
#include <string>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/IGrandmaShop.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/ui/ScreenMessageMgr.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/IChildBuffSource.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameSetting.h"
#include "run/ui/CommonRewardUI.h"
#include "run/ui/UIControl.h"

namespace hw {

bool ChildGameControl::WatchTV() { return isSelectTV && TryWatchTV(); }

bool ChildGameControl::WatchTVADByTapScreen() { return TryWatchTV(); }

bool ChildGameControl::TryWatchTV() {
  LevelControl* level = c_.levelCtl.Get();
  IGrandmaShop* shop = grandmaShop_.Get();
  if (!level || !level->inShop || !shop || shop->hasWatchTv() || Now() < clickWatchTVTime + watchTVCD) return false;
  if (c_.netStatus) c_.netStatus->CheckNetStatus();
  clickWatchTVTime = Now();
  GameSetting* setting = c_.setting.Get();
  const bool adOn = !setting || setting->adSwitch;
  if (adOn) {
    goodsOnSelected.clear();
    if (c_.adServer) c_.adServer->PlayAD(ADPlacementEnum::RewardAD);
  } else {
    // Without ads the TV pays once per visit, as it does after a watched ad.
    shop->SetHasWatchTv(true);
    GrantTvReward();
  }
  // An ad asked for while offline will not come: the TV may be tried again, with the tip.
  if (adOn && c_.netStatus && !c_.netStatus->canConnect()) {
    if (IGrandmaShop* s = grandmaShop_.Get()) s->SetHasWatchTv(false);
    if (ScreenMessageMgr* tips = c_.screenMessageMgr.Get()) tips->ShowNetworkTips();
    c_.netStatus->CheckNetStatus();
  }
  return true;
}

void ChildGameControl::OnADFinished(const ADCloseMsg& msg) {
  if (msg.placement != ADPlacementEnum::RewardAD || !msg.validity) return;
  if (IGrandmaShop* shop = grandmaShop_.Get()) shop->SetHasWatchTv(true);
  GrantTvReward();
}

void ChildGameControl::GrantTvReward() {
  GameSetting* setting = c_.setting.Get();
  if (!setting) return;
  const TVADRewardConfig* option = setting->tvADRewardConfigContainer.getConfigRandom(engine().random());
  if (!option) return;
  for (const RewardConfig& reward : option->rewardConfigs) {
    if (reward.rewardType == RewardType::BottleCap) {
      IChildBuffSource* buffs = Buffs();
      const int amount =
          reward.count + (buffs ? static_cast<int>(buffs->GetBuffEffectSum(BuffEffectType::AddADCoin)) : 0);
      if (CoinManager* coins = c_.coins.Get()) coins->changeRunCoin(amount);
      UIControl* ui = c_.uiCtl.Get();
      if (CommonRewardUI* popup = ui ? ui->apoRewardUI.Get() : nullptr) {
        popup->gameObject().SetActive(true);
        popup->show("", std::to_string(amount), CommonRewardType::Award);
      }
    } else if (reward.rewardType == RewardType::Mimi) {
      if (BoomManager* boom = Boom()) boom->addEnergy(static_cast<float>(reward.count) * BoomManager::kEnergyPerBoom);
    }
  }
}

}  // namespace hw
