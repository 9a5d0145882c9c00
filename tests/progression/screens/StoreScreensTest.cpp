/*
 * Drives the store screen, built from its shipped template, with real equipment and upgrade stores
 * over a small fixed price list. Open makes the stores, unlocks the requested functions, hands the
 * collaborators to the screen and its two tabs, and shows it. The tests then press buttons by
 * invoking onClick and compare the rows, the bank, the repository and the posted sounds. Caps and
 * saved levels that the first display depends on must be set before Open.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "progression/equip/EquipStore.h"
#include "progression/progress/GameProgressMgr.h"
#include "progression/repository/Repository.h"
#include "progression/screens/store/EquipStoreItemUI.h"
#include "progression/screens/store/EquipStoreUI.h"
#include "progression/screens/store/SystemStoreUI.h"
#include "progression/screens/store/UpgradeStoreItemUI.h"
#include "progression/screens/store/UpgradeStoreUI.h"
#include "progression/upgrade/UpgradeStore.h"
#include "tests/progression/screens/ScreenTemplateFixture.h"

namespace hw::test {
namespace {

using F = GameProgressFunctionEnum;
using D = DroppedItemType;

// Records the unlock calls in order and keeps duplicates, so a test can tell one unlock from a
// repeated one. It reports nothing new in the directory.
class RecordingDirectory : public IDirectoryMgr {
 public:
  std::vector<DirectoryEnum> unlocked;
  void unlockNewDirectory(DirectoryEnum e) override { unlocked.push_back(e); }
  bool checkNewDirectory() const override { return false; }
};

class StoreScreens : public ScreenTemplateFixture {
 protected:
  // The equipment store writes purchases to this same repository, which is how a test can confirm
  // that an item really arrived.
  std::shared_ptr<Repository> repository = std::make_shared<Repository>(catalogue);
  std::shared_ptr<EquipStore> equip;
  std::shared_ptr<UpgradeStore> upgrade;
  std::shared_ptr<RecordingDirectory> directory = std::make_shared<RecordingDirectory>();
  GameObject* root = nullptr;
  SystemStoreUI* store = nullptr;
  EquipStoreUI* equipTab = nullptr;
  UpgradeStoreUI* upgradeTab = nullptr;

  // Creates new stores, progress and a new screen on each call, and replaces the pointers from an
  // earlier call. The argument lists the functions that count as unlocked, and an empty list is
  // allowed.
  void Open(std::vector<F> unlocked) {
    // HatA and Stick share the price 100, which gives the sort test a tie to settle. Belt is the
    // row that test unlocks by hand.
    equip = std::make_shared<EquipStore>(
        std::make_shared<EquipStoreConfig>(EquipStoreConfig{
            {{"HatA", 100, false, -1}, {"HatB", 50, false, -1}, {"Stick", 100, false, -1}, {"Belt", 40, true, 2}}}),
        repository, coinsShared, upload);
    // The list holds the price of each next level: Mimi costs 10, then 20, then 30. SB has a
    // single price of 100, out of reach in the test that starts with 25 caps.
    upgrade = std::make_shared<UpgradeStore>(
        std::make_shared<UpgradeStoreConfig>(UpgradeStoreConfig{{{D::Mimi, {10, 20, 30}}, {D::SB, {100}}}}),
        coinsShared, upload);
    auto setting = std::make_shared<GameProgressSetting>();
    GameProgressStepInfo step;
    step.id = "Store";
    step.target.unlockFunction = std::move(unlocked);
    setting->setpArr = {step};
    auto progress = std::make_shared<GameProgressMgr>(setting);
    progress->UnlockSetp(step);

    root = Build("ui/store/StoreUI");
    store = root->GetComponent<SystemStoreUI>();
    equipTab = Find<EquipStoreUI>(*root, "EquipStore");
    upgradeTab = Find<UpgradeStoreUI>(*root, "UpgradeStore");
    ASSERT_TRUE(store && equipTab && upgradeTab);
    // The screen and both tabs receive the same store objects, so a purchase in a tab and a query
    // from the test see one state. This must come before Show, which fills the screen from them.
    store->SetCollaborators({{}, coins->GetHandle<CoinManager>(), upgrade, equip, progress});
    equipTab->SetCollaborators(equip, catalogue);
    upgradeTab->SetCollaborators({upgrade, catalogue, coins->GetHandle<CoinManager>(), directory});
    store->Show(true);
    Frames(1);
  }
  // Finds the cell at a position in the tab's list and returns its component. The result is null
  // when the list, the cell or the component is missing, so callers assert before they use it.
  template <class Cell>
  Cell* Row(BaseUI* tab, int index) {
    auto* list = Find<RecyclingList>(tab->gameObject(), "List");
    GameObject* g = list ? list->CellAt(index) : nullptr;
    return g ? g->GetComponent<Cell>() : nullptr;
  }
};

// With both functions unlocked the equipment tab opens first. With only the upgrade function its
// tab opens directly, and with neither, no tab button or tab screen is shown.
TEST_F(StoreScreens, TheOpeningTabFollowsTheUnlockedFunctions) {
  struct Case {
    const char* what;
    std::vector<F> unlocked;
    bool equipTabButton, upgradeTabButton, equipScreen, upgradeScreen;
  };
  for (const Case& c :
       {Case{"both", {F::EquipShop, F::Plane}, true, true, true, false},
        Case{"plane only", {F::Plane}, false, true, false, true}, Case{"neither", {}, false, false, false, false}}) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty preference store, so nothing saved by the previous case can
    // change which tab opens.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    Open(c.unlocked);
    EXPECT_EQ(Shown(*root, "EquipTab"), c.equipTabButton);
    EXPECT_EQ(Shown(*root, "UpgradeTab"), c.upgradeTabButton);
    EXPECT_EQ(Shown(*root, "EquipStore"), c.equipScreen);
    EXPECT_EQ(Shown(*root, "UpgradeStore"), c.upgradeScreen);
    // The screen of this case is removed before the next Open builds another one.
    engine.Destroy(root);
    Frames(1);
  }
}

TEST_F(StoreScreens, TabsSwitchOnceAndClickingTheCurrentTabOnlyHidesItsBadge) {
  SetCaps(1000);  // an upgrade is affordable: the upgrade tab's badge shows
  Open({F::EquipShop, F::Plane});
  ASSERT_TRUE(Shown(*root, "UpgradeTab/Move/RedPoint"));
  auto* equipBtn = Find<Button>(*root, "EquipTab/Move");
  auto* upgradeBtn = Find<Button>(*root, "UpgradeTab/Move");
  // Opening the screen may have posted sounds; clearing the record leaves only those caused by the
  // clicks below.
  posted.clear();
  equipBtn->onClick.Invoke();  // already current
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(store->currentUI.Get(), equipTab);
  upgradeBtn->onClick.Invoke();
  EXPECT_EQ(store->currentUI.Get(), upgradeTab);
  EXPECT_FALSE(Shown(*root, "EquipStore"));
  EXPECT_TRUE(Shown(*root, "UpgradeStore"));
  EXPECT_FALSE(Shown(*root, "UpgradeTab/Move/RedPoint"));
  // Two clicks give one sound, because the first click was on the tab already shown. A second
  // entry here would mean that a click on the current tab is treated as a switch.
  EXPECT_EQ(posted, (std::vector<std::uint32_t>{SoundIds::EVENTS::PLAY_CLICK_UI_COMMON}));
  // The tab buttons ease to their places and settle.
  Seconds(2);
  // After settling, the chosen tab's button stands 30 out from its place and the other one is back
  // at 0.
  EXPECT_FLOAT_EQ(Find<RectTransform>(*root, "UpgradeTab/Move")->anchoredPosition.x, 30);
  EXPECT_FLOAT_EQ(Find<RectTransform>(*root, "EquipTab/Move")->anchoredPosition.x, 0);
}

// The label goes from 70 to 75 with the first change. The second change brings the bank to 80, but
// the hidden screen keeps x75, which shows that it stops following when it hides.
TEST_F(StoreScreens, TheCapsHeaderFollowsTheBankWhileShown) {
  SetCaps(70);
  Open({F::EquipShop});
  EXPECT_EQ(Find<Text>(*root, "Caps/Num")->text(), "x70");
  coins->changeSumCoin(5);
  EXPECT_EQ(Find<Text>(*root, "Caps/Num")->text(), "x75");
  store->Hide(true);
  coins->changeSumCoin(5);
  EXPECT_EQ(Find<Text>(*root, "Caps/Num")->text(), "x75");
}

TEST_F(StoreScreens, EquipmentRowsSortUnsoldThenNewThenPriceAndEqualPricesKeepTheStoreOrder) {
  SetCaps(50);
  Open({});  // builds the stores; the rows are read at each show
  // HatB costs 50, exactly the caps in the bank, so the purchase succeeds and leaves a sold row to
  // sort.
  ASSERT_TRUE(equip->BuyItem("HatB"));
  equip->UnlockItem("Belt");
  equipTab->Show(true);
  std::vector<std::string> ids;
  for (auto& d : equipTab->itemData) ids.push_back(d.itemConfig.templateID);
  // Belt leads as the newly unlocked row. HatA and Stick both cost 100 and stay in store order,
  // and HatB comes last although it is cheaper than both, because it is sold.
  EXPECT_EQ(ids, (std::vector<std::string>{"Belt", "HatA", "Stick", "HatB"}));
  // The index follows the sorted order, not the order of the store's configuration.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(equipTab->itemData[static_cast<std::size_t>(i)].index, i);
  EXPECT_FALSE(equip->HaveNewEquip());  // seen
  auto* sold = Row<EquipStoreItemUI>(equipTab, 3);
  ASSERT_NE(sold, nullptr);
  // A row that is already sold when the tab opens stands at its slid position at once, with no
  // animation to wait for.
  EXPECT_FLOAT_EQ(sold->itemNode.Get()->anchoredPosition.x, sold->slodTargetX);
  EXPECT_TRUE(sold->redPoint.Get() && !sold->redPoint.Get()->activeSelf());
  // The store no longer reports anything new once the tab has been shown, yet the Belt row keeps
  // its badge for this display.
  EXPECT_TRUE(Row<EquipStoreItemUI>(equipTab, 0)->redPoint.Get()->activeSelf());
  EXPECT_EQ(Row<EquipStoreItemUI>(equipTab, 1)->itemPrice.Get()->text(), "x100");
}

TEST_F(StoreScreens, AFailedPurchaseIsSilentAndAGoodOneSlidesTheRowOut) {
  SetCaps(99);
  Open({F::EquipShop});
  auto* hat = Row<EquipStoreItemUI>(equipTab, 1);  // HatA, 100
  // The rest of the test depends on the price of 100, so it first makes sure that this row really
  // is HatA.
  ASSERT_EQ(hat->data.itemConfig.templateID, "HatA");
  posted.clear();
  Find<Button>(hat->gameObject(), "Node/BuyBtn")->onClick.Invoke();
  EXPECT_TRUE(posted.empty());
  EXPECT_FALSE(equipTab->itemData[1].hasSold);
  // At 99 caps the purchase is one short of 100: no sound, no sold mark and no caps taken. With
  // exactly 100 it goes through and leaves 0.
  EXPECT_EQ(Caps(), 99);
  SetCaps(100);
  Find<Button>(hat->gameObject(), "Node/BuyBtn")->onClick.Invoke();
  EXPECT_EQ(posted, (std::vector<std::uint32_t>{SoundIds::EVENTS::PLAY_PURCHASE_ITEM}));
  // The tab's own data is updated together with the row, so the sold state does not live only in
  // the visible cell.
  EXPECT_TRUE(equipTab->itemData[1].hasSold);
  EXPECT_EQ(repository->GetItemNum("HatA"), 1);
  EXPECT_EQ(Caps(), 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(hat->itemNode.Get()->anchoredPosition.x, hat->slodTargetX);
  // A sold row ignores its button.
  Find<Button>(hat->gameObject(), "Node/BuyBtn")->onClick.Invoke();
  // The count still stands at the one purchase sound, so the extra click was not taken as another
  // attempt that succeeded.
  EXPECT_EQ(posted.size(), 1u);
}

TEST_F(StoreScreens, EveryUpgradeAttemptRefreshesEveryRowAndASuccessUnlocksTheSalesman) {
  SetCaps(25);
  Open({F::Plane});
  auto* mimi = Row<UpgradeStoreItemUI>(upgradeTab, 0);
  auto* sb = Row<UpgradeStoreItemUI>(upgradeTab, 1);
  ASSERT_TRUE(mimi && sb);
  // Reads whether the row's button can be pressed, which is how a row shows that its next level is
  // affordable.
  auto live = [](UpgradeStoreItemUI* row) { return row->upgradeBtn.Get()->interactable; };
  // With 25 caps the first Mimi level at 10 is affordable and SB at 100 is not.
  EXPECT_TRUE(live(mimi));
  EXPECT_FALSE(live(sb));
  EXPECT_EQ(mimi->itemName.Get()->text(), "Mimi 0");
  Frames(1);
  EXPECT_FALSE(Shown(mimi->gameObject(), "Node/Pips/Pip1/Light"));

  posted.clear();
  mimi->upgradeBtn.Get()->onClick.Invoke();
  EXPECT_EQ(upgrade->GetCurrLevel(D::Mimi), 1);
  // The purchase takes 10 of the 25 caps. The row then shows the second price, 20, which the
  // remaining 15 do not cover.
  EXPECT_EQ(Caps(), 15);
  EXPECT_EQ(mimi->itemName.Get()->text(), "Mimi 1");
  EXPECT_EQ(mimi->upgradePrice.Get()->text(), "x20");
  EXPECT_FALSE(live(mimi));  // 15 caps do not reach 20
  EXPECT_EQ(posted, (std::vector<std::uint32_t>{SoundIds::EVENTS::PLAY_PURCHASE_UPGRADE}));
  EXPECT_EQ(directory->unlocked, (std::vector<DirectoryEnum>{DirectoryEnum::SaleUncle}));
  EXPECT_TRUE(Shown(mimi->gameObject(), "Node/Pips/Pip1/Light"));
  EXPECT_FALSE(Shown(mimi->gameObject(), "Node/Pips/Pip2/Light"));

  // Caps arrive unseen by the rows; a failed attempt on another row still refreshes them all.
  SetCaps(60);
  // The button is not interactable at this point, but invoking onClick directly still reaches its
  // handler, and that is how the test makes a failing attempt.
  sb->upgradeBtn.Get()->onClick.Invoke();
  EXPECT_EQ(upgrade->GetCurrLevel(D::SB), 0);
  // The refresh sees 60 caps: enough for Mimi's 20, still short of SB's 100. Only the attempt on
  // the other row can have brought this row up to date.
  EXPECT_TRUE(live(mimi));
  EXPECT_FALSE(live(sb));
  // Only a successful upgrade tells the directory; the failed attempt adds no second entry.
  EXPECT_EQ(directory->unlocked.size(), 1u);
  EXPECT_TRUE(Shown(mimi->gameObject(), "Node/Pips/Pip1/Light"));  // stays lit
}

TEST_F(StoreScreens, AFullRowShowsNoPriceAndItsButtonDoesNothing) {
  // The saved level must be in place before Open, which creates the upgrade store. Level 8 also
  // lies beyond the single price configured for SB, so the row has to treat it as full and not
  // look for a next price.
  LocalStore::SetList<UpgradeStoreItemSaveInfo>(UpgradeStore::kStoreKey, {{D::SB, 8}});
  SetCaps(1000);
  Open({F::Plane});
  auto* sb = Row<UpgradeStoreItemUI>(upgradeTab, 1);
  ASSERT_NE(sb, nullptr);
  EXPECT_TRUE(sb->data.hasFullLevel);
  EXPECT_FALSE(sb->data.canUpgrade);
  EXPECT_EQ(sb->data.price, 0);
  EXPECT_FALSE(Shown(sb->gameObject(), "Node/UpgradeBtn/Price"));
  EXPECT_FALSE(Shown(sb->gameObject(), "Node/UpgradeBtn/Cap"));
  posted.clear();
  sb->upgradeBtn.Get()->onClick.Invoke();
  // The bank holds 1000 caps, so the refusal comes from the full level and not from a lack of
  // money.
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(Caps(), 1000);
  Frames(1);
  EXPECT_TRUE(Shown(sb->gameObject(), "Node/Pips/Pip8/Light"));
}

}  // namespace
}  // namespace hw::test
