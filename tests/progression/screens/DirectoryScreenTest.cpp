/*
 * Follows directory entries from the service that unlocks and checks them to the rows, the detail
 * panel, the reward popup and the side menu's badge. SetUp assembles the screen from small
 * hand-made parts and wires its handles, so the tests do not depend on a layout file. A test first
 * sets the state of entries through the DirectoryMgr, then shows the screen or resets its reward
 * button and reads the result from the widgets. Pressing the reward button pays bottle caps, and
 * only for an unlocked entry that has not been checked yet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "progression/directory/DirectoryConfig.h"
#include "progression/directory/DirectoryMgr.h"
#include "progression/screens/MenuUI.h"
#include "progression/screens/directory/DirectoryItemUI.h"
#include "progression/screens/directory/DirectoryUI.h"
#include "tests/progression/screens/ScreenListKit.h"

namespace hw::test {
namespace {

using D = DirectoryEnum;

class DirectoryScreenTest : public ScreenListFixture {
 protected:
  void SetUp() override {
    ScreenListFixture::SetUp();
    mgr->initDP(coinsShared);
    // The name has to match the Dog entry's animationObject in the config below, from which the
    // detail panel gets its figure.
    engine.RegisterPrefab("test/DogFigure", [](GameObject& g) { g.AddComponent<RectTransform>(); });
    // Builds one list row. The name is the one given as cellTemplate further down, and the two
    // must stay the same for the list to find its rows.
    engine.RegisterPrefab("test/DirectoryRow", [this](GameObject& g) {
      g.AddComponent<RectTransform>()->sizeDelta = {900, 100};
      auto* cell = g.AddComponent<DirectoryItemUI>();
      cell->index = Part<Text>(g, "Index")->GetHandle<Text>();
      cell->enemyName = Part<Text>(g, "Name")->GetHandle<Text>();
      cell->photo = Part<Image>(g, "Photo")->GetHandle<Image>();
      cell->detailBtn = Part<Button>(g, "Detail", false)->GetHandle<Button>();
      cell->redPoint = Child(g, "RedPoint", false)->GetHandle();
      cell->lockImg = "directory/Lock";
    });
    GameObject* g = ScreenObject("DirectoryUI");
    screen = g->AddComponent<DirectoryUI>();
    screen->list = list->GetHandle<RecyclingList>();
    screen->directoryRewardUI = Popup(*g)->GetHandle<CommonRewardUI>();
    screen->cellTemplate = "test/DirectoryRow";
    GameObject* detail = Child(*g, "Detail", false);
    screen->detailUI = detail->GetHandle();
    screen->introduce = Part<Text>(*detail, "Introduce")->GetHandle<Text>();
    screen->detailIndex = Part<Text>(*detail, "Index")->GetHandle<Text>();
    screen->AnimationContainer = Child(*detail, "Figure")->GetHandle();
    Button* reward = Part<Button>(*detail, "RewardBtn");
    // These two have no handle on the screen; Shows finds them by name under the button, so a
    // rename here has to be made there as well.
    Child(reward->gameObject(), "CanRewardImg");
    Child(reward->gameObject(), "Sign");
    screen->rewardBtn = reward->GetHandle<Button>();
    screen->closeDetailBtn = Part<Button>(*detail, "Close")->GetHandle<Button>();
    screen->SetCollaborators(mgr, {});
  }

  // Searches by entry because rows are ordered by number and not by their place in the config.
  // Positions without a live cell are skipped, and null means that no live row shows the entry.
  DirectoryItemUI* CellOf(D entry) {
    for (int i = 0; i < list->totalCount; ++i)
      if (auto* cell = Cell<DirectoryItemUI>(i); cell && cell->data().directoryDefine.directoryEnum == entry)
        return cell;
    return nullptr;
  }
  Button* rewardBtn() { return screen->rewardBtn.Get(); }
  bool Shows(const char* child) { return rewardBtn()->transform().Find(child)->gameObject().activeSelf(); }
  CommonRewardUI* popup() { return screen->directoryRewardUI.Get(); }

  // The entries are out of order on purpose of the number check: Dog comes first but has index 2.
  // Its reward of 12.5 makes the paid amount and the displayed one differ. The directoryEnum
  // numbers must agree with the D values used in the tests.
  std::shared_ptr<DirectoryConfig> config = DirectoryConfig::FromText(R"({"directoryArr":[
      {"index":2,"directoryEnum":2,"name":"Dog","desc":"Chases things.","photo":"directory/Dog",
       "rewardBottleCap":12.5,"animationObject":"test/DogFigure"},
      {"index":1,"directoryEnum":0,"name":"Child","photo":"directory/Child","rewardBottleCap":20},
      {"index":3,"directoryEnum":3,"name":"Car","photo":"directory/Car","rewardBottleCap":5}
    ]})",
                                                                      "test");
  // Has to stay below config: members are initialised in the order of declaration, and this one
  // takes config.
  std::shared_ptr<DirectoryMgr> mgr = std::make_shared<DirectoryMgr>(config, upload);
  DirectoryUI* screen = nullptr;
};

TEST_F(DirectoryScreenTest, EveryEntryIsListedByNumberAndLockedOnesHideTheirName) {
  mgr->unlockNewDirectory(D::Child);
  mgr->unlockNewDirectory(D::Dog);
  // Child is now unlocked and checked, Dog only unlocked, and Car neither, which gives the three
  // kinds of row expected below.
  mgr->checkDirectory(D::Child);
  screen->Show(true);
  ASSERT_EQ(list->totalCount, 3);
  struct Row {
    D entry;
    const char* index;
    const char* name;
    const char* photo;
    bool detail, redPoint;
  };
  int at = 0;
  // Listed in number order, not config order. A locked row also swaps its photo for the lock
  // picture and offers no detail button.
  for (const Row& r : {Row{D::Child, "1.", "Child", "directory/Child", true, false},
                       Row{D::Dog, "2.", "Dog", "directory/Dog", true, true},
                       Row{D::Car, "3.", "??????", "directory/Lock", false, false}}) {
    SCOPED_TRACE(r.name);
    DirectoryItemUI* cell = Cell<DirectoryItemUI>(at++);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->data().directoryDefine.directoryEnum, r.entry);
    EXPECT_EQ(cell->index.Get()->text(), r.index);
    EXPECT_EQ(cell->enemyName.Get()->text(), r.name);
    EXPECT_EQ(cell->photo.Get()->sprite, r.photo);
    EXPECT_EQ(Active(cell->detailBtn), r.detail);
    EXPECT_EQ(Active(cell->redPoint), r.redPoint);
  }
}

TEST_F(DirectoryScreenTest, OpeningPaysTheTruncatedCapsOnceAndShowsTheExactAmount) {
  mgr->unlockNewDirectory(D::Dog);
  screen->Show(true);
  DirectoryItemUI* dog = CellOf(D::Dog);
  ASSERT_NE(dog, nullptr);
  dog->detailBtn.Get()->onClick.Invoke();
  // Opening the detail already takes the badge off the row, while the reward is still waiting to
  // be collected.
  EXPECT_FALSE(Active(dog->redPoint));
  EXPECT_TRUE(screen->detailUI.Get()->activeSelf());
  // The detail panel shows the bare number; the rows add a dot to it.
  EXPECT_EQ(screen->detailIndex.Get()->text(), "2");
  EXPECT_EQ(screen->introduce.Get()->text(), "Chases things.");
  ASSERT_NE(screen->figure(), nullptr);
  EXPECT_EQ(screen->figure()->transform().parent(), &screen->AnimationContainer.Get()->transform());
  EXPECT_TRUE(rewardBtn()->interactable);
  EXPECT_TRUE(Shows("CanRewardImg"));
  EXPECT_FALSE(Shows("Sign"));

  rewardBtn()->onClick.Invoke();
  // The fraction is cut off, so 12.5 pays 12 caps, though the popup below still reads 12.5.
  EXPECT_EQ(Caps(), 12);
  EXPECT_TRUE(popup()->gameObject().activeSelf());
  EXPECT_EQ(popup()->rewardCount.Get()->text(), "12.5");
  EXPECT_EQ(popup()->icon.Get()->sprite, "ui_bottle_cap");
  EXPECT_FALSE(rewardBtn()->interactable);
  EXPECT_FALSE(Shows("CanRewardImg"));
  EXPECT_TRUE(Shows("Sign"));
  // The old listener is gone, and a new showing of the detail keeps the button off.
  rewardBtn()->onClick.Invoke();
  dog->detailBtn.Get()->onClick.Invoke();
  // Invoking the event does not go through the button's interactable flag, so only the removed
  // listener prevents a second payment, which would make this 24.
  EXPECT_EQ(Caps(), 12);
  EXPECT_FALSE(rewardBtn()->interactable);
  EXPECT_TRUE(Shows("Sign"));
  EXPECT_TRUE(mgr->getDirectoryInfo(D::Dog).isCheck);
}

TEST_F(DirectoryScreenTest, TheRewardButtonIsOffForLockedAndOpenedEntries) {
  mgr->unlockNewDirectory(D::Child);
  mgr->unlockNewDirectory(D::Dog);
  mgr->checkDirectory(D::Child);
  screen->Show(true);
  struct Case {
    D entry;
    bool enabled;
  };
  // Car is still locked, Child is unlocked but already checked, and Dog is unlocked and unchecked,
  // so Dog alone offers a reward.
  for (const Case& c : {Case{D::Car, false}, Case{D::Child, false}, Case{D::Dog, true}}) {
    SCOPED_TRACE(static_cast<int>(c.entry));
    // A copy of the service's data, so the change on the next line reaches only the screen's
    // argument.
    DirectoryItemData row = mgr->getDirectoryInfo(c.entry);
    row.isCheck = false;  // the screen asks the service, not its row
    screen->resetRewardButton(row);
    EXPECT_EQ(rewardBtn()->interactable, c.enabled);
    EXPECT_EQ(Shows("CanRewardImg"), c.enabled);
    EXPECT_EQ(Shows("Sign"), !c.enabled);
    // Exactly one listener when the reward is on offer: a second would pay twice, and one left on
    // a disabled button could still pay.
    EXPECT_EQ(rewardBtn()->onClick.listenerCount(), c.enabled ? 1u : 0u);
  }
}

TEST_F(DirectoryScreenTest, TheSideMenuBadgeLastsUntilEveryUnlockedEntryIsOpened) {
  GameObject* m = engine.CreateGameObject("Menu");
  auto* menu = m->AddComponent<MenuUI>();
  Button* button = Part<Button>(*m, "DirectoryBtn");
  // The menu is given no handle to the dot, only to its button, so the dot has to be a child of
  // that button.
  GameObject* dot = Child(button->gameObject(), "RedPoint", false);
  menu->directoryBtn = button->GetHandle<Button>();
  MenuUI::Collaborators c;
  c.directoryMgr = mgr;
  // The menu must know the service before the first unlock below, since the badge is expected to
  // follow at once, with no frame in between.
  menu->SetCollaborators(c);
  Frames(1);
  mgr->unlockNewDirectory(D::Child);
  EXPECT_TRUE(dot->activeSelf());
  mgr->unlockNewDirectory(D::Dog);
  mgr->checkDirectory(D::Child);
  EXPECT_TRUE(dot->activeSelf()) << "the dog is still unopened";
  mgr->checkDirectory(D::Dog);
  EXPECT_FALSE(dot->activeSelf());
}

}  // namespace
}  // namespace hw::test
