/*
 * Runs the end-of-run reward screen on top of the common popup. init fills the texts, connects the
 * button and advert events and schedules the reveal of showingUIs one by one. Releasing the double
 * button leads to RewardByAd, either through a finished advert or directly when adverts are off.
 * Closing is held back until the reveal has nearly ended, and then restarts the game.
 */
#include "run/ui/EndGameRewarUI.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IADServer.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/net/INetConnectStatus.h"
#include "foundation/store/LocalStore.h"
#include "foundation/ui/ILongPress.h"
#include "run/coin/CoinManager.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/event/IFatherStatus.h"
#include "run/tables/GameSetting.h"
#include "run/ui/EndUI.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"

namespace hw {

void EndGameRewarUI::InitDP(Container& container) {
  CommonRewardUI::InitDP(container);
  // The braces fill Collaborators by position, so this order must follow the order of the struct's
  // members.
  SetCollaborators({HandleOf(container.TryResolve<GameWorld>()), HandleOf(container.TryResolve<CoinManager>()),
                    HandleOf(container.TryResolve<IFatherStatus>()), container.TryResolve<IEquipStore>(),
                    HandleOf(container.TryResolve<DayLevelMgr>()), container.TryResolve<IItemConfig>(),
                    container.TryResolve<INetConnectStatus>(), HandleOf(container.TryResolve<GameSetting>()),
                    container.TryResolve<IADServer>()});
}

void EndGameRewarUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

void EndGameRewarUI::Awake() {
  CommonRewardUI::Awake();
  RegisterHandler("playGameRewardUI", [this] { playGameRewardUI(); });
}

void EndGameRewarUI::init(bool win, bool hasFirstPass) {
  // A second call would subscribe the button again and schedule the reveal twice.
  if (initialized) return;
  CoinManager* coins = c_.coinMgr.Get();
  // The empty sprite name selects the bottle cap icon.
  show("", std::to_string(coins ? coins->getRunCoin() : 0), CommonRewardType::Award);

  IFatherStatus* status = c_.walkRecord.Get();
  // The tokens are set before the text keys below, so their values are in place when those texts
  // are resolved.
  i18nUtil::SetTextToken("METER_RECORD", std::to_string(LocalStore::GetInt(EndUI::kRecordKey, 0)));
  // The fraction is dropped, not rounded: 123.9 gives 123.
  i18nUtil::SetTextToken("METER", std::to_string(static_cast<int>(std::trunc(status ? status->SumDistance() : 0))));
  if (Text* t = thisGameDistance.Get()) t->SetText("ui/meter");
  if (Text* t = historyDistance.Get()) t->SetText("ui/meterRecord");

  std::string unlockKey = "ui/endgame/none";
  const DayLevelConfig* day = nullptr;
  if (DayLevelMgr* mgr = c_.dayMgr.Get()) day = mgr->GetCurDayConfig();
  if (hasFirstPass && day && c_.equipStore)
    for (const EquipStoreItemInfo& item : c_.equipStore->GetAllItem()) {
      // The first store item unlocked on this day wins. If none matches, or this is no first pass,
      // the key stays at ui/endgame/none.
      if (item.goodsInfo.unlockDay != day->dayNum) continue;
      const BaseItemConfig* config =
          c_.itemConfig ? c_.itemConfig->GetItemConfig(item.goodsInfo.itemTemplateId) : nullptr;
      // Without an item config the template id stands in for the name.
      i18nUtil::SetTextToken("END_GAME_ITEM", config ? i18nUtil::GetText(config->name) : item.goodsInfo.itemTemplateId);
      unlockKey = win ? "ui/endgame/unlock_success" : "ui/endgame/unlock_fail";
      break;
    }
  if (Text* t = storeUnlockName.Get()) t->SetText(unlockKey);

  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->PostEvent(SoundIds::EVENTS::END_GAME, &gameObject());
  initialized = true;
  if (ILongPress* lp = doubleRewardBtn.Get()) {
    Handle<EndGameRewarUI> self = GetHandle<EndGameRewarUI>();
    buttonLinks_.push_back(lp->onUpEvent.Subscribe([self] {
      if (EndGameRewarUI* ui = self.Get()) ui->playDoubleRewardAD();
    }));
    buttonLinks_.push_back(lp->onDownEvent.Subscribe([self] {
      if (EndGameRewarUI* ui = self.Get()) ui->playClick();
    }));
  }
  if (c_.adServer)
    adFinished_ = c_.adServer->onADFinishedEvent.Subscribe([this](const ADCloseMsg& m) { OnAdFinishedCB(m); });

  playedIndex = 0;
  // Each timer reveals one entry: three entries appear after one, two and three steps of
  // kRevealStep.
  for (std::size_t k = 0; k < showingUIs.size(); ++k)
    Invoke("playGameRewardUI", kRevealStep * static_cast<float>(k + 1));
}

void EndGameRewarUI::playGameRewardUI() {
  if (playedIndex < static_cast<int>(showingUIs.size()))
    if (GameObject* g = showingUIs[static_cast<std::size_t>(playedIndex)].Get()) g->SetActive(true);
  // Advances even when the entry's handle is empty, because onCloseCB compares this count with the
  // list's size.
  ++playedIndex;
}

void EndGameRewarUI::playDoubleRewardAD() {
  if (rewarded_) return;
  if (c_.netStatus) c_.netStatus->CheckNetStatus();
  GameSetting* setting = c_.gameSetting.Get();
  // Missing settings count as adverts on. With adverts switched off, or no advert server, the
  // reward is paid at once.
  if ((!setting || setting->adSwitch) && c_.adServer)
    c_.adServer->PlayAD(ADPlacementEnum::DoubleRewardEndGame);
  else
    RewardByAd();
}

void EndGameRewarUI::OnAdFinishedCB(const ADCloseMsg& msg) {
  // The event carries a placement, so adverts shown for other purposes are filtered out, as are
  // those not reported valid.
  if (msg.placement == ADPlacementEnum::DoubleRewardEndGame && msg.validity) RewardByAd();
}

void EndGameRewarUI::RewardByAd() {
  // Paid once: two releases with two ads pending would otherwise double twice.
  if (rewarded_) return;
  rewarded_ = true;
  CoinManager* coins = c_.coinMgr.Get();
  int caps = coins ? coins->getRunCoin() : 0;
  int candy = coins ? coins->getRunCandy() : 0;
  // With 30 caps the text shows 60, while changeRunCoin below receives just the additional 30.
  // Both amounts are read before either is changed.
  if (Text* t = rewardCount.Get()) t->SetText(std::to_string(caps * 2));
  if (Text* t = rewardCount2.Get()) t->SetText(std::to_string(candy * 2));
  if (coins) {
    coins->changeRunCoin(caps);
    coins->changeRunCandy(candy);
  }
  if (ILongPress* lp = doubleRewardBtn.Get())
    if (auto* c = dynamic_cast<Component*>(lp)) c->gameObject().SetActive(false);
}

void EndGameRewarUI::onCloseCB() {
  // With four entries, closing works once three have been revealed. The size is cast to int before
  // subtracting, so an empty list gives -1 and closes at once instead of wrapping to a huge
  // number.
  if (closing_ || playedIndex < static_cast<int>(showingUIs.size()) - 1) return;
  closing_ = true;
  playClick();
  // Unlike the base version, this plays no closing animation and waits for no delay.
  gameObject().SetActive(false);
  if (GameWorld* game = c_.game.Get()) game->RestartGame();
}

// The advert subscription captures this directly, so it must end with the object; the button
// callbacks hold handles instead.
void EndGameRewarUI::OnDestroy() { adFinished_.Disconnect(); }

}  // namespace hw
