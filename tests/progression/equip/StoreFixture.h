#pragma once
// An in-memory save, a coin manager on its own object and a recording uploader, for the
// equipment and upgrade stores.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/store/LocalStore.h"
#include "run/coin/CoinManager.h"
#include "tests/run/world/RunFakes.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

class StoreFixture : public EngineFixture {
 protected:
  void SetUp() override {
    store = PreferenceStore::OpenInMemory();
    LocalStore::SetStore(store);
    coins = engine.CreateGameObject("World")->AddComponent<CoinManager>();
    coinsShared = std::shared_ptr<CoinManager>(coins, [](CoinManager*) {});
  }
  void TearDown() override { LocalStore::SetStore(nullptr); }

  void SetCaps(int caps) { LocalStore::SetInt(CoinManager::kSumCoinKey, caps); }
  int Caps() const { return LocalStore::GetInt(CoinManager::kSumCoinKey, -1); }

  std::shared_ptr<PreferenceStore> store;
  CoinManager* coins = nullptr;
  std::shared_ptr<CoinManager> coinsShared;
  std::shared_ptr<FakeUpload> upload = std::make_shared<FakeUpload>();
};

}  // namespace hw::test
