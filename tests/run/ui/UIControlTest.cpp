/*
 * Checks how UIControl shows and hides screens for the menu, the end of a run, the shop, the pause
 * and help panels and the NPC window. SetUp boots a one-day run and finds its UIControl; the tests
 * then create bare screens and plug their handles into its fields. They act through UIControl's
 * own methods or through the world and the level, and read back active flags, the pause state and
 * recorded calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "run/level/IRecoverableDirector.h"
#include "run/ui/EndUI.h"
#include "run/ui/INpcOfferWindow.h"
#include "run/ui/UIControl.h"
#include "tests/run/ui/ScreenTestKit.h"

namespace hw::test {
namespace {

// Play only counts, so a step that waits for onPlayed goes on when the test raises that event.
class ManualDirector : public Component, public IRecoverableDirector {
 public:
  int plays = 0;
  void Play() override { ++plays; }
  void Recover() override {}
};

// UIControl holds it as a plain BaseUI handle, so an offer has to find its way to the second
// interface, which stores it as "id:intro".
class OfferWindow : public BaseUI, public INpcOfferWindow {
 public:
  std::vector<std::string> offers;
  void setInfo(const std::string& buffId, const std::string& intro) override { offers.push_back(buffId + ":" + intro); }
};

class UIControlTest : public ScreenFixture {
 protected:
  UIControl* ui = nullptr;
  GameObject* controls = nullptr;

  void SetUp() override {
    ScreenFixture::SetUp();
    // The day has to be in place before Boot, which loads its first level.
    days->days = {Day(1, {Entry("MainScene", 1)})};
    Boot();
    ui = engine.FindObjectOfType<UIControl>();
    controls = engine.CreateGameObject("Controls");
    // Replaces the whole list with one object, so a single active flag tells whether the controls
    // are shown.
    ui->gameControlUIArr = {controls->GetHandle()};
  }
  // Creates a screen object with the wanted active state. The default type is enough for screens
  // that are only shown and hidden; EndUI and OfferWindow are asked for by type. The engine's
  // object holds the component, so callers must not delete it.
  template <class T = BaseUI>
  T* Screen(const std::string& name, bool active) {
    GameObject* g = engine.CreateGameObject(name);
    auto* s = g->AddComponent<T>();
    g->SetActive(active);
    return s;
  }
};

// Every route runs twice, first with an empty handle and then with a real screen. Each pass ends
// with the start screen visible again, which the next pass relies on.
TEST_F(UIControlTest, MenuRoutesSwapTheStartScreenAndDoNothingForAScreenTheLevelLacks) {
  struct Route {
    const char* name;
    // A pointer to member lets one loop clear and fill a different UIControl field for each route.
    Handle<BaseUI> UIControl::*field;
    std::function<void(UIControl&)> open, close;
  };
  const Route routes[] = {
      {"bag", &UIControl::repositoryUI, [](UIControl& u) { u.OpenRepositoryUI(); },
       [](UIControl& u) { u.CloseRepositoryUI(); }},
      {"store", &UIControl::storeUI, [](UIControl& u) { u.OpenStoreUI(); }, [](UIControl& u) { u.CloseStoreUI(); }},
      {"catalogue", &UIControl::directoryUI, [](UIControl& u) { u.OpenDirectoryUI(); },
       [](UIControl& u) { u.CloseDirectoryUI(); }},
      {"achievements", &UIControl::achievementUI, [](UIControl& u) { u.OpenAchievementUI(); },
       [](UIControl& u) { u.CloseAchievementUI(); }},
  };
  BaseUI* start = Screen("Start", true);
  ui->startUI = start->GetHandle<BaseUI>();
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    (ui->*r.field) = {};
    r.open(*ui);
    EXPECT_TRUE(start->gameObject().activeSelf()) << "absent screen: the start screen stays";
    BaseUI* menu = Screen(r.name, false);
    (ui->*r.field) = menu->GetHandle<BaseUI>();
    r.open(*ui);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_FALSE(start->gameObject().activeSelf());
    r.close(*ui);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_TRUE(start->gameObject().activeSelf());
  }
  // Settings and notice open over the start screen.
  BaseUI* settings = Screen("Settings", false);
  ui->settingUI = settings->GetHandle<BaseUI>();
  // Unlike the four routes above, this must leave the start screen active underneath.
  ui->OpenSettingUI();
  EXPECT_TRUE(settings->gameObject().activeSelf());
  EXPECT_TRUE(start->gameObject().activeSelf());
}

// The order of the passes matters: the second one, with disabled false, leaves the end screen
// open, and the revive check below needs an open screen to hide.
TEST_F(UIControlTest, TheRunsEndShowsTheEndScreenUnlessSwitchedOffAndAlwaysHidesTheControls) {
  for (bool disabled : {true, false}) {
    SCOPED_TRACE(disabled);
    auto* end = Screen<EndUI>("End", false);
    ui->endUI = end->GetHandle<EndUI>();
    ui->disableGameEndUI = disabled;
    // Shown again in each pass, so the check below proves that this pass's event hid them.
    controls->SetActive(true);
    // Raised directly on the event, so both passes can run without taking the world through
    // StartGame and EndGame.
    world()->onEndGameEvent.Raise(1, false, true);
    EXPECT_EQ(end->gameObject().activeSelf(), !disabled);
    EXPECT_FALSE(controls->activeSelf());
  }
  // A revive hides the end screen and brings the controls back.
  level()->ResurgenceGame(false);
  EXPECT_FALSE(ui->endUI.Get()->gameObject().activeSelf());
  EXPECT_TRUE(controls->activeSelf());
}

TEST_F(UIControlTest, ThePauseButtonHidesInTheShopAndClosingThePauseThereKeepsItHidden) {
  GameObject* pauseBtn = engine.CreateGameObject("PauseBtn");
  pauseBtn->AddComponent<Image>();
  ui->pausBtn = pauseBtn->AddComponent<Button>()->GetHandle<Button>();
  ManualDirector* shop = level()->gameObject().AddComponent<ManualDirector>();
  level()->shopDirector = shop->GetHandle<IRecoverableDirector>();
  level()->StartLevel();
  level()->EnterShop();
  // Completes the shop's director by hand; from here the level counts as being in the shop, with
  // the pause button hidden but the controls still shown.
  shop->onPlayed.Raise();
  EXPECT_FALSE(pauseBtn->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  ui->OpenPauseUI();
  EXPECT_TRUE(world()->IsPauseGame());
  ui->ClosePausUI();
  EXPECT_FALSE(world()->IsPauseGame());
  // Closing the pause must not show the button by itself, since the shop still wants it hidden.
  EXPECT_FALSE(pauseBtn->activeSelf());
  level()->LeaveShop();
  EXPECT_TRUE(pauseBtn->activeSelf());
  // The same open and close outside the shop must end with the button visible.
  ui->OpenPauseUI();
  ui->ClosePausUI();
  EXPECT_TRUE(pauseBtn->activeSelf());
}

TEST_F(UIControlTest, HelpFromThePauseReturnsToItAndHelpNeverTouchesTheTimeScale) {
  GameObject* help = engine.CreateGameObject("Help");
  auto* close = help->AddComponent<Image>();
  help->SetActive(false);
  ui->helpUINode = help->GetHandle();
  GameObject* pause = ui->pausUINode.Get();
  std::vector<std::string> life;
  // Turns each event into a name and a sign, such as "pause+" for an opened pause. Any name other
  // than PausUI is logged as help.
  ScopedConnection sub = ui->uiLifeEvent.Subscribe([&](UIName n, bool open) {
    life.push_back(std::string(n == UIName::PausUI ? "pause" : "help") + (open ? "+" : "-"));
  });
  ui->OpenPauseUI();
  pause->SetActive(false);  // the pause panel hides itself before asking for help
  ui->OpenHelpUI(true);
  EXPECT_TRUE(help->activeSelf());
  EXPECT_TRUE(world()->IsPauseGame());
  // Help was opened with true, so closing it must bring the pause panel back with the game still
  // paused.
  ui->onCloseHelpUI(close->gameObject());
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_FALSE(help->activeSelf());
  EXPECT_TRUE(world()->IsPauseGame());
  ui->ClosePausUI();
  // Opened with false and with no pause behind it, so closing help must neither show the pause
  // panel nor stop the time.
  ui->OpenHelpUI(false);
  ui->onCloseHelpUI(close->gameObject());
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(world()->IsPauseGame());
  // The return from help adds no second "pause+", and the panel hiding itself adds no "pause-":
  // the pause counts as open throughout.
  EXPECT_EQ(life, (std::vector<std::string>{"pause+", "help+", "help-", "pause-", "help+", "help-"}));
}

TEST_F(UIControlTest, TheNpcWindowOpensWithOrWithoutAnOfferAndTheLevelEntersTheNpcMode) {
  ManualDirector* npc = level()->gameObject().AddComponent<ManualDirector>();
  level()->hideNpcDirector = npc->GetHandle<IRecoverableDirector>();
  ui->OpenNPCUI(nullptr);
  EXPECT_EQ(npc->plays, 1) << "no window in this level, still the NPC mode";
  auto* window = Screen<OfferWindow>("NPC", false);
  ui->NPCUI = window->GetHandle<BaseUI>();
  // Taken after the first call, so the check below covers only the call that has a window but no
  // offer, and expects exactly one warning from it.
  int before = log::WarningCount();
  ui->OpenNPCUI(nullptr);
  EXPECT_EQ(npc->plays, 2);
  EXPECT_TRUE(window->gameObject().activeSelf());
  EXPECT_EQ(log::LastWarning(), "cannot find npc buff");
  EXPECT_EQ(log::WarningCount(), before + 1);
  NpcBuffInfo offer{"7", "faster"};
  ui->OpenNPCUI(&offer);
  // Exactly one entry: the earlier call with a null offer opened the window without calling
  // setInfo.
  EXPECT_EQ(window->offers, std::vector<std::string>{"7:faster"});
}

}  // namespace
}  // namespace hw::test
