/*
 * Plays day one on a linked copy of the assets to check the HUD wiring, the big car fight and the
 * cart sprint in the running game. Launch prepares assets and save before the game opens. In the
 * fight and cart tests the pilot then steers until the awaited event is near and lets go of its
 * keys, and from there the test presses its own or none. Objects are looked up in the live scene,
 * so the tests wait for a state with RunUntil before they check it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "actors/child/ChildAnimatorParam.h"
#include "actors/child/ChildEffectState.h"
#include "actors/child/ChildGameControl.h"
#include "actors/entity/BigCarBattleMgr.h"
#include "actors/father/FatherGameControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Slider.h"
#include "foundation/factory/PrefabPool.h"
#include "run/bigcar/BigCarBattleUI.h"
#include "run/bigcar/BigCarWarnUI.h"
#include "run/buff/BuffManager.h"
#include "run/camera/CameraControl.h"
#include "run/coin/BottleCap.h"
#include "run/coin/DroppedItem.h"
#include "run/hud/PlayerControlUI.h"
#include "run/hud/SupportEffectStateControl.h"
#include "run/hud/SupportJudgeUI.h"
#include "run/hud/WalkProgressControl.h"
#include "tests/play/ChildPilot.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

namespace fs = std::filesystem;

// The shipped assets as links, with some files written anew (paths relative to the folder).
void LinkAssets(const fs::path& from, const fs::path& to, const fs::path& rel,
                const std::map<std::string, std::string>& replaced) {
  for (const auto& e : fs::directory_iterator(from / rel)) {
    fs::path r = rel / e.path().filename();
    // An entry is touched if it is a replaced file or a folder on the way to one: for
    // data/difficulty/Easy.json these are data, data/difficulty and the file itself. The added
    // slash keeps a name such as data/diff from matching.
    bool touched = false;
    for (const auto& [path, text] : replaced)
      touched = touched || path == r.string() || path.rfind(r.string() + "/", 0) == 0;
    if (!touched) {
      // The target is made absolute because a relative link would be resolved from the link's own
      // folder.
      fs::create_symlink(fs::absolute(e.path()), to / r);
    } else if (e.is_directory()) {
      // This must be a real folder: writing below a linked one would change the shipped assets.
      fs::create_directory(to / r);
      LinkAssets(from, to, r, replaced);
    } else {
      // Only entries of the source folder get here, so a path in replaced that does not exist
      // there is not written.
      std::ofstream(to / r) << replaced.at(r.string());
    }
  }
}

// Day one, headless, with the day's tuning set changed and the tutorials done, driven by
// the keys: the pilot plays the road, the test takes over for what it checks.
class BigMovesPlayTest : public test::PlayFixture {
 protected:
  ChildPilot pilot;

  void SetUp() override {
    MakeDir("hw-play-moves-" + TestName());
    fs::create_directories(dir / "assets");
  }

  // Day one plays the easy set: its event record, changed by patch.
  void Launch(const std::function<void(nlohmann::json&)>& patch, std::uint64_t seed) {
    const fs::path assets = test::AssetsDir();
    nlohmann::json easy = nlohmann::json::parse(test::ReadTextFile(assets / "data/difficulty/Easy.json"));
    patch(easy["eventConfig"]);
    LinkAssets(assets, dir / "assets", "", {{"data/difficulty/Easy.json", easy.dump(2)}});
    // Stored before Open, so that the game finds the lessons done when it loads the save.
    OpenSave()->SetString("TutorialStoreData", test::EveryLessonDone());
    app::AppOptions o = Options("5 press Space\n5.1 release Space\n", seed);
    o.assetsDir = (dir / "assets").string();
    Open(o);
  }
  void Drive() { pilot.Drive(engine(), input()); }

  // Plays the road until a big car comes within reach and the child has it in the fight;
  // true when the warning arrow showed on the way.
  bool PlayToTheFight() {
    bool warned = false;
    auto watchWarning = [&] {
      if (BigCarWarnUI* w = Find<BigCarWarnUI>())
        for (auto* arrow : {w->leftNode.Get(), w->rightNode.Get()}) warned = warned || (arrow && arrow->activeSelf());
    };
    auto battle = [&] { return Find<BigCarBattleMgr>(); };
    // EXPECT is used because ASSERT returns without a value, which a bool function cannot do.
    EXPECT_TRUE(RunUntil([&] { return battle() && battle()->state() != BigCarBattleMgr::StateEnum::None; }, 150,
                         [&] {
                           Drive();
                           watchWarning();
                         }))
        << "no big car came";
    // The pilot queues a key only when it changes, so without this one held now would stay down
    // through the fight.
    pilot.ReleaseAll(input());
    EXPECT_TRUE(RunUntil([&] { return battle()->state() == BigCarBattleMgr::StateEnum::Fighting; }, 30, watchWarning))
        << "the child never reached the big car";
    return warned;
  }
};

TEST_F(BigMovesPlayTest, TheLevelsHudPiecesAndTheChildsEffectsAreWired) {
  Launch([](nlohmann::json&) {}, 1);
  ASSERT_TRUE(RunUntil([&] { return Find<PlayerControlUI>() != nullptr; }, 10));
  PlayerControlUI* controls = Find<PlayerControlUI>();
  for (auto* h : {&controls->pauseBtn, &controls->leftBtnNote, &controls->rightBtnNote, &controls->actionBtnNote,
                  &controls->boomBtnNote, &controls->pauseBtnNote, &controls->leftBtnNote2, &controls->rightBtnNode2,
                  &controls->actionBtnNote2})
    EXPECT_NE(h->Get(), nullptr);
  SupportJudgeUI* judge = Find<SupportJudgeUI>();
  ASSERT_NE(judge, nullptr);
  for (auto* h : {&judge->nice, &judge->perfect, &judge->nice_cn, &judge->perfect_cn}) {
    ASSERT_NE(h->Get(), nullptr);
    Animator* a = h->Get()->animator.Get();
    EXPECT_TRUE(a && a->HasParameter(SupportEffectStateControl::kPlayTrigger));
  }
  BigCarBattleUI* bar = Find<BigCarBattleUI>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->slider.Get(), nullptr);
  EXPECT_NE(bar->predictionProgressNode.Get(), nullptr);
  EXPECT_TRUE(bar->sliderAnimator && bar->sliderAnimator->HasParameter(BigCarBattleUI::kHitTrigger));
  BigCarWarnUI* warn = Find<BigCarWarnUI>();
  ASSERT_NE(warn, nullptr);
  EXPECT_TRUE(warn->leftNode && warn->rightNode);
  WalkProgressControl* walk = Find<WalkProgressControl>();
  ASSERT_NE(walk, nullptr);
  EXPECT_NE(walk->roomMgr.Get(), nullptr);
  EXPECT_TRUE(walk->walkProgress && walk->distanceText && walk->homeIcon && walk->passageSignIcon);
  // The kick flash answers all six of the child's effect triggers, the support burst its "Hit".
  PrefabPool* pool = Find<PrefabPool>();
  ASSERT_NE(pool, nullptr);
  GameObject* flash = pool->createEffect(PrefabPool::EffectType::ChildAttack);
  ASSERT_NE(flash, nullptr);
  auto* bridge = flash->GetComponent<ChildEffectState>();
  ASSERT_TRUE(bridge && bridge->animator);
  // The triggers carry the enumerators' names, so a new enumerator without a parameter in the
  // effect's graph fails here.
  for (const auto& e : EnumNames<ChildEffectAnimatorParam>::entries)
    EXPECT_TRUE(bridge->animator->HasParameter(e.name)) << e.name;
  GameObject* burst = pool->createEffect(PrefabPool::EffectType::Jing_Rush);
  ASSERT_NE(burst, nullptr);
  auto* skeleton = burst->GetComponent<SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_NE(skeleton->skeleton().data().FindAnimation("Hit"), nullptr);
  // Left alone at the start, the child is dragged along at the view's edge, whole.
  ASSERT_TRUE(RunUntil([&] { return now() > 14; }, 20));
  auto* cams = Find<CameraControl>();
  auto* dad = Find<FatherGameControl>();
  ASSERT_TRUE(cams && dad && cams->halfScreenWidth() > 0);
  const float behind = dad->transform().position().x - Find<ChildGameControl>()->transform().position().x;
  EXPECT_GT(behind, 5) << "the father did not leave the child behind";
  EXPECT_LE(behind, cams->halfScreenWidth() - 0.4f) << "the child stands off the view's left edge";
  // Every graph shipped for the HUD is one of these pieces'.
  std::set<std::string> used;
  // A controller is named by folder and file stem, such as hud/x for a file x in anim/hud. Only
  // these two animators are asked, so a graph used by another HUD piece alone has to be added
  // here.
  for (Animator* a : {bar->sliderAnimator.Get(), judge->nice->animator.Get()}) used.insert(a->controller);
  for (const auto& e : fs::directory_iterator(fs::path(test::AssetsDir()) / "anim/hud"))
    EXPECT_TRUE(used.count("hud/" + e.path().stem().string())) << e.path() << " is shipped but not used";
}

void BigCars(nlohmann::json& c) {
  // The list is replaced by a single entry, 1000 being CarType::ElectictTruck, so the kind of car
  // is fixed. With planes switched off, their events stay out of the run.
  c["bigCarEventSwitch"] = true;
  c["bigCarConfig"] = nlohmann::json::array({{{"sceneType", 0}, {"bigCarType", 1000}}});
  c["planeEventSwitch"] = false;
}

TEST_F(BigMovesPlayTest, ABigCarFightIsWonByKicks) {
  // The lost fight below uses the same patch and seed, so the two tests part only once the fight
  // has begun.
  Launch(BigCars, 3);
  ASSERT_TRUE(PlayToTheFight()) << "no warning arrow before the big car";
  BigCarBattleUI* bar = Find<BigCarBattleUI>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject().activeSelf()) << "the fight bar did not show";
  BigCarBattleMgr* battle = Find<BigCarBattleMgr>();
  // Declared before the connection, so it is destroyed after it and the callback's reference stays
  // valid.
  std::optional<bool> result;
  ScopedConnection finished = battle->onFinishEvent.Subscribe([&](bool won) { result = won; });
  auto caps = [&] { return engine().FindObjectsOfType<BottleCap>().size(); };
  const auto capsBefore = caps();
  float shown = 0;
  bool down = false;
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 20,
                       [&] {
                         // A kick needs the key's down edge, so K alternates between down and up:
                         // one press in two frames.
                         down = !down;
                         input().QueueKey("K", down);
                         // The highest value is kept, as the bar may have dropped or been hidden
                         // by the time the fight ends.
                         if (Slider* s = bar->slider.Get()) shown = std::max(shown, s->value());
                       }));
  input().QueueKey("K", false);
  EXPECT_TRUE(*result) << "kicks every other frame lost the fight";
  EXPECT_GT(shown, 0.5f) << "the bar did not follow the kicks";
  EXPECT_TRUE(RunUntil([&] { return caps() > capsBefore; }, 1)) << "the beaten car burst no caps";
  // A condition that is never met just lets time pass, here so that the bar can go away.
  RunUntil([] { return false; }, 1);
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "the fight bar stayed";
  EXPECT_TRUE(Find<FatherGameControl>()->alive());
}

TEST_F(BigMovesPlayTest, ABigCarFightIsLostByWaiting) {
  Launch(BigCars, 3);
  // The pilot has let go of its keys on return and nothing is pressed after that, so the child
  // puts up no fight.
  PlayToTheFight();
  BigCarBattleMgr* battle = Find<BigCarBattleMgr>();
  ASSERT_NE(battle, nullptr);
  std::optional<bool> result;
  ScopedConnection finished = battle->onFinishEvent.Subscribe([&](bool won) { result = won; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 20));
  EXPECT_FALSE(*result);
  EXPECT_TRUE(RunUntil([&] { return !Find<FatherGameControl>()->alive(); }, 5)) << "the father did not crash";
  RunUntil([] { return false; }, 1);
  EXPECT_FALSE(Find<BigCarBattleUI>()->gameObject().activeSelf()) << "the fight bar stayed";
}

TEST_F(BigMovesPlayTest, APlanesCartPickedUpStartsASprintThatEndsWithItsBuff) {
  Launch(
      [](nlohmann::json& c) {
        // Planes are on with a short interval and big cars are off, so a cart can turn up well
        // within the wait.
        c["planeEventSwitch"] = true;
        c["bigCarEventSwitch"] = false;
        c["planeOccurDistance"] = 5;
        c["basePlaneEventInterval"] = 4;
        c["randomMaxPlaneEventInterval"] = 0;
        // Every plane carries a cart.
        c["mimiRate"] = {0, -1};
        c["libaoRate"] = {2, 2};
        c["sbRate"] = {2, 2};
        c["zhiTongCheRate"] = {-1, 1};
      },
      5);
  // A cart in view, under its plane or falling: the child waits under it until it is gone.
  Handle<DroppedItem> target;
  auto falling = [&]() -> DroppedItem* {
    // A chosen cart is kept until it is gone, so the child does not run to and fro between two.
    // The handle is asked anew each time because the item may have been destroyed since the last
    // frame.
    if (DroppedItem* kept = target.Get(); kept && kept->gameObject().activeInHierarchy()) return kept;
    target = {};
    auto* dad = Find<FatherGameControl>();
    // The loop has no early exit: of several carts within 8 units of the father, the last one
    // found is taken.
    for (DroppedItem* item : engine().FindObjectsOfType<DroppedItem>())
      if (dad && item->itemType == DroppedItemType::Cart &&
          std::fabs(item->transform().position().x - dad->transform().position().x) < 8)
        target = item->GetHandle<DroppedItem>();
    return target.Get();
  };
  auto child = [&] { return Find<ChildGameControl>(); };
  // The pilot plays until a cart comes into view; then the child walks under it.
  bool right = false, left = false;
  // Queues a key only when its state changes. right and left are the test's own record of what is
  // held, separate from the pilot's.
  auto hold = [&](bool r, bool l) {
    if (r != right) input().QueueKey("D", r);
    if (l != left) input().QueueKey("A", l);
    right = r;
    left = l;
  };
  bool steering = false;
  ASSERT_TRUE(RunUntil([&] { return child() && child()->sprintStateEnum() != SprintStateEnum::None; }, 150,
                       [&] {
                         DroppedItem* item = falling();
                         if (!item) {
                           if (steering) hold(false, false);
                           steering = false;
                           Drive();
                           return;
                         }
                         // Both records cover the same D and A keys, so each side lets go before
                         // the other takes over. If the pilot still held D here, hold(false, true)
                         // would not release it, since right is already false.
                         if (!steering) pilot.ReleaseAll(input());
                         steering = true;
                         float dx = item->transform().position().x - child()->transform().position().x;
                         // The gap of 0.2 to either side keeps the child from jittering: at dx =
                         // 0.1 both keys are up, at 0.5 D is down.
                         hold(dx > 0.2f, dx < -0.2f);
                       }))
      << "no cart was picked up";
  hold(false, false);
  BuffManager* buffs = Find<BuffManager>();
  ASSERT_TRUE(buffs->hasBuff(BuffEffectType::SprintByCart));
  const double began = now();
  const float lasts = buffs->getBuffDuration(BuffEffectType::SprintByCart);
  bool rode = false;
  bool buffWhileSprinting = true;
  ASSERT_TRUE(RunUntil([&] { return child()->sprintStateEnum() == SprintStateEnum::None; }, lasts + 5,
                       [&] {
                         // Carrying the father is only one stage of the sprint, so seeing it in a
                         // single frame is enough.
                         rode = rode || child()->sprintStateEnum() == SprintStateEnum::FatherOnCart;
                         buffWhileSprinting = buffWhileSprinting && buffs->hasBuff(BuffEffectType::SprintByCart);
                       }));
  EXPECT_TRUE(rode) << "the child never picked the father up";
  EXPECT_TRUE(buffWhileSprinting) << "the buff ended before the sprint";
  EXPECT_FALSE(buffs->hasBuff(BuffEffectType::SprintByCart));
  // The start is taken when the sprint is first seen, so the measure can be off by a frame or so
  // at either end; 0.1 leaves room for that.
  EXPECT_NEAR(now() - began, lasts, 0.1);
}

}  // namespace
}  // namespace hw
