#pragma once
// The catalogue screen: every entry by its number in a recycling list (locked ones as
// "??????"), a detail panel with the description, the number, the animated figure and the
// reward button that opens the entry and pays its caps once, with the reward popup.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/IRecyclingListSource.h"
#include "foundation/ui/BaseUI.h"
#include "progression/directory/DirectoryRows.h"

namespace hw {

class Button;
class CommonRewardUI;
class IDirectoryMgr;
class RecyclingList;
class Text;
class UIControl;

class DirectoryUI : public BaseUI, public IRecyclingListSource {
 public:
  static constexpr const char* kCellTemplate = "ui/directory/DirectoryItem";

  // Editor values.
  Handle<GameObject> detailUI;
  Handle<Text> introduce;
  Handle<Text> detailIndex;
  Handle<GameObject> AnimationContainer;
  Handle<Button> rewardBtn;
  Handle<Button> closeBtn;
  Handle<Button> closeDetailBtn;
  Handle<CommonRewardUI> directoryRewardUI;
  Handle<RecyclingList> list;
  std::string cellTemplate = kCellTemplate;

  void InitDP(Container& container) override;
  void SetCollaborators(std::shared_ptr<IDirectoryMgr> directoryMgr, Handle<UIControl> uiCtl);

  std::string TemplateName(int index) override;
  void ProvideData(GameObject& cell, int index) override;

  // Asked by a cell's detail button.
  void showDirectoryUI(const DirectoryItemData& row);
  void resetRewardButton(const DirectoryItemData& row);
  void checkDirectory(DirectoryItemData& row);
  const std::vector<DirectoryItemData>& rows() const { return rows_; }
  // The figure shown in the detail panel, or nullptr.
  GameObject* figure() const { return figure_.Get(); }

 protected:
  void OnCreated() override;
  void OnShow(bool shutAnim) override;

 private:
  DirectoryItemData* RowOf(DirectoryEnum entry);
  void Click();

  std::shared_ptr<IDirectoryMgr> directoryMgr_;
  Handle<UIControl> uiCtl_;
  std::vector<DirectoryItemData> rows_;
  Handle<GameObject> figure_;
};

}  // namespace hw
