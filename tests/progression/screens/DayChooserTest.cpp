/*
 * Runs the day chooser template against a DayLevelMgr, days defined in code and stored progress,
 * and checks which days are listed, what the cards show, how selection scrolls and how the window
 * moves. Saved records and changes to the days have to be made before Open, which writes the
 * progress, sets up the manager and hands both to the screen before its first frames. Listed asks
 * the screen which days are enabled, while Card reaches the live cells by list position, which is
 * usually not the day number.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/i18n/LocalizedTextEx.h"
#include "progression/equip/EquipStore.h"
#include "progression/repository/Repository.h"
#include "progression/screens/daychooser/ChooseLevelNoteTipCard.h"
#include "progression/screens/daychooser/ChooseLevelUI.h"
#include "progression/screens/daychooser/LevelCard.h"
#include "progression/screens/daychooser/ListEndItem.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/daylevel/LevelStore.h"
#include "run/world/IGameWorld.h"
#include "tests/progression/screens/ScreenTemplateFixture.h"

namespace hw::test {
namespace {

// A world that stays in the start menu and ignores restart and reload, so choosing a day has no
// effect beyond the manager and the screen.
class StillWorld : public IGameWorld {
 public:
  Event<int, bool, bool> endGame;
  std::string scene;
  std::vector<int> speeds;
  Event<int, bool, bool>& EndGameEvent() override { return endGame; }
  void SetSpeedLevel(int value) override { speeds.push_back(value); }
  GameStateEnum state() const override { return GameStateEnum::StartMenu; }
  const std::string& loadedSceneName() const override { return scene; }
  void RestartGame() override {}
  void ReloadForChosenDay() override {}
};

// unlockBy names the day whose win opens a special day. With -1 there is no such condition: the
// Halloween day made that way below is listed even at progress 2.
DayLevelConfig DayOf(int dayNum, LevelType type = LevelType::Level, int unlockBy = -1) {
  DayLevelConfig d;
  d.dayNum = dayNum;
  d.levelName = "Day " + std::to_string(dayNum);
  d.levelType = type;
  d.unlookLevelBydayNum = unlockBy;
  d.levelConfigs = {Entry("NightScene", 1)};
  return d;
}

class DayChooser : public ScreenTemplateFixture {
 protected:
  std::shared_ptr<StillWorld> world = std::make_shared<StillWorld>();
  std::shared_ptr<DaysInCode> days = std::make_shared<DaysInCode>();
  std::shared_ptr<Repository> repository = std::make_shared<Repository>(catalogue);
  std::shared_ptr<EquipStore> equip;
  DayLevelMgr* mgr = nullptr;
  GameObject* root = nullptr;
  ChooseLevelUI* chooser = nullptr;

  void SetUp() override {
    ScreenTemplateFixture::SetUp();
    // Five ordinary days, plus an endless one that waits for a win on day 3.
    days->days = {DayOf(1), DayOf(2), DayOf(3), DayOf(4), DayOf(5), DayOf(1000, LevelType::Endless, 3)};
  }
  // Loads the whole store, changes one day and writes it back, so records of other days survive.
  // The braces follow the field order: fails, passes, day number, seen.
  static void Record(int day, int fails, int passes, bool seen = false) {
    LevelStore s = LevelStore::GetStore();
    s.SetLevelData({fails, passes, day, seen});
    s.Store();
  }
  // Progress and chosen day go into the store before the manager is created. A chosen day of 0
  // leaves that key untouched.
  void Open(int progress, int chosen = 0) {
    LocalStore::SetInt(DayLevelMgr::kDayCountKey, progress);
    if (chosen) LocalStore::SetInt(DayLevelMgr::kChosenDayKey, chosen);
    // The last number of an entry is the day that unlocks the item: HatA belongs to day 2, while
    // Stick and HatB share day 3, in that order.
    equip = std::make_shared<EquipStore>(std::make_shared<EquipStoreConfig>(EquipStoreConfig{
                                             {{"HatA", 10, true, 2}, {"Stick", 10, false, 3}, {"HatB", 10, true, 3}}}),
                                         repository, coinsShared, upload);
    mgr = engine.CreateGameObject("Days")->AddComponent<DayLevelMgr>();
    mgr->Setup(Handle<IGameWorld>(std::static_pointer_cast<IGameWorld>(world)), upload, nullptr, days, nullptr);
    root = Build("ui/chooselevel/ChooseLevel");
    chooser = root->GetComponent<ChooseLevelUI>();
    ASSERT_NE(chooser, nullptr);
    // Must come before the frames below, in which the screen creates its list from these
    // collaborators; hasCreated confirms that it did.
    chooser->SetCollaborators({mgr->GetHandle<DayLevelMgr>(), days, {}, equip, catalogue});
    Frames(2);
    ASSERT_TRUE(chooser->hasCreated);
  }
  RecyclingList* List() { return chooser->scroll.Get(); }
  // Takes a position in the list, so with the default days index 3 is day 4. Gives null when no
  // cell is live there.
  LevelCard* Card(int index) {
    GameObject* g = List()->CellAt(index);
    return g ? g->GetComponent<LevelCard>() : nullptr;
  }
  std::vector<int> Listed() {
    std::vector<int> out;
    for (const DayLevelConfig* d : chooser->GetEnableLevel()) out.push_back(d->dayNum);
    return out;
  }
  bool TipShowsNew() {
    auto* tip = chooser->noteCard.Get();
    Image* mark = tip->card.Get()->circleImg.Get();
    return mark->gameObject().activeSelf();
  }
};

TEST_F(DayChooser, ListsReachedDaysAndSpecialDaysOnceTheirDayIsWon) {
  days->days.push_back(DayOf(500, LevelType::Halloween, -1));
  struct Case {
    const char* what;
    int progress;
    bool day3Won;
    std::vector<int> listed;
  };
  // Reaching day 3 is not enough for day 1000; it takes the recorded win. Days keep their
  // configured order, which is why 1000 stands before 500.
  for (const Case& c :
       {Case{"day 3 not reached", 2, false, {1, 2, 500}}, Case{"day 3 reached, not won", 3, false, {1, 2, 3, 500}},
        Case{"day 3 won", 4, true, {1, 2, 3, 4, 1000, 500}}}) {
    SCOPED_TRACE(c.what);
    // A fresh store for each case, opened before Record and Open write to it; otherwise the
    // progress and wins of the previous case would carry over.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    if (c.day3Won) Record(3, 0, 1);
    Open(c.progress);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(static_cast<int>(chooser->dataArr.size()), static_cast<int>(c.listed.size()));
    // The screen goes before the manager it holds a handle to, and a frame runs before the next
    // case builds new ones.
    engine.Destroy(root);
    engine.Destroy(&mgr->gameObject());
    Frames(1);
  }
}

TEST_F(DayChooser, TheListHasAnEndFillerFromTwoCardsOnAndNothingForOne) {
  struct Case {
    int progress;
    int total;
    bool tip;
  };
  // At progress 1 the single day yields a total of 0 and no tip card. At progress 3 there are
  // three cards and the filler, 4 in all, so index 2 is still a card and index 3 the end item.
  for (const Case& c : {Case{1, 0, false}, Case{3, 4, true}}) {
    SCOPED_TRACE(c.progress);
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    Open(c.progress);
    EXPECT_EQ(chooser->TotalCount(), c.total);
    EXPECT_EQ(List()->totalCount, c.total);
    EXPECT_EQ(chooser->noteCard.Get()->gameObject().activeSelf(), c.tip);
    EXPECT_EQ(chooser->TemplateName(2), c.total ? "ui/chooselevel/LevelCard" : "ui/chooselevel/EndItem");
    EXPECT_EQ(chooser->TemplateName(3), "ui/chooselevel/EndItem");
    engine.Destroy(root);
    engine.Destroy(&mgr->gameObject());
    Frames(1);
  }
}

TEST_F(DayChooser, TheFillerNeverGetsANegativeHeight) {
  struct Case {
    float viewport, spacing, before, height;
  };
  // The height is the viewport less the cards before it and two spacings: 600 - 130 - 20 = 450. A
  // viewport of 150 leaves exactly 0, and one of 100 would give -50, which is held at 0.
  for (const Case& c : {Case{600, 10, 130, 450}, Case{150, 10, 130, 0}, Case{100, 10, 130, 0}})
    EXPECT_FLOAT_EQ(ListEndItem::FillerHeight(c.viewport, c.spacing, c.before), c.height);
}

TEST_F(DayChooser, ClickingACardChoosesItsDayAndScrollsAtAThousandPerCard) {
  Open(5, 1000);  // a chosen day that is not listed (day 3 never won): the first card
  EXPECT_EQ(chooser->selectIdx, 0);
  ASSERT_NE(Card(0), nullptr);
  EXPECT_TRUE(Card(0)->hasSelect);
  posted.clear();
  // Clicking the selected card is a no-op, so not even the click sound is posted.
  Card(0)->clickBtn.Get()->onClick.Invoke();  // already selected
  EXPECT_TRUE(posted.empty());
  ASSERT_NE(Card(3), nullptr);
  float before = List()->scrollOffset();
  Card(3)->clickBtn.Get()->onClick.Invoke();
  EXPECT_EQ(posted, (std::vector<std::uint32_t>{SoundIds::EVENTS::PLAY_CLICK_UI_COMMON}));
  EXPECT_EQ(chooser->selectIdx, 3);
  // The manager stores the day number, not the index: position 3 holds day 4.
  EXPECT_EQ(mgr->GetChosenDay(), 4);
  EXPECT_TRUE(Card(3)->hasSelect);
  EXPECT_FALSE(Card(0)->hasSelect);
  Frames(1);
  // Going from card 0 to card 3 crosses three cards, so the speed is 3000 units a second and one
  // frame of a sixtieth of a second moves the list by 50.
  EXPECT_NEAR(List()->scrollOffset() - before, 3000.0f / 60.0f, 0.5f);
}

TEST_F(DayChooser, NewMarksAreSavedWhenADayIsFirstSelectedAndDayZeroIsNeverNew) {
  // With day 0 at the front, list positions equal day numbers in this test: Card(1) is day 1 and
  // Card(3) is day 3.
  days->days.insert(days->days.begin(), DayOf(0));
  Record(2, 0, 0, true);
  Open(3, 1);
  // Day 0 never new, day 1 seen by being the chosen day, day 2 seen before.
  EXPECT_EQ(chooser->newLevelList, (std::vector<int>{3}));
  EXPECT_TRUE(LevelStore::GetStore().GetLevelData(1).disableNew);
  EXPECT_FALSE(Card(1)->circleImg.Get()->gameObject().activeSelf());
  EXPECT_TRUE(Card(3)->circleImg.Get()->gameObject().activeSelf());
  EXPECT_TRUE(TipShowsNew());
  Card(3)->clickBtn.Get()->onClick.Invoke();
  // Selecting the day writes the mark to the store at once and also takes the day off the screen's
  // own list.
  EXPECT_TRUE(LevelStore::GetStore().GetLevelData(3).disableNew);
  EXPECT_TRUE(chooser->newLevelList.empty());
  // The tip card follows at the next close of the window.
  chooser->OpenWindow();
  // A full second lets the window finish moving; a close requested while it still moves would be
  // ignored.
  Seconds(1);
  chooser->CloseWindow();
  Seconds(1);
  EXPECT_FALSE(TipShowsNew());
}

TEST_F(DayChooser, TheWindowIgnoresTapsWhileItMoves) {
  Open(3);
  chooser->OpenWindow();
  EXPECT_TRUE(chooser->uiAnimBusy);
  EXPECT_TRUE(chooser->closeBtn.Get()->gameObject().activeSelf());
  EXPECT_FALSE(chooser->openBtn.Get()->gameObject().activeSelf());
  chooser->CloseWindow();  // ignored
  // Opening takes between 0.3 and 0.6 seconds.
  Seconds(0.3);
  EXPECT_TRUE(chooser->uiAnimBusy);
  Seconds(0.3);
  EXPECT_FALSE(chooser->uiAnimBusy);
  // The close button is still shown after the move, so the early close request was dropped and not
  // queued for later.
  EXPECT_TRUE(chooser->closeBtn.Get()->gameObject().activeSelf());
  chooser->CloseWindow();
  Seconds(0.8);
  EXPECT_FALSE(chooser->uiAnimBusy);
  EXPECT_TRUE(chooser->openBtn.Get()->gameObject().activeSelf());
  EXPECT_TRUE(chooser->noteCard.Get()->gameObject().activeSelf());
}

TEST_F(DayChooser, ACardShowsTheUnlockItemByWinsLockAndKind) {
  Open(3);
  // One live card is refilled for all the cases, so a case also fails if something from the
  // previous one is left on the card.
  LevelCard* card = Card(chooser->selectIdx);
  ASSERT_NE(card, nullptr);
  struct Case {
    const char* what;
    int passes;
    LevelType type;
    bool icon, locked;
    bool equip;
    const char* text;
    bool stamp;
  };
  // The item shows when there is an icon, the day is not endless, and the day is unwon or the item
  // still locked. The stamp takes the item's place once the day is won and the item unlocked; a
  // win with the item still locked gives no stamp yet.
  for (const Case& c : {
           Case{"never won, locked", 0, LevelType::Level, true, true, true, "ui/chooselevel/unlock", false},
           Case{"never won, had", 0, LevelType::Level, true, false, true, "ui/chooselevel/unlocked", false},
           Case{"won, still locked", 2, LevelType::Level, true, true, true, "ui/chooselevel/unlock", false},
           Case{"won, unlocked", 2, LevelType::Level, true, false, false, nullptr, true},
           Case{"endless", 0, LevelType::Endless, true, true, false, nullptr, false},
           Case{"no icon", 0, LevelType::Level, false, true, false, nullptr, false},
       }) {
    SCOPED_TRACE(c.what);
    ChooseCardInfo info;
    info.index = 0;
    info.config = DayOf(2, c.type);
    // One fail in every case, which is the count the card must print below.
    info.levelData = {1, c.passes, 2, true};
    if (c.icon) {
      info.equipInfo = EquipInfoAsset{};
      info.equipInfo->equipType = EquipType::Hat;
      info.equipInfo->icon = "equip/HatA";
    }
    info.locked = c.locked;
    card->SetItemData(info);
    EXPECT_EQ(card->equipNode.Get()->activeSelf(), c.equip);
    // Cases without a text have the item node hidden, so its caption is not checked.
    if (c.text) {
      EXPECT_EQ(card->unlockText.Get()->TranslationName(), c.text);
    }
    EXPECT_EQ(card->passStampImg.Get()->gameObject().activeSelf(), c.stamp);
    EXPECT_EQ(card->failText.Get()->text(), "1");
  }
}

TEST_F(DayChooser, CardsFindTheirDaysUnlockItemInStoreOrder) {
  Open(3);
  // Day 2 unlocks HatA (locked); day 3 has Stick first and a locked HatB.
  ASSERT_GE(chooser->dataArr.size(), 3u);
  const ChooseCardInfo& day2 = chooser->dataArr[1];
  const ChooseCardInfo& day3 = chooser->dataArr[2];
  ASSERT_TRUE(day2.equipInfo && day3.equipInfo);
  EXPECT_EQ(day2.equipInfo->icon, "equip/HatA");
  EXPECT_TRUE(day2.locked);
  // Both Stick and HatB belong to day 3; the picture is that of the one standing first in the
  // store.
  EXPECT_EQ(day3.equipInfo->icon, "equip/Stick");
  EXPECT_TRUE(day3.locked);
  // Day 1 has no item in the store, so its card data carries none.
  EXPECT_FALSE(chooser->dataArr[0].equipInfo);
}

TEST_F(DayChooser, BackgroundsByDayKindAndColoursByDayNumber) {
  std::vector<std::string> sprites{"cl/Level", "cl/Endless", "cl/Halloween"};
  // The sprite is picked by the day kind in its name. If none matches, the first one is used, and
  // an empty list gives an empty name instead of an access out of range.
  EXPECT_EQ(LevelCard::BackgroundFor(sprites, LevelType::Halloween), "cl/Halloween");
  EXPECT_EQ(LevelCard::BackgroundFor({"cl/Other", "cl/Level"}, LevelType::Endless), "cl/Other");
  EXPECT_EQ(LevelCard::BackgroundFor({}, LevelType::Level), "");
  Open(3, 2);
  LevelCard* card = Card(1);  // day 2
  ASSERT_NE(card, nullptr);
  // The palette is indexed by day number and wraps round: with five colours, day 2 takes entry 2
  // and day 7 takes it again. The card's list position, 1 here, plays no part.
  EXPECT_EQ(card->bgImg.Get()->color, card->colorArr[2 % card->colorArr.size()]);
}

}  // namespace
}  // namespace hw::test
