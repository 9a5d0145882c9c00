/*
 * Counts the coins and candy of the current run and banks them into stored totals. Run counts live
 * in memory and are zeroed when a level starts; the restart event reports the coins and adds both
 * counts to LocalStore. Changes are announced through events, which other code can follow instead
 * of polling.
 */
#include "run/coin/CoinManager.h"

#include "engine/di/Container.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/store/LocalStore.h"
#include "run/world/GameWorld.h"

namespace hw {

namespace {
// Raises the event only when the key already held a total.
void ChangeStored(const char* key, int amount, Event<int>& changed) {
  // A first amount becomes the total itself, without an event.
  if (!LocalStore::HasKey(key)) {
    LocalStore::SetInt(key, amount);
    return;
  }
  int total = LocalStore::GetInt(key, 0) + amount;
  LocalStore::SetInt(key, total);
  changed.Raise(total);
}
}  // namespace

void CoinManager::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<GameWorld>()), container.TryResolve<IUserBehaviorUpload>());
}

void CoinManager::SetCollaborators(Handle<GameWorld> game, std::shared_ptr<IUserBehaviorUpload> upload) {
  game_ = std::move(game);
  upload_ = std::move(upload);
}

void CoinManager::Start() {
  // Creates both keys up front, so later changes find them and raise their events.
  initSumCoin();
  GameWorld* game = game_.Get();
  // Without a GameWorld nothing is subscribed, so run counts are neither zeroed nor banked by its
  // events.
  if (!game) return;
  start_ = game->onStartGameEvent.Subscribe([this](int) { OnStartLevel(); });
  restart_ = game->onRestartGameEvnet.Subscribe([this](int) { OnRestartGameEvent(); });
}

void CoinManager::initSumCoin() {
  if (!LocalStore::HasKey(kSumCoinKey)) LocalStore::SetInt(kSumCoinKey, 0);
  if (!LocalStore::HasKey(kSumCandyKey)) LocalStore::SetInt(kSumCandyKey, 0);
}

void CoinManager::changeRunCoin(int amount) {
  runCoin_.SetValue(runCoin_.value() + amount);
  // Raised after the new value is set, so a listener that reads the count back sees the same
  // number.
  onChangeRunCoinEvent.Raise(runCoin_.value());
}

void CoinManager::changeRunCandy(int amount) {
  runCandy_.SetValue(runCandy_.value() + amount);
  onChangeRunCandyEvent.Raise(runCandy_.value());
}

int CoinManager::getSumCoin() const { return LocalStore::GetInt(kSumCoinKey, 0); }

void CoinManager::changeSumCoin(int amount) { ChangeStored(kSumCoinKey, amount, onChangeSumCoinEvent); }

int CoinManager::getSumCandy() const { return LocalStore::GetInt(kSumCandyKey, 0); }

void CoinManager::changeSumCandy(int amount) { ChangeStored(kSumCandyKey, amount, onChangeSumCandyEvent); }

void CoinManager::OnStartLevel() {
  // Replaces the counters directly, so the run events are not raised for the reset.
  runCoin_ = SafeInt(0);
  runCandy_ = SafeInt(0);
}

void CoinManager::OnRestartGameEvent() {
  // Only coins are reported, and before banking. The run counts are not cleared here; that is left
  // to OnStartLevel.
  if (upload_) upload_->Bonus(BonusChannelEnum::CompleteLevel, getRunCoin());
  // Both totals land together, so a crash cannot bank the caps without the candy.
  auto transaction = LocalStore::BeginTransaction();
  changeSumCoin(getRunCoin());
  changeSumCandy(getRunCandy());
}

}  // namespace hw
