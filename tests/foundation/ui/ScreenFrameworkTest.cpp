/*
 * Builds screens with different show and hide actions and checks the returned times, the order of
 * the hooks and the moment the object goes inactive. Hide runs its hook at once and, when the
 * action takes time, leaves the object active until a game-time wait ends; a Show in between drops
 * that wait. Screens write their hooks to a log shared through the fixture, so a test that builds
 * several clears it in between. The later tests look at the move and clip actions themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIActionByAnimation.h"
#include "foundation/ui/UIActionByMove.h"
#include "tests/support/TimerFixture.h"

namespace hw::test {
namespace {

class TracedUI : public BaseUI {
 public:
  // Must be set before the first frame or Show, because the hooks write through it without a
  // check.
  std::vector<std::string>* log = nullptr;

 protected:
  void OnCreated() override { log->push_back("created"); }
  void OnShow(bool shut) override { log->push_back(shut ? "show(true)" : "show(false)"); }
  void OnHide(bool shut) override { log->push_back(shut ? "hide(true)" : "hide(false)"); }
};

// None has no action at all, while NoClip has a clip action with nothing to play; both must take
// no time.
enum class ActionKind { None, Clip, NoClip, Move };

class ScreenFramework : public TimerFixture {
 protected:
  std::vector<std::string> log;

  TracedUI* MakeScreen(ActionKind kind, bool active = true) {
    GameObject* g = engine.CreateGameObject("Screen");
    g->AddComponent<RectTransform>();
    auto* ui = g->AddComponent<TracedUI>();
    ui->log = &log;
    if (kind == ActionKind::Clip || kind == ActionKind::NoClip) {
      auto* anim = g->AddComponent<LegacyAnimation>();
      // Leaves starting a clip to the action; otherwise the component could play one by itself.
      anim->playAutomatically = false;
      auto* action = g->AddComponent<UIActionByAnimation>();
      if (kind == ActionKind::Clip) {
        AnimationClip show;
        show.length = 0.4f;
        action->showClip = show;
        AnimationClip close;
        close.length = 0.4f;
        action->closeClip = close;
      }
      ui->uiAnim = action->GetHandle<BaseUIAction>();
    } else if (kind == ActionKind::Move) {
      auto* action = g->AddComponent<UIActionByMove>();
      action->moveDistance = 300;
      ui->uiAnim = action->GetHandle<BaseUIAction>();
    }
    // Comes last and before any frame, so an inactive screen has not started yet and its first
    // Show has to do the creation.
    g->SetActive(active);
    return ui;
  }
};

TEST_F(ScreenFramework, ShowAndHideReturnTheAnimationTimeAndDeactivateWhenItEnds) {
  struct Case {
    ActionKind kind;
    bool shutAnim;
    float showTime, hideTime;  // what Show and Hide return
  };
  const Case cases[] = {
      {ActionKind::None, false, 0, 0},       {ActionKind::None, true, 0, 0},    {ActionKind::Clip, false, 0.4f, 0.4f},
      {ActionKind::Clip, true, 0, 0},        {ActionKind::NoClip, false, 0, 0}, {ActionKind::NoClip, true, 0, 0},
      {ActionKind::Move, false, 0.5f, 0.5f}, {ActionKind::Move, true, 0, 0},
  };
  for (const Case& c : cases) {
    // Labels a failure with kind and flag in one number: Move with shutAnim true reads 31.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.shutAnim);
    log.clear();
    TracedUI* ui = MakeScreen(c.kind, false);
    EXPECT_FLOAT_EQ(ui->Show(c.shutAnim), c.showTime);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    Frames(2);
    EXPECT_FLOAT_EQ(ui->Hide(c.shutAnim), c.hideTime);
    std::string hide = c.shutAnim ? "hide(true)" : "hide(false)";
    std::string show = c.shutAnim ? "show(true)" : "show(false)";
    EXPECT_EQ(log, (std::vector<std::string>{"created", show, hide}));
    // OnHide has run already; only the deactivation waits for the animation.
    EXPECT_EQ(ui->gameObject().activeSelf(), c.hideTime > 0);
    if (c.hideTime > 0) {
      // The two waits bracket the end of the animation. For a 0.4 s clip the screen is still
      // active at 0.3 s and gone at 0.45 s.
      Seconds(c.hideTime - 0.1);
      EXPECT_TRUE(ui->gameObject().activeSelf());
      Seconds(0.15);
      EXPECT_FALSE(ui->gameObject().activeSelf());
    }
  }
}

TEST_F(ScreenFramework, CreationRunsOnceWhetherTheFirstShowOrTheFirstStartComesFirst) {
  TracedUI* early = MakeScreen(ActionKind::Move, false);
  early->Show(false);
  // A repeated Show calls OnShow again but not OnCreated, and the start that follows in the next
  // frames does not create again either.
  early->Show(false);
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"created", "show(false)", "show(false)"}));
  log.clear();
  TracedUI* started = MakeScreen(ActionKind::None);
  // The other order: the frames start the active screen, which creates it, so Show adds only its
  // own entry.
  Frames(2);
  started->Show(true);
  EXPECT_EQ(log, (std::vector<std::string>{"created", "show(true)"}));
}

TEST_F(ScreenFramework, AnAnimatedHideWaitsWhileTheGameIsPausedAndAShowCancelsIt) {
  TracedUI* ui = MakeScreen(ActionKind::Move);
  Frames(2);
  ui->Hide(false);
  engine.time().SetTimeScale(0);
  // The wait counts game time, so two seconds at scale zero use up none of the 0.5 s hide.
  Seconds(2);
  EXPECT_TRUE(ui->gameObject().activeSelf());
  engine.time().SetTimeScale(1);
  // 0.3 s of the 0.5 s have now run, so the hide is still pending. The full second after the Show
  // would have ended it had it not been cancelled.
  Seconds(0.3);
  // Shown again before the hide ended: it stays shown.
  ui->Show(false);
  EXPECT_FALSE(ui->hidePending());
  Seconds(1);
  EXPECT_TRUE(ui->gameObject().activeSelf());
}

TEST_F(ScreenFramework, AMoveActionSlidesBetweenItsTwoRestPositions) {
  struct Case {
    bool initStatusIsShow;
    MoveDirectEnum direct;
    Vec2 shown, hidden;
  };
  // initStatusIsShow tells which end the placed position (0, 0) stands for. If it is the hidden
  // end, the shown one lies at -300; if it is the shown end, the hidden one lies at +300. Either
  // way, hidden is shown plus the move distance.
  const Case cases[] = {
      {false, MoveDirectEnum::Horizontal, {-300, 0}, {0, 0}},
      {true, MoveDirectEnum::Horizontal, {0, 0}, {300, 0}},
      {true, MoveDirectEnum::Vertical, {0, 0}, {0, 300}},
  };
  for (const Case& c : cases) {
    GameObject* g = engine.CreateGameObject("Slide");
    auto* rect = g->AddComponent<RectTransform>();
    auto* ui = g->AddComponent<BaseUI>();
    auto* move = g->AddComponent<UIActionByMove>();
    move->moveDistance = 300;
    move->initStatusIsShow = c.initStatusIsShow;
    move->moveDirect = c.direct;
    ui->uiAnim = move->GetHandle<BaseUIAction>();
    // Used before the action started: it prepares itself on this first use.
    ui->Hide(true);
    // An instant hide jumps straight to the hidden position, with no frame in between.
    EXPECT_NEAR(rect->anchoredPosition.x, c.hidden.x, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, c.hidden.y, 1e-3);
    ui->Show(false);
    Seconds(0.25);
    // On its way (the tween library's default easing), not yet there.
    float left = std::abs(rect->anchoredPosition.x - c.shown.x) + std::abs(rect->anchoredPosition.y - c.shown.y);
    // At half of the 0.5 s, the bounds rule out a slide that has not begun or has already ended,
    // without tying the test to the shape of the easing.
    EXPECT_GT(left, 10);
    EXPECT_LT(left, 290);
    Seconds(0.3);
    EXPECT_NEAR(rect->anchoredPosition.x, c.shown.x, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, c.shown.y, 1e-3);
  }
}

TEST_F(ScreenFramework, AClipActionPlaysItsClipForwardsOrBackwardsFromTheEnd) {
  TracedUI* ui = MakeScreen(ActionKind::Clip);
  auto* action = ui->gameObject().GetComponent<UIActionByAnimation>();
  action->RewindClose = true;
  Frames(1);
  auto* anim = ui->gameObject().GetComponent<LegacyAnimation>();
  ui->Show(false);
  ASSERT_NE(anim->GetState("Show"), nullptr);
  EXPECT_TRUE(anim->IsPlaying("Show"));
  EXPECT_FLOAT_EQ(anim->GetState("Show")->speed, 1);
  EXPECT_EQ(action->showName, "Show");
  ui->Hide(false);
  EXPECT_TRUE(anim->IsPlaying("Close"));
  EXPECT_FLOAT_EQ(anim->GetState("Close")->speed, -1);
  // Played backwards, the clip has to begin at its end; from time 0 at speed -1 it would have
  // nothing left to play.
  EXPECT_FLOAT_EQ(anim->GetState("Close")->time, 0.4f);
}

TEST_F(ScreenFramework, AClipScreenFadesInAndOutAndAnInstantShowAfterACloseIsVisible) {
  TracedUI* ui = MakeScreen(ActionKind::Clip, false);
  auto* group = ui->gameObject().AddComponent<CanvasGroup>();
  auto* action = ui->gameObject().GetComponent<UIActionByAnimation>();
  // Makes a 0.4 s clip with a single alpha curve, so fade(0, 1) goes from invisible at 0 to opaque
  // at 0.4.
  auto fade = [](float from, float to) {
    return AnimationClip::FromJson(
        nlohmann::json::parse(R"({"length": 0.4, "curves": [{"type": "CanvasGroup", "property": "alpha", "keys": [)"
                              R"({"time": 0, "value": )" +
                              std::to_string(from) + R"(}, {"time": 0.4, "value": )" + std::to_string(to) + "}]}]}"),
        "fade");
  };
  action->showClip = fade(0, 1);
  action->closeClip = fade(1, 0);

  ui->Show(false);
  // No frame has run since Show, so the call itself must apply the clip's first pose, or the
  // screen would flash at its old alpha.
  EXPECT_LT(group->alpha, 0.1f) << "the first frame already shows the clip's start";
  Seconds(0.6);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  ui->Hide(false);
  Seconds(0.6);
  EXPECT_FALSE(ui->gameObject().activeSelf());
  EXPECT_LT(group->alpha, 0.1f);
  // The close clip left alpha near 0 and an instant show plays nothing over time, so it has to
  // apply the end of the show clip itself.
  ui->Show(true);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "an instant show after a fade-out must not stay invisible";
}

}  // namespace
}  // namespace hw::test
