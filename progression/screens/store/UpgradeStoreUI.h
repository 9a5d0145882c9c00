#pragma once
// The upgrade tab: one row per pick-up item with its level, price and effects. After every
// attempt each shown row is told again whether the banked caps reach its next level.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/IRecyclingListSource.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "foundation/ui/BaseUI.h"
#include "progression/screens/store/UpgradeStoreItemData.h"

namespace hw {

class CoinManager;
class IDirectoryMgr;
class IItemConfig;
class RecyclingList;

class UpgradeStoreUI : public BaseUI, public IRecyclingListSource {
 public:
  // Editor values.
  Handle<RecyclingList> scrollRectList;
  std::string itemTemplate = "ui/store/UpgradeStoreItem";

  std::vector<UpgradeStoreItemData> itemData;

  struct Collaborators {
    std::shared_ptr<IUpgradeStore> upgradeStore;
    std::shared_ptr<IItemConfig> itemConfig;
    Handle<CoinManager> coinMgr;
    std::shared_ptr<IDirectoryMgr> directoryMgr;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  void ResetData();
  void OnUpgrade(UpgradeStoreItemUI& cell);

  std::string TemplateName(int index) override;
  void ProvideData(GameObject& cell, int index) override;

 protected:
  void OnShow(bool shutAnim) override;

 private:
  UpgradeStoreItemData MakeRecord(const UpgradeStoreItemInfo& row, int index);
  int SumCoin() const;

  Collaborators c_;
};

}  // namespace hw
