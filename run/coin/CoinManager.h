#pragma once
// The bottle caps, a component of "SystemScene": the caps (and candy) of the current run,
// never held as plain integers, and the banked totals "SUM_COIN" and "SUM_CANDY" in the
// save, read at every query. A restart banks the run's counts in one transaction.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/util/SafeInt.h"

namespace hw {

class GameWorld;
class IUserBehaviorUpload;

class CoinManager : public Component {
 public:
  static constexpr const char* kSumCoinKey = "SUM_COIN";
  static constexpr const char* kSumCandyKey = "SUM_CANDY";

  Event<int> onChangeRunCoinEvent;
  Event<int> onChangeRunCandyEvent;
  Event<int> onChangeSumCoinEvent;
  Event<int> onChangeSumCandyEvent;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, std::shared_ptr<IUserBehaviorUpload> upload);

  int getRunCoin() const { return runCoin_.value(); }
  // No lower bound: callers check a price first.
  void changeRunCoin(int amount);
  int getRunCandy() const { return runCandy_.value(); }
  void changeRunCandy(int amount);
  int getSumCoin() const;
  // On a missing key the amount alone is stored, without an event.
  void changeSumCoin(int amount);
  int getSumCandy() const;
  void changeSumCandy(int amount);

  // A run begins: both run counts start again from 0, silently.
  void OnStartLevel();
  // The game restarts: the run's caps are reported and banked with its candy.
  void OnRestartGameEvent();

 protected:
  void Start() override;

 private:
  static void initSumCoin();

  SafeInt runCoin_;
  SafeInt runCandy_;
  Handle<GameWorld> game_;
  std::shared_ptr<IUserBehaviorUpload> upload_;
  ScopedConnection start_;
  ScopedConnection restart_;
};

}  // namespace hw
