/*
 * Checks the tutorial commands that involve the shop and the saved tutorial progress. The shop
 * tests build small scenes by hand, give each handler a handle or shared pointer to its source,
 * call Excute and then raise the event or advance time until complete() is true. A handler whose
 * source is absent has to warn and complete, so that the tutorial can go on. The record tests need
 * no engine: they write through one TutorialMgr and read back through a newly made one, with the
 * process-wide stores reset around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/child/ChildStatus.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "foundation/store/CacheStore.h"
#include "foundation/store/LocalStore.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopKeeper.h"
#include "run/level/LevelControl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeEquipStatus.h"
#include "tutorial/commands/shop/RecordCommandDispose.h"
#include "tutorial/commands/shop/ShopCommandDispose.h"
#include "tutorial/commands/shop/StoreCommandDispose.h"
#include "tutorial/record/TutorialMgr.h"

namespace hw::test {
namespace {

// Stands in for the equipment shop: it records the ids passed to UnlockItem and answers everything
// else with empty or false. Purchases are not simulated; tests raise the inherited OnBuyEquip
// event themselves.
class FakeEquipStore : public IEquipStore {
 public:
  std::vector<std::string> unlocked;
  int ItemCount() const override { return 0; }
  std::vector<EquipStoreItemInfo> GetAllItem() const override { return {}; }
  const EquipStoreItemInfo* GetItemInfo(const std::string&) const override { return nullptr; }
  bool BuyItem(const std::string&) override { return false; }
  void UnlockItem(const std::string& id) override { unlocked.push_back(id); }
  void CheckNewEquip() override {}
  bool HaveNewEquip() const override { return false; }
};

// Holds no state and sells nothing; it exists so that a handler has an OnBuyUpgrade event to
// listen to, which the test raises directly.
class FakeUpgradeStore : public IUpgradeStore {
 public:
  int ItemCount() const override { return 0; }
  std::vector<UpgradeStoreItemInfo> GetAllItem() const override { return {}; }
  const UpgradeStoreItemInfo* GetItemInfo(DroppedItemType) const override { return nullptr; }
  int GetCurrLevel(DroppedItemType) const override { return 0; }
  bool Upgrade(DroppedItemType) override { return false; }
  bool canUpgradeOneItem() const override { return false; }
};

// Builds a speech bubble by hand, without a prefab. The texts and the note sit under "Node", which
// is switched off to start with, while the tap area hangs directly under "Bubble" and so stays
// active when the node is hidden.
class ShopCommandsTest : public EngineFixture {
 protected:
  GrandmaShopDialogText* bubble = nullptr;
  Text* showText = nullptr;
  GameObject* node = nullptr;

  void SetUp() override {
    // Audio goes to a recording backend with a bank made from an empty JSON object, so the tests
    // need neither a sound device nor sound assets.
    AudioEngine::Install(engine, std::make_unique<RecordingAudioBackend>(),
                         AudioBank::FromJson(nlohmann::json::object()));
    GameObject* b = engine.CreateGameObject("Bubble");
    b->AddComponent<RectTransform>();
    node = engine.CreateGameObject("Node", &b->transform());
    auto* sizeText = engine.CreateGameObject("Size", &node->transform())->AddComponent<Text>();
    showText = engine.CreateGameObject("Show", &node->transform())->AddComponent<Text>();
    GameObject* note = engine.CreateGameObject("Note", &node->transform());
    GameObject* tap = engine.CreateGameObject("Tap", &b->transform());
    tap->AddComponent<RectTransform>();
    // Added once the child objects exist; all five handles are then filled in before the first
    // frame runs, so the component does not go through a frame half wired.
    bubble = b->AddComponent<GrandmaShopDialogText>();
    bubble->node = node->GetHandle();
    bubble->sizeText = sizeText->GetHandle<Text>();
    bubble->showText = showText->GetHandle<Text>();
    bubble->clickImg = tap->AddComponent<Image>()->GetHandle<Image>();
    bubble->clickNote = note->GetHandle();
    node->SetActive(false);
    Frames(1);
  }
  // Handlers receive a handle instead of the raw pointer; a default-constructed handle is how a
  // later test expresses a bubble that is not there.
  Handle<GrandmaShopDialogText> Bubble() { return bubble->GetHandle<GrandmaShopDialogText>(); }
  static GrandmaSayByShopCommand Line(const char* text, float delay, bool automatic) {
    GrandmaSayByShopCommand c;
    c.dialog = text;
    c.delay = delay;
    c.auto_ = automatic;
    return c;
  }
};

TEST_F(ShopCommandsTest, AShopkeeperLineCompletesAtItsOwnClick) {
  struct Case {
    const char* name;
    float delay;
    bool automatic;
    // Timed cases are probed 0.1 s before and 0.1 s after this moment: 0.4 and 0.6 s for the
    // first, 1.4 and 1.6 s for the delayed one.
    double doneAfter;  // seconds without a tap; < 0: only at the tap
  };
  // Ten characters at 0.05 s each are typed in 0.5 s.
  for (const Case& c : {Case{"automatic", 0, true, 0.5}, Case{"automatic after its delay", 1, true, 1.5},
                        Case{"manual", 1, false, -1}}) {
    SCOPED_TRACE(c.name);
    // The handler is new for each case but the bubble is shared, so a listener left behind by one
    // case would show up in the count at the end of the loop body.
    GrandmaSayByShopCommandDispose say(Bubble());
    say.Excute(Line("0123456789", c.delay, c.automatic));
    EXPECT_FALSE(say.complete());
    if (c.doneAfter > 0) {
      Seconds(c.doneAfter - 0.1);
      EXPECT_FALSE(say.complete());
      Seconds(0.2);
      EXPECT_TRUE(say.complete());
    } else {
      // Three seconds exceed typing plus delay (0.5 + 1 s), which shows that the delay has no
      // effect on a line that is not automatic.
      Seconds(3);
      EXPECT_FALSE(say.complete());
      bubble->OnClick();
      EXPECT_TRUE(say.complete());
    }
    // Completion has to detach the handler, whether the click was automatic or a tap; otherwise
    // later clicks on the bubble would still reach it.
    EXPECT_EQ(bubble->onClickEvent.ListenerCount(), 0u);
  }
}

TEST_F(ShopCommandsTest, TwoLinesInARowListenOnceAndEachEndsAtItsOwnClick) {
  GrandmaSayByShopCommandDispose say(Bubble());
  say.Excute(Line("first", 0, false));
  // The second line comes before the first was tapped: one listener, for the second line.
  say.Excute(Line("second", 0, false));
  // A second listener here would mean that the replaced line is still waiting, and one tap would
  // then be answered twice.
  EXPECT_EQ(bubble->onClickEvent.ListenerCount(), 1u);
  // Six characters at 0.05 s need 0.3 s, so after 2 s the text is complete and the tap ends the
  // line.
  Seconds(2);
  EXPECT_EQ(showText->text(), "second");
  bubble->OnClick();
  EXPECT_TRUE(say.complete());
  say.Excute(Line("third", 0, false));
  // Excute puts a finished handler back to incomplete, which is what lets one instance serve
  // several lines in turn.
  EXPECT_FALSE(say.complete());
  Seconds(2);
  bubble->OnClick();
  EXPECT_TRUE(say.complete());
}

TEST_F(ShopCommandsTest, ShowAndHideTheBubbleAndTheArrows) {
  GrandmaShowByShopCommandDispose show(Bubble());
  GrandmaHideByShopCommandDispose hide(Bubble());
  show.Excute(CommonCommand(CommandType::GrandmaShowByShop));
  // Showing does not wait for the bubble: the handler is complete straight away, and the second
  // that follows is there for the bubble itself to appear.
  EXPECT_TRUE(show.complete());
  Seconds(1);
  EXPECT_TRUE(bubble->shown());
  hide.Excute(CommonCommand(CommandType::GrandmaHideByShop));
  Seconds(1);
  EXPECT_FALSE(bubble->shown());

  // The prefab is registered under the same name that noteArrowTemplate is given below, since the
  // arrows are made from that template.
  engine.RegisterPrefab("arrow", [](GameObject& g) { g.AddComponent<SpriteRenderer>(); });
  auto* tips = engine.CreateGameObject("Tips")->AddComponent<GrandmaShopTipControl>();
  tips->noteArrowTemplate = "arrow";
  for (int i = 0; i < 3; ++i) tips->goods.push_back(engine.CreateGameObject("shelf")->GetHandle());
  tips->tv = engine.CreateGameObject("tv")->GetHandle();
  // The template, the three shelves and the TV are all assigned before this first frame.
  Frames(1);
  auto handle = tips->GetHandle<GrandmaShopTipControl>();
  ShowShopGoodsTipCommandDispose showGoods(handle);
  HideShopGoodsTipCommandDispose hideGoods(handle);
  ShowShopTVTipCommandDispose showTv(handle);
  HideShopTVTipCommandDispose hideTv(handle);
  showGoods.Excute(CommonCommand(CommandType::ShowShopGoodsTip));
  // The goods tip is observed through its timer, the TV tip through its arrow object.
  EXPECT_TRUE(tips->timerRunning());
  hideGoods.Excute(CommonCommand(CommandType::HideShopGoodsTip));
  EXPECT_FALSE(tips->timerRunning());
  showTv.Excute(CommonCommand(CommandType::ShowShopTVTip));
  // The arrow has to exist before the next line dereferences it, hence ASSERT instead of EXPECT.
  ASSERT_TRUE(tips->tvArrow.Get());
  EXPECT_TRUE(tips->tvArrow.Get()->activeSelf());
  hideTv.Excute(CommonCommand(CommandType::HideShopTVTip));
  // Hiding switches the TV arrow off but keeps the object, so the handle still resolves here.
  EXPECT_FALSE(tips->tvArrow.Get()->activeSelf());
  for (ICommandDispose* d : std::initializer_list<ICommandDispose*>{&showGoods, &hideGoods, &showTv, &hideTv})
    EXPECT_TRUE(d->complete());
}

TEST_F(ShopCommandsTest, ADiscountRepricesTheSaleRoundedDown) {
  auto* shop = engine.CreateGameObject("Shop")->AddComponent<GrandmaShop>();
  Frames(1);
  ShopGoodsDiscountCommandDispose discount(shop->GetHandle<GrandmaShop>());
  GameGoodsConfig goods;
  // An odd price makes the rounding visible: 7 x 0.5 = 3.5 must become 3, where rounding to
  // nearest would give 4.
  goods.price = 7;
  struct Case {
    float discount;
    int sale;
  };
  // The order matters: after the factor 0 has brought the sale to 0, the factor 1 must bring back
  // the full 7. That only works if each discount applies to the listed price and replaces the one
  // before it.
  for (const Case& c : {Case{0.5f, 3}, Case{0, 0}, Case{1, 7}}) {
    ShopGoodsDiscountCommand command;
    command.discount = c.discount;
    discount.Excute(command);
    EXPECT_TRUE(discount.complete());
    EXPECT_EQ(shop->GetGoodsSale(goods), c.sale) << c.discount;
  }
}

// Each wait: how to make it on its event source, and how a player raises that event.
struct WaitCase {
  const char* name;
  // Returns a new handler whose only owner is the caller, so that dropping the pointer really
  // frees it in the middle of a wait.
  std::function<std::shared_ptr<ICommandDispose>()> make;
  std::function<void()> raise;
  // Its type must match the type the handler reports; the test compares the two before executing.
  std::shared_ptr<ICommand> command;
};

// Takes five handlers through the same life: idle, started, completed by one event, started twice,
// and freed while waiting. A new wait handler joins by adding a row with its source, its event and
// its command.
TEST_F(ShopCommandsTest, EveryWaitCompletesAtTheNextEventOnly_AndOutlivesNothing) {
  auto* level = engine.CreateGameObject("Level")->AddComponent<LevelControl>();
  auto* shop = engine.CreateGameObject("Shop")->AddComponent<GrandmaShop>();
  auto* status = engine.CreateGameObject("System")->AddComponent<ChildStatus>();
  auto holder = std::make_shared<FakeEquipStatus>();
  // The wear event is raised on the holder, not on ChildStatus, so the handler has to reach it
  // through the status component it was given.
  status->SetEquipStatus(holder);
  auto equipStore = std::make_shared<FakeEquipStore>();
  auto upgradeStore = std::make_shared<FakeUpgradeStore>();
  Frames(1);
  GameGoodsConfig bought;
  // The lambdas capture the locals above by reference, so those have to stay alive for as long as
  // the cases are used.
  std::vector<WaitCase> cases{
      {"enter shop", [&] { return std::make_shared<WaitEnterShopCommandDispose>(level->GetHandle<LevelControl>()); },
       [&] { level->onEnterShopEvent.Raise(); }, std::make_shared<CommonCommand>(CommandType::WaitEnterShop)},
      {"buy goods", [&] { return std::make_shared<WaitBuyGoodsCommandDispose>(shop->GetHandle<GrandmaShop>()); },
       [&] { shop->OnBuySuccessInApoShop.Raise(bought); }, std::make_shared<CommonCommand>(CommandType::WaitBuyGoods)},
      {"buy equipment", [&] { return std::make_shared<WaitBuyEquipGoodsCommandDispose>(equipStore); },
       [&] { equipStore->OnBuyEquip.Raise(); }, std::make_shared<CommonCommand>(CommandType::WaitBuyEquipGoods)},
      {"wear", [&] { return std::make_shared<WaitUseEquipCommandDispose>(status->GetHandle<ChildStatus>()); },
       [&] { holder->onEquipEvent.Raise("Banana"); }, std::make_shared<CommonCommand>(CommandType::WaitUseEquip)},
      {"upgrade", [&] { return std::make_shared<WaitUpgradeItemCommandDispose>(upgradeStore); },
       [&] { upgradeStore->OnBuyUpgrade.Raise(); }, std::make_shared<CommonCommand>(CommandType::WaitUpgradeItem)},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto wait = c.make();
    EXPECT_EQ(wait->commandType(), c.command->commandType());
    // A handler that has not been started counts as complete; only Excute makes it wait.
    EXPECT_TRUE(wait->complete());
    // An event before the command does not count.
    c.raise();
    wait->Excute(*c.command);
    EXPECT_FALSE(wait->complete());
    // Passing frames alone must not end the wait, as these handlers depend on an event and not on
    // time.
    Frames(3);
    EXPECT_FALSE(wait->complete());
    c.raise();
    EXPECT_TRUE(wait->complete());
    // A further event after completion must leave the handler complete and not start a new wait.
    c.raise();
    EXPECT_TRUE(wait->complete());
    // Started twice, it listens once.
    wait->Excute(*c.command);
    wait->Excute(*c.command);
    EXPECT_FALSE(wait->complete());
    c.raise();
    EXPECT_TRUE(wait->complete());
    // A level left mid-wait frees the handler; the stores live on and raise into nothing.
    wait->Excute(*c.command);
    // Dropping the last reference has to remove the subscription as well, because the raise that
    // follows would otherwise call into a freed handler.
    wait.reset();
    c.raise();
  }
}

// An empty handle or a null store must not leave the tutorial stuck: Excute logs exactly one
// warning and the handler is complete immediately afterwards.
TEST_F(ShopCommandsTest, AWaitWithoutItsSourceWarnsAndCompletes) {
  struct Case {
    std::shared_ptr<ICommandDispose> wait;
    const char* warning;
  };
  for (const Case& c : {Case{std::make_shared<WaitEnterShopCommandDispose>(Handle<LevelControl>()),
                             "[CommandDispose] [WaitEnterShop]: not find LevelControl"},
                        Case{std::make_shared<WaitBuyGoodsCommandDispose>(Handle<GrandmaShop>()),
                             "[CommandDispose] [WaitBuyGoods]: not find GrandmaShop"},
                        Case{std::make_shared<GrandmaSayByShopCommandDispose>(Handle<GrandmaShopDialogText>()),
                             "[CommandDispose] [GrandmaSayByShop]: not find GrandmaShopDialogText"},
                        Case{std::make_shared<WaitBuyEquipGoodsCommandDispose>(nullptr),
                             "[CommandDispose] [WaitBuyEquipGoods]: not find IEquipStore"},
                        Case{std::make_shared<WaitUseEquipCommandDispose>(Handle<ChildStatus>()),
                             "[CommandDispose] [WaitUseEquip]: not find IChildEquipStatus"},
                        Case{std::make_shared<WaitUpgradeItemCommandDispose>(nullptr),
                             "[CommandDispose] [WaitUpgradeItem]: not find IUpgradeStore"}}) {
    SCOPED_TRACE(c.warning);
    // Warnings accumulate over the loop, so each case compares against the count taken just before
    // it.
    const int before = log::WarningCount();
    GrandmaSayByShopCommand line = Line("x", 0, false);
    CommonCommand common(c.wait->commandType());
    // The say handler needs a real line command, the others only a command of their own type. The
    // cast gives both branches the common base type; without it the two sibling types have no
    // common type and the expression does not compile. Both sides stay references, so nothing is
    // sliced.
    c.wait->Excute(c.wait->commandType() == CommandType::GrandmaSayByShop ? static_cast<const ICommand&>(line)
                                                                          : common);
    EXPECT_TRUE(c.wait->complete());
    EXPECT_EQ(log::WarningCount(), before + 1);
    EXPECT_EQ(log::LastWarning(), c.warning);
  }
}

TEST_F(ShopCommandsTest, UnlockEquipUnlocksTheNamedRow) {
  auto store = std::make_shared<FakeEquipStore>();
  UnlockEquipCommandDispose unlock(store);
  UnlockEquipCommand command;
  command.equipTemplate = "Banana";
  unlock.Excute(command);
  EXPECT_TRUE(unlock.complete());
  // Comparing the whole list proves both the id and that UnlockItem was called exactly once.
  EXPECT_EQ(store->unlocked, (std::vector<std::string>{"Banana"}));
}

// The named object may carry the list itself or have it on a child. The two warnings are kept
// apart: one for a name that finds no object, one for an object that has no list.
TEST_F(ShopCommandsTest, LockLoopListFindsTheListOnTheTargetOrUnderIt) {
  GameObject* onSelf = engine.CreateGameObject("StoreList");
  onSelf->AddComponent<RectTransform>();
  auto* own = onSelf->AddComponent<RecyclingList>();
  GameObject* parent = engine.CreateGameObject("BagPanel");
  GameObject* child = engine.CreateGameObject("Scroll", &parent->transform());
  child->AddComponent<RectTransform>();
  auto* nested = child->AddComponent<RecyclingList>();
  engine.CreateGameObject("Empty");
  GameObject* hidden = engine.CreateGameObject("Hidden");
  hidden->AddComponent<RectTransform>();
  hidden->AddComponent<RecyclingList>();
  // This object does own a list, but being inactive it is not found by name, so its case expects
  // the missing target warning and not the missing component one.
  hidden->SetActive(false);
  Frames(1);
  struct Case {
    const char* target;
    bool hasLock;
    RecyclingList* list;  // the list that changes; nullptr: a warning
    const char* warning;
  };
  LockLoopListCommandDispose lock(&engine);
  // "StoreList" is locked and then unlocked, which shows that hasLock is assigned as given and not
  // merely switched on.
  for (const Case& c : {Case{"StoreList", true, own, nullptr}, Case{"StoreList", false, own, nullptr},
                        Case{"BagPanel", true, nested, nullptr},
                        Case{"Nobody", true, nullptr, "[CommandDispose] [LockLoopList]: not find target(Nobody)"},
                        Case{"Hidden", true, nullptr, "[CommandDispose] [LockLoopList]: not find target(Hidden)"},
                        Case{"Empty", true, nullptr, "[CommandDispose] [LockLoopList]: not find component(Empty)"}}) {
    SCOPED_TRACE(c.target);
    const int before = log::WarningCount();
    LockLoopListCommand command;
    command.target = c.target;
    command.hasLock = c.hasLock;
    lock.Excute(command);
    EXPECT_TRUE(lock.complete());
    if (c.list) {
      EXPECT_EQ(c.list->lockScroll, c.hasLock);
      // A successful lock must also be silent, so the count is compared and not only the list's
      // flag.
      EXPECT_EQ(log::WarningCount(), before);
    } else {
      EXPECT_EQ(log::WarningCount(), before + 1);
      EXPECT_EQ(log::LastWarning(), c.warning);
    }
  }
}

// Both stores are static and shared by the whole process. Each test starts with an empty in-memory
// preference store and an empty cache, and both are cleared again so that no progress leaks into
// the next test.
class RecordCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    CacheStore::DeleteAll();
  }
  void TearDown() override {
    CacheStore::DeleteAll();
    LocalStore::SetStore(nullptr);
  }
  // Each call makes a separate manager, so whatever it knows must have come from the stores and
  // not from the memory of an earlier instance.
  static std::shared_ptr<TutorialMgr> Load() { return std::make_shared<TutorialMgr>(nullptr, nullptr); }
};

TEST_F(RecordCommandsTest, ASavedResumePointSurvivesAnAppRestartUntilCancelled) {
  auto mgr = Load();
  SaveRecurDataCommand save;
  save.tutorialName = "GrandmaShopTutorial";
  save.setp = 2;
  SaveRecurDataCommandDispose(mgr).Excute(save);
  // An app restart: the cache is gone, the preference store stays.
  CacheStore::DeleteAll();
  auto point = Load()->recurTutorial();
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(point->tutorialName, "GrandmaShopTutorial");
  // The step saved as 2 comes back as index 2, without any offset.
  EXPECT_EQ(point->recurIndex, 2);

  auto again = Load();
  again->SaveRecurIndex("GrandmaShopTutorial", 1, true);
  CancelRecurDataCommandDispose(again).Excute(CommonCommand(CommandType::CancelRecurData));
  EXPECT_FALSE(again->recurTutorial().has_value());
  // The cancel is checked twice: on the manager that performed it, and on a new one, which would
  // still find the point if only the first manager's own copy had been cleared.
  EXPECT_FALSE(Load()->recurTutorial().has_value());

  // Without a tutorial nothing is saved.
  const int before = log::WarningCount();
  SaveRecurDataCommandDispose(again).Excute(SaveRecurDataCommand{});
  EXPECT_EQ(log::WarningCount(), before + 1);
  // The cancel above already emptied the record, so any point found here could only have come from
  // the rejected save.
  EXPECT_FALSE(Load()->recurTutorial().has_value());
}

TEST_F(RecordCommandsTest, FinishingAnotherTutorialAheadOfTimeSavesItAndRaisesItsNotice) {
  auto mgr = Load();
  std::vector<std::string> finished;
  auto c = mgr->onFinishTutorialEvent.Subscribe([&](const std::string& n) { finished.push_back(n); });
  // A different tutorial is running on purpose: finishing "PlaneTutorial" must neither complete
  // "BaseActionTutorial" nor raise a notice for it.
  mgr->StartTutorial("BaseActionTutorial");
  FinishTheTutorialAheadOfTimeCommand finish;
  finish.tutorial = "PlaneTutorial";
  FinishTheTutorialAheadOfTimeCommandDispose dispose(mgr);
  dispose.Excute(finish);
  EXPECT_TRUE(dispose.complete());
  EXPECT_EQ(finished, (std::vector<std::string>{"PlaneTutorial"}));
  // Read through new managers, so the completion must have been stored and not just noted in mgr.
  EXPECT_TRUE(Load()->HasCompleteGuide("PlaneTutorial"));
  EXPECT_FALSE(Load()->HasCompleteGuide("BaseActionTutorial"));
}

}  // namespace
}  // namespace hw::test
