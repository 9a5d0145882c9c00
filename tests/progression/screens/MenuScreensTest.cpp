/*
 * Drives the menu and the settings screen headless, with hand-written fakes behind them and real
 * progress and audio managers. In the menu tests a single set of news flags feeds the fake stores
 * through a pointer, so a test sets the flags, calls Build, and then reads the result as red
 * points and visible buttons. Build must come before any use of the menu, because it makes the
 * progress manager, the buttons and the collaborators and then runs a frame. The settings tests
 * wire their screen in the test body and call its click handlers directly. Both fixtures give
 * LocalStore a fresh in-memory store for each test and remove it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/channel/IFAQServerProxy.h"
#include "foundation/contracts/IAchievementMgr.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/INotifyMgr.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/store/LocalStore.h"
#include "progression/progress/GameProgressMgr.h"
#include "progression/screens/MenuUI.h"
#include "progression/screens/SettingUI.h"
#include "tests/support/TimerFixture.h"

namespace hw::test {
namespace {

// One notice, unread until read.
class FakeNotices : public INotifyMgr {
 public:
  bool hasNewMail() override { return !read_; }
  void readMail() override { read_ = true; }

 private:
  bool read_ = false;
};

using F = GameProgressFunctionEnum;

// The fakes keep a pointer to this struct, so a flag changed later is seen at their next query.
// The badge cases fill it by position, so the order upgrade, equip, item, achievement must stay in
// step with that table.
struct News {
  bool upgrade = false, equip = false, item = false, achievement = false;
};

// Only canUpgradeOneItem follows the flags; the rest answers as an empty store would. The News it
// points at is not owned and must outlive the fake. The three fakes after it that take a News work
// the same way.
class NewsUpgrade : public IUpgradeStore {
 public:
  const News* news;
  explicit NewsUpgrade(const News* n) : news(n) {}
  int ItemCount() const override { return 0; }
  std::vector<UpgradeStoreItemInfo> GetAllItem() const override { return {}; }
  const UpgradeStoreItemInfo* GetItemInfo(DroppedItemType) const override { return nullptr; }
  int GetCurrLevel(DroppedItemType) const override { return 0; }
  bool Upgrade(DroppedItemType) override { return false; }
  bool canUpgradeOneItem() const override { return news->upgrade; }
};

class NewsEquip : public IEquipStore {
 public:
  const News* news;
  explicit NewsEquip(const News* n) : news(n) {}
  int ItemCount() const override { return 0; }
  std::vector<EquipStoreItemInfo> GetAllItem() const override { return {}; }
  const EquipStoreItemInfo* GetItemInfo(const std::string&) const override { return nullptr; }
  bool BuyItem(const std::string&) override { return false; }
  void UnlockItem(const std::string&) override {}
  void CheckNewEquip() override {}
  bool HaveNewEquip() const override { return news->equip; }
};

class NewsRepository : public IRepository {
 public:
  const News* news;
  explicit NewsRepository(const News* n) : news(n) {}
  void AddItem(const std::string&, int) override {}
  int RemoveItem(const std::string&, int) override { return 0; }
  int GetItemNum(const std::string&) const override { return 0; }
  std::vector<std::pair<std::string, ItemStore>> GetAllItem() const override { return {}; }
  int GetItemKindNum() const override { return 0; }
  void CheckNewItems() override {}
  bool HaveNewItem() const override { return news->item; }
};

class NewsAchievements : public IAchievementMgr {
 public:
  const News* news;
  explicit NewsAchievements(const News* n) : news(n) {}
  void AddRecord(AchievementType, std::int64_t) override {}
  void SetRecord(AchievementType, std::int64_t) override {}
  void WirteAchievementForGameEnd() override {}
  bool CheckNewAchievement() const override { return news->achievement; }
  std::vector<AchievementInfo> GetAllAchievementInfo() const override { return {}; }
  int AchievementCount() const override { return 0; }
  void GetAchievementReward(AchievementType, const std::string&) override {}
};

// Never reports a new directory, so the directory can't be what lights the arrow in a badge case.
class NoDirectory : public IDirectoryMgr {
 public:
  void unlockNewDirectory(DirectoryEnum) override {}
  bool checkNewDirectory() const override { return false; }
};

class MenuTest : public TimerFixture {
 protected:
  News news;
  std::shared_ptr<GameProgressSetting> setting = std::make_shared<GameProgressSetting>();
  std::shared_ptr<GameProgressMgr> progress;
  std::shared_ptr<FakeNotices> notices = std::make_shared<FakeNotices>();
  MenuUI* menu = nullptr;
  // Numbers the step ids over all builds of a test, because the in-memory save lasts for the whole
  // test. The seven badge cases therefore unlock Test1 to Test7.
  int builds = 0;

  void SetUp() override { LocalStore::SetStore(PreferenceStore::OpenInMemory()); }
  void TearDown() override { LocalStore::SetStore(nullptr); }

  // The child must be called RedPoint, since Build and Dot look it up by that name. It starts
  // hidden, so a point found active was switched on by the menu.
  Button* MenuButton(GameObject& parent, const char* name) {
    GameObject* g = engine.CreateGameObject(name, &parent.transform());
    g->AddComponent<Image>();
    GameObject* dot = engine.CreateGameObject("RedPoint", &g->transform());
    dot->SetActive(false);
    return g->AddComponent<Button>();
  }
  // Makes a complete menu whose unlocked functions are exactly those given. It can be called again
  // within a test, and then progress and menu point at the newest objects.
  void Build(std::vector<F> unlocked) {
    GameProgressStepInfo step;
    step.id = "Test" + std::to_string(++builds);  // a step unlocks once per save
    step.target.unlockFunction = std::move(unlocked);
    // The shared setting is overwritten, so the new manager knows this one step and none from an
    // earlier build.
    setting->setpArr = {step};
    progress = std::make_shared<GameProgressMgr>(setting);
    // Unlocking comes before the menu exists, so the functions are already open when its first
    // frame runs.
    progress->UnlockSetp(step);
    GameObject* g = engine.CreateGameObject("Menu");
    g->AddComponent<RectTransform>();
    menu = g->AddComponent<MenuUI>();
    menu->arrowBtn = MenuButton(*g, "Arrow")->GetHandle<Button>();
    menu->arrowRedPoint = menu->arrowBtn.Get()->transform().Find("RedPoint")->gameObject().GetHandle();
    menu->shopBtn = MenuButton(*g, "Shop")->GetHandle<Button>();
    menu->bagBtn = MenuButton(*g, "Bag")->GetHandle<Button>();
    menu->achievementBtn = MenuButton(*g, "Achievement")->GetHandle<Button>();
    menu->directoryBtn = MenuButton(*g, "Directory")->GetHandle<Button>();
    menu->settingBtn = MenuButton(*g, "Setting")->GetHandle<Button>();
    menu->notifyBtn = MenuButton(*g, "Notify")->GetHandle<Button>();
    // The collaborators are matched by position, and the two empty braces fill slots these tests
    // give nothing to. The News fakes are new for each build but all point at the fixture's news.
    menu->SetCollaborators({std::make_shared<NewsUpgrade>(&news),
                            {},
                            std::make_shared<NoDirectory>(),
                            std::make_shared<NewsAchievements>(&news),
                            std::make_shared<NewsRepository>(&news),
                            std::make_shared<NewsEquip>(&news),
                            {},
                            notices,
                            progress});
    // The tests read buttons and the arrow's point right after Build, so the menu gets a frame
    // with its collaborators in place first.
    Frames(1);
  }
  // Looks at the point's own flag and ignores its parents, so a badge can be on under a hidden
  // button. The case with the bag locked relies on this: it expects the bag's point to be on.
  static bool Dot(const Handle<Button>& b) { return b.Get()->transform().Find("RedPoint")->gameObject().activeSelf(); }
  static bool Visible(const Handle<Button>& b) { return b.Get()->gameObject().activeSelf(); }
};

// Plane alone is enough to show the shop, with EquipShop still locked. Achievement and directory
// are not in the list and stay hidden, while the setting and notify buttons show without being
// listed.
TEST_F(MenuTest, ButtonsFollowTheUnlockedFunctions) {
  Build({F::Bag, F::Plane});
  EXPECT_TRUE(Visible(menu->bagBtn));
  EXPECT_TRUE(Visible(menu->shopBtn));
  EXPECT_FALSE(Visible(menu->achievementBtn));
  EXPECT_FALSE(Visible(menu->directoryBtn));
  EXPECT_TRUE(Visible(menu->settingBtn));
  EXPECT_TRUE(Visible(menu->notifyBtn));
}

// A badge and the arrow follow different rules. With item news and nothing unlocked, the bag's
// badge is on but the arrow stays dark; unlocking Bag lights both. The unread notice is present in
// every case, yet "notice only" expects no arrow.
TEST_F(MenuTest, BadgesShowTheNewsAndTheArrowCountsOnlyUnlockedFunctionsButNotTheNotice) {
  struct Case {
    const char* name;
    std::vector<F> unlocked;
    News news;
    bool shop, bag, achievement, arrow;
  };
  // After the name and the unlocked list come the four news flags, then the expected shop, bag,
  // achievement and arrow. Upgrade news with only EquipShop open gives no shop badge; with Plane
  // open it gives both badge and arrow.
  const Case cases[] = {
      {"bag locked: its badge, no arrow", {}, {false, false, true, false}, false, true, false, false},
      {"bag unlocked", {F::Bag}, {false, false, true, false}, false, true, false, true},
      {"upgrade without Plane", {F::EquipShop}, {true, false, false, false}, false, false, false, false},
      {"upgrade with Plane", {F::Plane}, {true, false, false, false}, true, false, false, true},
      {"new equipment", {F::EquipShop}, {false, true, false, false}, true, false, false, true},
      {"achievement", {F::Achievement}, {false, false, false, true}, false, false, true, true},
      {"notice only", {F::Bag, F::Plane}, {}, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Build, because the arrow is checked straight after the frame that Build runs.
    news = c.news;
    Build(c.unlocked);
    EXPECT_EQ(menu->ArrowHasNews(), c.arrow);
    EXPECT_EQ(menu->arrowRedPoint.Get()->activeSelf(), c.arrow);
    menu->OnClickArrowBtn();  // opening refreshes every badge
    EXPECT_EQ(Dot(menu->shopBtn), c.shop);
    EXPECT_EQ(Dot(menu->bagBtn), c.bag);
    EXPECT_EQ(Dot(menu->achievementBtn), c.achievement);
    EXPECT_TRUE(Dot(menu->notifyBtn)) << "one unread notice";
    EXPECT_FALSE(menu->arrowRedPoint.Get()->activeSelf()) << "hidden while open";
    menu->OnClickNotifyBtn();
    EXPECT_FALSE(Dot(menu->notifyBtn));
    // The click above marked the notice read, and Build hands over whatever notices holds. Without
    // a new fake the next case would start with nothing unread.
    notices = std::make_shared<FakeNotices>();
    // The old menu goes, with a frame to finish its removal, before the next case builds another
    // one.
    engine.Destroy(&menu->gameObject());
    Frames(1);
  }
}

TEST_F(MenuTest, TheMenuSlidesAndATapMidSlideTurnsItBackFromWhereItStands) {
  Build({});
  auto* rect = menu->gameObject().GetComponent<RectTransform>();
  // Build leaves the panel where its fresh RectTransform stands, so the test puts it at the closed
  // position before the first tap.
  rect->anchoredPosition.x = menu->closePosX;
  menu->OnClickArrowBtn();
  EXPECT_TRUE(menu->isOpen);
  Seconds(0.35);
  EXPECT_NEAR(rect->anchoredPosition.x, -144, 1e-3);
  menu->OnClickArrowBtn();
  Seconds(0.1);
  // Copied by value, because the slide keeps changing the rect. The two checks below prove the
  // second tap was caught partway, short of either end.
  float mid = rect->anchoredPosition.x;
  EXPECT_GT(mid, -144);
  EXPECT_LT(mid, 75);
  menu->OnClickArrowBtn();  // reopen mid-slide
  // Opening moves x down towards -144 and closing moves it up. After 0.05 s x must be below mid; a
  // closing slide still running would pull it the other way.
  Seconds(0.05);
  EXPECT_LT(rect->anchoredPosition.x, mid) << "the closing slide stopped";
  Seconds(0.35);
  EXPECT_NEAR(rect->anchoredPosition.x, -144, 1e-3);
}

// Counts the openings, so a test can tell one call from none or several.
class FakeFaq : public IFAQServerProxy {
 public:
  int opened = 0;
  void OpenFAQUI() override { ++opened; }
};

// Only buildType is set here, so the 0.1 in the expected texts comes from the default
// ClientSetting and changes with it.
TEST(SettingVersionTest, TheBuildTypeShowsInBracketsUnlessGA) {
  const std::pair<BuildTypeEnum, const char*> cases[] = {
      {BuildTypeEnum::Alpha, "0.1(Alpha)"}, {BuildTypeEnum::Beta, "0.1(Beta)"}, {BuildTypeEnum::GA, "0.1"}};
  for (auto [type, text] : cases) {
    ClientSetting s;
    s.buildType = type;
    EXPECT_EQ(SettingUI::VersionText(s), text);
  }
}

class SettingTest : public TimerFixture {
 protected:
  void SetUp() override { LocalStore::SetStore(PreferenceStore::OpenInMemory()); }
  void TearDown() override { LocalStore::SetStore(nullptr); }
};

// Runs the same screen without and then with a FAQ proxy. The audio manager is shared by both
// passes, so the music checks compare with the state found and not with a fixed value.
TEST_F(SettingTest, SwitchesAreSavedAndTheFaqButtonShowsOnlyWithAProxy) {
  auto* audio = engine.CreateGameObject("Audio")->AddComponent<AudioMgr>();
  for (bool withFaq : {false, true}) {
    SCOPED_TRACE(withFaq);
    GameObject* g = engine.CreateGameObject("Setting");
    auto* ui = g->AddComponent<SettingUI>();
    GameObject* layout = engine.CreateGameObject("Buttons", &g->transform());
    engine.CreateGameObject("Music", &layout->transform());
    GameObject* faq = engine.CreateGameObject("FAQ", &g->transform());
    // The FAQ button starts hidden and outside the layout node. If it ends up shown inside the
    // layout, the screen itself did both.
    faq->SetActive(false);
    GameObject* musicOff = engine.CreateGameObject("MusicOff", &g->transform());
    musicOff->SetActive(false);
    ui->faqButton = faq->GetHandle();
    ui->buttonLayoutNode = layout->GetHandle();
    ui->MusicCloseIcon = musicOff->GetHandle();
    // Made in both passes but handed over only in the second, so the first can still read its
    // count and expect 0.
    auto proxy = std::make_shared<FakeFaq>();
    ui->SetCollaborators(std::make_shared<ClientSetting>(), audio->GetHandle<AudioMgr>(),
                         withFaq ? proxy : std::shared_ptr<IFAQServerProxy>());
    Frames(1);
    EXPECT_EQ(faq->activeSelf(), withFaq);
    EXPECT_EQ(&faq->transform().parent()->gameObject() == layout, withFaq);
    // Called without a proxy too, where the click must simply do nothing.
    ui->OnClickFAQBtn();
    EXPECT_EQ(proxy->opened, withFaq ? 1 : 0);
    bool music = audio->musicSwitch();
    ui->OnClickMusicBtn();
    EXPECT_EQ(audio->musicSwitch(), !music);
    // The icon marks music as off, so it must now match the state before the click: music was on,
    // the click turned it off, the icon shows.
    EXPECT_EQ(musicOff->activeSelf(), music);
    // A second click puts the switch back, so the next pass starts from the same state.
    ui->OnClickMusicBtn();
    ui->OnClickCloseBtn();
    EXPECT_FALSE(g->activeSelf());
  }
}

}  // namespace
}  // namespace hw::test
