#pragma once
// The equipment tab: a recycling list of the unlocked store rows, unsold first, then new,
// then cheapest (equal prices keep the store's order); buying slides the row out.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/IRecyclingListSource.h"
#include "foundation/ui/BaseUI.h"
#include "progression/screens/store/EquipStoreItemData.h"

namespace hw {

class IEquipStore;
class IItemConfig;
class RecyclingList;

class EquipStoreUI : public BaseUI, public IRecyclingListSource {
 public:
  // Editor values.
  Handle<RecyclingList> scrollRectList;
  std::string itemTemplate = "ui/store/EquipStoreItem";

  std::vector<EquipStoreItemData> itemData;

  void InitDP(Container& container) override;
  void SetCollaborators(std::shared_ptr<IEquipStore> equipStore, std::shared_ptr<IItemConfig> itemConfig);

  void ResetData();
  void OnBuy(EquipStoreItemUI& cell);

  std::string TemplateName(int index) override;
  void ProvideData(GameObject& cell, int index) override;

 protected:
  void OnShow(bool shutAnim) override;

 private:
  std::shared_ptr<IEquipStore> equipStore_;
  std::shared_ptr<IItemConfig> itemConfig_;
};

}  // namespace hw
