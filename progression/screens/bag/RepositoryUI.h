#pragma once
// The bag: the owned items in a recycling list, three slots that show what the child wears
// and double as type filters. Tapping equipment wears it (or takes it off) in the saved
// scope at once; the child's skin is repacked once, when the bag closes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/IRecyclingListSource.h"
#include "foundation/contracts/ItemEnums.h"
#include "foundation/ui/BaseUI.h"
#include "progression/screens/bag/EquipItemInfo.h"

namespace hw {

class Button;
class EquipSlot;
class IChildEquipStatus;
class IItemConfig;
class IRepository;
class RecyclingList;
class RepositoryItem;
class UIControl;

class RepositoryUI : public BaseUI, public IRecyclingListSource {
 public:
  // Editor values.
  Handle<Button> closeBtn;
  Handle<RecyclingList> scrollRectList;
  Handle<EquipSlot> hatSlot;
  Handle<EquipSlot> handheldSlot;
  Handle<EquipSlot> accessorySlot;
  std::string itemTemplate = "ui/bag/RepositoryItem";

  std::vector<EquipItemInfo> equipItemArr;
  std::map<EquipType, Handle<EquipSlot>> slotMap;
  EquipType equipFiltrate = EquipType::None;

  void InitDP(Container& container) override;
  void InitDP(Handle<UIControl> uiControl, std::shared_ptr<IRepository> repository,
              std::shared_ptr<IItemConfig> itemConfig, std::shared_ptr<IChildEquipStatus> equipStatus);

  void ResetData();
  void OnClickItem(RepositoryItem& cell, int idx);
  void OnClickEquipSlot(EquipType type, EquipSlot& slot);

  std::string TemplateName(int index) override;
  void ProvideData(GameObject& cell, int index) override;

 protected:
  void OnCreated() override;
  void OnShow(bool shutAnim) override;
  void OnHide(bool shutAnim) override;

 private:
  const BaseItemConfig* Config(const std::string& id) const;
  EquipSlot* SlotOf(EquipType type) const;

  Handle<UIControl> uiControl_;
  std::shared_ptr<IRepository> repository_;
  std::shared_ptr<IItemConfig> itemConfig_;
  std::shared_ptr<IChildEquipStatus> equipStatus_;
  std::vector<ScopedConnection> slotLinks_;
};

}  // namespace hw
