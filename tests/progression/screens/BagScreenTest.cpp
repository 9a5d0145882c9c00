/*
 * Drives the bag screen, built from its UI template, and checks what taps on rows and slots do to
 * the list, the slot icons, the worn set and the posted sounds. A test begins with Open, which
 * stocks the repository, creates the equip status and only then builds and shows the screen. Row
 * and RowOf reach the live cells while Listed reads the screen's data array, so data and display
 * can be checked separately.
 */
#include <gtest/gtest.h>

#include "actors/child/ChildEquipStatus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/audio/SoundIds.h"
#include "progression/repository/Repository.h"
#include "progression/screens/bag/EquipSlot.h"
#include "progression/screens/bag/RepositoryItem.h"
#include "progression/screens/bag/RepositoryUI.h"
#include "tests/progression/screens/ScreenTemplateFixture.h"

namespace hw::test {
namespace {

class BagScreen : public ScreenTemplateFixture {
 protected:
  std::shared_ptr<Repository> repository = std::make_shared<Repository>(catalogue);
  std::shared_ptr<ChildEquipStatus> equip;
  GameObject* root = nullptr;
  RepositoryUI* bag = nullptr;
  int repacks = 0;
  ScopedConnection repacked;

  void Open(std::vector<std::string> owned) {
    for (auto& id : owned) repository->AddItem(id, 1);
    auto* status = engine.CreateGameObject("ChildStatus")->AddComponent<ChildEquipStatus>();
    status->SetCollaborators(catalogue, repository);
    // The component belongs to its game object, so the deleter does nothing; a default one would
    // delete it a second time.
    equip = std::shared_ptr<ChildEquipStatus>(status, [](ChildEquipStatus*) {});
    repacked = equip->onPackageEquipEvent.Subscribe([this] { ++repacks; });
    root = Build("ui/bag/RepositoryUI");
    bag = root->GetComponent<RepositoryUI>();
    ASSERT_NE(bag, nullptr);
    bag->InitDP({}, repository, catalogue, equip);
    Frames(1);
    bag->Show(true);
    Frames(1);
  }
  // Gives null when the list has no cell at that index. Tap dereferences its row unchecked, so
  // pass it only rows that are listed.
  RepositoryItem* Row(int index) {
    GameObject* g = bag->scrollRectList.Get()->CellAt(index);
    return g ? g->GetComponent<RepositoryItem>() : nullptr;
  }
  // Looks the id up in the current data array, so an item hidden by a slot filter gives null.
  RepositoryItem* RowOf(const std::string& id) {
    for (auto& r : bag->equipItemArr)
      if (r.itemInfo.templateID == id) return Row(r.index);
    return nullptr;
  }
  void Tap(RepositoryItem* row) { row->content.Get()->onClick.Invoke(); }
  void TapSlot(const char* name) {
    Find<Button>(*root, (std::string("Panel/Slots/") + name).c_str())->onClick.Invoke();
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> ids;
    for (auto& r : bag->equipItemArr) ids.push_back(r.itemInfo.templateID);
    return ids;
  }
  std::string SlotIcon(const char* name) {
    auto* slot = Find<EquipSlot>(*root, (std::string("Panel/Slots/") + name).c_str());
    Image* icon = slot->equipIcon.Get();
    // An inactive icon counts as no icon, even if its image still holds a sprite name.
    return icon->gameObject().activeSelf() ? icon->sprite : "";
  }
};

TEST_F(BagScreen, OpeningClearsTheNewFlagsButTheRowsKeepTheirBadgesUntilTapped) {
  Open({"HatA", "Gone", "Stick"});  // an id the catalogue lacks is left out
  EXPECT_EQ(Listed(), (std::vector<std::string>{"HatA", "Stick"}));
  // The repository has nothing new left, yet both rows below still show their badge, so a badge
  // does not follow the flag live.
  EXPECT_FALSE(repository->HaveNewItem());
  ASSERT_TRUE(Row(0) && Row(1));
  EXPECT_TRUE(Row(0)->redPoint.Get()->activeSelf());
  EXPECT_TRUE(Row(1)->redPoint.Get()->activeSelf());
  Tap(Row(1));
  EXPECT_FALSE(Row(1)->redPoint.Get()->activeSelf());
  EXPECT_TRUE(Row(0)->redPoint.Get()->activeSelf());
  // The next showing fills from the cleared flags.
  bag->Hide(true);
  bag->Show(true);
  EXPECT_FALSE(Row(0)->redPoint.Get()->activeSelf());
}

TEST_F(BagScreen, WearingDeselectsTheOtherOfItsTypeAndOnlyWearingPlaysTheSound) {
  Open({"HatA", "HatB", "Stick"});
  // Drops whatever was posted while opening, so the count of three below covers the taps alone.
  posted.clear();
  Tap(RowOf("HatA"));
  EXPECT_EQ(equip->equipSet(), (std::set<std::string>{"HatA"}));
  EXPECT_EQ(SlotIcon("Hat"), "equip/HatA");
  Tap(RowOf("Stick"));
  // The worn set goes from HatA to HatA and Stick, then HatB pushes out HatA and leaves Stick,
  // which is of another type.
  Tap(RowOf("HatB"));
  EXPECT_EQ(equip->equipSet(), (std::set<std::string>{"HatB", "Stick"}));
  // HatA was added first, so it is entry 0; the data entry and the live row must both lose the
  // selection.
  EXPECT_FALSE(bag->equipItemArr[0].hasSelect);
  EXPECT_FALSE(RowOf("HatA")->hasSelect);
  EXPECT_TRUE(RowOf("Stick")->hasSelect);
  EXPECT_EQ(SlotIcon("Hat"), "equip/HatB");
  EXPECT_EQ(posted.size(), 3u);
  for (auto id : posted) EXPECT_EQ(id, SoundIds::EVENTS::PLAY_DRESS_EQUIP);
  posted.clear();
  Tap(RowOf("HatB"));  // take it off
  EXPECT_EQ(equip->equipSet(), (std::set<std::string>{"Stick"}));
  EXPECT_EQ(SlotIcon("Hat"), "");
  EXPECT_TRUE(posted.empty());
  // Saved at once, in the saved scope.
  EXPECT_NE(LocalStore::GetString(ChildEquipStatus::StoreKey, "").find("Stick"), std::string::npos);
  // Four taps changed the worn set without a repack event; hiding the bag then raises a single one
  // for all of them.
  EXPECT_EQ(repacks, 0);
  bag->Hide(true);
  EXPECT_EQ(repacks, 1);
}

TEST_F(BagScreen, SlotsFilterTheListAndGiveWayToEachOther) {
  Open({"HatA", "Stick", "Mimi0", "HatB", "Belt"});
  struct Step {
    const char* tap;
    std::vector<std::string> listed;
    bool hat, handheld;
  };
  // The steps share one screen, so each starts where the last ended: Handheld replaces the Hat
  // filter, and a second tap on Handheld lifts the filter and brings back all five items.
  for (const Step& s : {Step{"Hat", {"HatA", "HatB"}, true, false}, Step{"Handheld", {"Stick"}, false, true},
                        Step{"Handheld", {"HatA", "Stick", "Mimi0", "HatB", "Belt"}, false, false}}) {
    SCOPED_TRACE(s.tap);
    TapSlot(s.tap);
    EXPECT_EQ(Listed(), s.listed);
    EXPECT_EQ(Find<EquipSlot>(*root, "Panel/Slots/Hat")->hasSelect(), s.hat);
    EXPECT_EQ(Find<EquipSlot>(*root, "Panel/Slots/Handheld")->hasSelect(), s.handheld);
  }
}

TEST_F(BagScreen, WornItemsFillTheirSlotsAndOneWithoutAnIconShowsNone) {
  Open({"Belt", "Stick"});
  // Worn directly through the status rather than by tapping rows, so the bag is hidden and shown
  // again to pick up the change.
  equip->Equip("Belt", EquipScope::Global);
  equip->Equip("Stick", EquipScope::Global);
  bag->Hide(true);
  bag->Show(true);
  EXPECT_EQ(SlotIcon("Handheld"), "equip/Stick");
  // Belt is worn, as its selected row shows below, but it has no icon to put in the slot.
  EXPECT_EQ(SlotIcon("Accessory"), "");
  EXPECT_EQ(SlotIcon("Hat"), "");
  EXPECT_TRUE(RowOf("Belt")->hasSelect);
  EXPECT_FLOAT_EQ(RowOf("Belt")->content.Get()->gameObject().GetComponent<RectTransform>()->anchoredPosition.x,
                  RepositoryItem::kSelectedX);
}

}  // namespace
}  // namespace hw::test
