#pragma once
// The day chooser on the start screen: a floating window with a recycling list of the
// listed days, and a tip card for the chosen day while the window is closed. Picking a
// card makes its day the chosen day and scrolls the list to it. A day stays new until it is
// selected once, saved in its record.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/IRecyclingListSource.h"
#include "foundation/ui/BaseUI.h"
#include "progression/screens/daychooser/ChooseCardInfo.h"

namespace hw {

class ChooseLevelNoteTipCard;
class DayLevelMgr;
class IDayLevelSetting;
class IEquipStore;
class IItemConfig;
class Image;
class RecyclingList;
class UIControl;

class ChooseLevelUI : public BaseUI, public IRecyclingListSource {
 public:
  static constexpr float kWindowDelay = 0.2f;
  static constexpr float kScrollSpeedPerCard = 1000;
  static constexpr float kBackToTopSpeed = 10000;

  // Editor values.
  Handle<Image> openBtn;
  Handle<Image> closeBtn;
  Handle<RecyclingList> scroll;
  Handle<ChooseLevelNoteTipCard> noteCard;
  int showUIByUnlockLevel = 2;
  // Where the "LevelCard" and "EndItem" templates live.
  std::string templateFolder;

  struct Collaborators {
    Handle<DayLevelMgr> dayMgr;
    std::shared_ptr<IDayLevelSetting> dayLevelSetting;
    Handle<UIControl> uiCtl;
    std::shared_ptr<IEquipStore> equipStore;
    std::shared_ptr<IItemConfig> itemConfig;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  std::vector<ChooseCardInfo> dataArr;
  int selectIdx = 0;
  bool uiAnimBusy = false;
  std::vector<int> newLevelList;

  // The days the chooser lists, in data order.
  std::vector<const DayLevelConfig*> GetEnableLevel() const;
  void OnClickItem(LevelCard& card);
  void OpenWindow();
  void CloseWindow();

  // The list's total: the cards plus the end filler, or nothing for fewer than two cards.
  int TotalCount() const;
  std::string TemplateName(int index) override;
  void ProvideData(GameObject& cell, int index) override;
  float CellSize(int index) override;

 protected:
  void OnCreated() override;

 private:
  void ClearNewTip(int index);
  void FindUnlockEquip(int dayNum, ChooseCardInfo& card) const;
  void ShowTip(bool onlyFromProgress);
  void Click();
  Routine OpenRoutine();
  Routine CloseRoutine();

  Collaborators c_;
};

}  // namespace hw
