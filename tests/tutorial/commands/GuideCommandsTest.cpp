/*
 * Drives the tutorial's guide command handlers inside a stepped engine: each test fills a command,
 * hands it to Excute, then advances frames to see when complete() turns true and what changed in
 * the scene. Commands that wait are timed in game seconds with UntilComplete, while prompts, masks
 * and highlights are checked on the objects they leave behind. The dialog box, the dark overlay
 * and the environment come from the shared fixture, so a test that needs the box on screen has to
 * run the show command first. Failed lookups are judged by the last logged warning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/i18nUtil.h"
#include "tests/tutorial/commands/CommandFixture.h"
#include "tutorial/commands/guide/GuideCommandDisposes.h"
#include "tutorial/commands/guide/NPCDialogCommandDisposes.h"
#include "tutorial/dialog/HandTutorialNote.h"
#include "tutorial/effect/RectMask.h"

namespace hw::test {
namespace {

using GuideCommandsTest = CommandFixture;

NPCSayCommand Line(const std::string& key, float timeLimit, bool autoClick, float delay, bool skip = false) {
  NPCSayCommand c;
  c.dialog = key;
  c.timeLimit = timeLimit;
  c.auto_ = autoClick;
  c.autoClickDelay = delay;
  c.skip = skip;
  return c;
}

// Twenty characters typed in 1 s means 0.05 s per character; changing the length shifts the
// expected times below.
const std::string k20 = "abcdefghijklmnopqrst";  // no row: the key is its own text

TEST_F(GuideCommandsTest, ALineCompletesAtTheBoxsClickOrAtOnceWhenSkipped) {
  // The slide-in takes 0.2 s, so after 0.3 s the box is fully shown before the first line is
  // timed.
  Make<ShowNPCDialogCommandDispose>()->Excute(CommonCommand(CommandType::ShowNPCDialog));
  Seconds(0.3);
  struct Case {
    const char* name;
    NPCSayCommand line;
    // For "auto" the sum is 1 + 3 = 4 s with 0.1 s allowed on either side; for "skip" both bounds
    // are 0, so the handler must be complete before any frame has run.
    double from, to;  // game seconds until completion
  } cases[] = {
      // 1 s of typing, the marker 1 s later, the automatic click 3 s after typing ended.
      {"auto", Line(k20, 2, true, 3), 3.9, 4.1},
      {"skip", Line(k20, 2, true, 3, true), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = Make<NPCSayCommandDispose>();
    d->Excute(c.line);
    double took = UntilComplete(*d);
    EXPECT_GE(took, c.from);
    EXPECT_LE(took, c.to);
    // Skipping releases the tutorial but does not cut the speech short: the box is still talking
    // although the handler is already complete.
    if (c.line.skip) {
      EXPECT_EQ(box->dialogState(), DailogStateEnum::Talking);
    }
    // Five seconds outlast the 4 s line, so no case starts on top of the previous one's speech.
    Seconds(5);
  }
}

TEST_F(GuideCommandsTest, AManualLineWaitsForTheTap) {
  auto d = Make<NPCSayCommandDispose>();
  d->Excute(Line(k20, 1, false, 0));
  // Six seconds are far more than the typing needs, so only the missing tap can hold the line
  // back; a delay of 0 must not act as an automatic click when autoClick is false.
  Seconds(6);
  EXPECT_FALSE(d->complete());
  ASSERT_EQ(box->dialogState(), DailogStateEnum::WaitClick);
  box->OnClickDialog();
  EXPECT_TRUE(d->complete());
}

TEST_F(GuideCommandsTest, TheSlidesAndThePictureChangeWaitTheirTimes) {
  auto avatar = Make<SwitchNPCAvatarCommandDispose>();
  SwitchNPCAvatarCommand father;
  father.targetAvatar = "Father";
  // With the box still hidden there is no visible change to wait for. The same handler is executed
  // again below once the box is shown, and then it has to go back to incomplete for 0.4 s.
  avatar->Excute(father);
  EXPECT_TRUE(avatar->complete()) << "hidden: at once";

  auto show = Make<ShowNPCDialogCommandDispose>();
  show->Excute(CommonCommand(CommandType::ShowNPCDialog));
  // The tolerance 1.5 / 60 is 0.025 s, one and a half frames at 60 frames per second, because
  // completion can only be noticed on a frame.
  EXPECT_NEAR(UntilComplete(*show), 0.2, 1.5 / 60);
  EXPECT_TRUE(box->hasShow());

  SwitchNPCAvatarCommand child;
  child.targetAvatar = "Child";
  avatar->Excute(child);
  EXPECT_NEAR(UntilComplete(*avatar), 0.4, 1.5 / 60);

  auto hide = Make<HideNPCDialogCommandDispose>();
  hide->Excute(CommonCommand(CommandType::HideNPCDialog));
  EXPECT_NEAR(UntilComplete(*hide), 0.2, 1.5 / 60);
}

TEST_F(GuideCommandsTest, TheSlideWaitsRunOnGameTime) {
  // The scale is zeroed before Excute so that no part of the 0.2 s wait can elapse; at normal
  // speed sixty frames would be ample to finish it.
  engine.time().SetTimeScale(0);
  auto show = Make<ShowNPCDialogCommandDispose>();
  show->Excute(CommonCommand(CommandType::ShowNPCDialog));
  Frames(60);
  EXPECT_FALSE(show->complete());
  engine.time().SetTimeScale(1);
  EXPECT_GE(UntilComplete(*show), 0);
}

TEST_F(GuideCommandsTest, AWaitFreedWithItsLevelLeavesNothingBehind) {
  {
    // This scope owns the handler, so it is freed while the 0.2 s slide is still running; the 0.5
    // s afterwards carry the engine past the moment the wait would have ended.
    auto show = Make<ShowNPCDialogCommandDispose>();
    show->Excute(CommonCommand(CommandType::ShowNPCDialog));
  }
  Seconds(0.5);  // the routine must not touch the freed handler (ASan would see it)
  SUCCEED();
}

TEST_F(GuideCommandsTest, AHandPromptIsPlacedThroughItsAnchorObjectAndFoundByNameWhenHidden) {
  GameObject* hud = engine.Instantiate("ui/TutorialCanvas");
  GameObject* anchor = engine.CreateGameObject("Action", &hud->transform());
  auto* rect = anchor->AddComponent<RectTransform>();
  // Anchored to the bottom right corner, so (-110, 110) means 110 in from the right edge and 110
  // up.
  rect->anchorMin = rect->anchorMax = {1, 0};
  rect->anchoredPosition = {-110, 110};
  rect->sizeDelta = {150, 150};

  CreateHandTutorialCommand cmd;
  cmd.prefab = "HandTutorial";
  cmd.anchoredParent = "Action";
  cmd.name = "KickHand";
  cmd.targetPos = {0, 50};
  cmd.note = "tutorial/base/kicknote";
  Make<CreateHandTutorialCommandDispose>()->Excute(cmd);

  GameObject* prompt = engine.Find("KickHand");
  ASSERT_NE(prompt, nullptr);
  // anchoredParent lends only its position: the prompt becomes a child of the tutorial canvas, not
  // of "Action".
  EXPECT_EQ(prompt->transform().parent(), &env->tutorialCanvas.Get()->transform());
  auto* p = prompt->GetComponent<RectTransform>();
  EXPECT_EQ(p->anchorMin, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(p->anchorMax, (Vec2{0.5f, 0.5f}));
  // The anchor's pivot sits at (1280 - 110, 110) of the full-screen canvas; the prompt 50 above.
  EXPECT_NEAR(p->anchoredPosition.x, 1170 - 640, 0.01);
  // Taking off half of 1280 x 720 puts the prompt at (530, -200) from the centre its anchors refer
  // to.
  EXPECT_NEAR(p->anchoredPosition.y, 160 - 360, 0.01);
  auto* note = prompt->GetComponentInChildren<HandTutorialNote>(true);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->showText.Get()->text(), i18nUtil::GetText("tutorial/base/kicknote"));
  prompt->SetActive(false);
  // Deactivating the prompt must not lose it, since later commands can only refer to it by name.
  EXPECT_EQ(env->GetHideEntity("KickHand"), prompt);
}

TEST_F(GuideCommandsTest, ATemplateOrParentThatIsNotThereIsAnsweredWithAWarning) {
  struct Case {
    const char* prefab;
    const char* parent;
    bool made;
    std::string warning;
  } cases[] = {
      {"Nothing", nullptr, false, "[CommandDispose] [CreateHandTutorial]: not find entity(Nothing)."},
      {"HandTutorial", "NoParent", true,
       "[CommandDispose] [CreateHandTutorial]: not find parent(NoParent), the tutorial canvas is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    CreateHandTutorialCommand cmd;
    cmd.prefab = c.prefab;
    cmd.name = "Prompt";
    // A null parent leaves the field at its default, so the first case can warn about the template
    // alone.
    if (c.parent) cmd.parent = c.parent;
    Make<CreateHandTutorialCommandDispose>()->Excute(cmd);
    EXPECT_EQ(log::LastWarning(), c.warning);
    GameObject* made = engine.Find("Prompt");
    EXPECT_EQ(made != nullptr, c.made);
    if (made) {
      EXPECT_EQ(made->transform().parent(), &env->tutorialCanvas.Get()->transform());
      // Removed at once, so that a later case's Find cannot pick up this prompt.
      engine.DestroyImmediate(made);
    }
  }
}

TEST_F(GuideCommandsTest, AMaskIsMadeUnderTheTutorialCanvasAndRedirectedByName) {
  CreateRectMaskCommand make;
  make.name = "StoreMask";
  make.targetPos = {100, 50};
  make.sizeDelta = {200, 120};
  make.anchoredPos = {0.5f, 0.5f};
  make.smooth = 8;
  Make<CreateRectMaskCommandDispose>()->Excute(make);
  GameObject* made = engine.Find("StoreMask");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &env->tutorialCanvas.Get()->transform());
  auto* mask = made->GetComponent<RectMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->targetPos, (Vec2{100, 50}));

  ChangeRectMaskCommand change;
  change.entity = "StoreMask";
  change.targetPos = {-200, 0};
  change.sizeDelta = {80, 80};
  change.anchoredPos = {0.5f, 0.5f};
  change.smooth = 8;
  Make<ChangeRectMaskCommandDispose>()->Excute(change);
  // The pointer taken before the change already shows the new target, so the existing component
  // was redirected rather than replaced.
  EXPECT_EQ(mask->targetPos, (Vec2{-200, 0}));

  change.entity = "NoMask";
  Make<ChangeRectMaskCommandDispose>()->Excute(change);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [ChangeRectMask]: not find Component(NoMask).");
}

TEST_F(GuideCommandsTest, WaitClickButtonWaitsForAUsableButtonAndPassesOverTheRest) {
  GameObject* g = engine.CreateGameObject("StoreButton");
  auto* button = g->AddComponent<Button>();
  int ownClicks = 0;
  button->onClick.AddListener([&] { ++ownClicks; });
  struct Case {
    const char* name;
    bool interactable, enabled;
    const char* entity;
    std::string warning;
  } cases[] = {
      {"not interactable", false, true, "StoreButton",
       "[CommandDispose] [WaitClickButton]: Button is not interactable (StoreButton)."},
      {"disabled", true, false, "StoreButton",
       "[CommandDispose] [WaitClickButton]: Button is not interactable (StoreButton)."},
      {"missing", true, true, "NoButton", "[CommandDispose] [WaitClickButton]: not find component(NoButton)."},
  };
  // A button that cannot be clicked would block the tutorial forever, so each of these cases
  // completes inside Excute and leaves only a warning. The "missing" case keeps the real button
  // usable, so the name alone is at fault.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->interactable = c.interactable;
    button->SetEnabled(c.enabled);
    WaitClickButtonCommand cmd;
    cmd.entity = c.entity;
    auto d = Make<WaitClickButtonCommandDispose>();
    d->Excute(cmd);
    EXPECT_TRUE(d->complete());
    EXPECT_EQ(log::LastWarning(), c.warning);
  }
  button->interactable = true;
  button->SetEnabled(true);
  WaitClickButtonCommand cmd;
  cmd.entity = "StoreButton";
  auto d = Make<WaitClickButtonCommandDispose>();
  d->Excute(cmd);
  EXPECT_FALSE(d->complete());
  PointerEventData e;
  button->OnPointerClick(e);
  EXPECT_TRUE(d->complete());
  // The handler listens beside the button's own listener and must not swallow the click.
  EXPECT_EQ(ownClicks, 1);
  d.reset();
  button->OnPointerClick(e);  // the freed handler's listener stays quiet
  EXPECT_EQ(ownClicks, 2);
}

TEST_F(GuideCommandsTest, TheEntityHoleShrinksOnGameTimeOrOnRealTimeThroughAPause) {
  struct Case {
    bool unscaled;
    int radiusWhilePaused;
  } cases[] = {{false, 1280}, {true, 150}};
  GameObject* target = engine.CreateGameObject("Father2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unscaled);
    EnableEntityHighlightCommand cmd;
    cmd.target = "Father2";
    cmd.radius = 150;
    cmd.duraction = 0.5f;
    cmd.unscaleTime = c.unscaled;
    auto d = Make<EnableEntityHighlightCommandDispose>();
    // Paused before Excute, so the whole shrink starts under a zero scale. Seconds still advances
    // real time then, which is why the unscaled case reaches 150 after 0.6 s while the scaled one
    // stays at its starting 1280.
    engine.time().SetTimeScale(0);
    d->Excute(cmd);
    EXPECT_TRUE(dark->enabled());
    // This holds in the second pass too, so repeated highlights do not pile up holes.
    ASSERT_EQ(dark->_items.size(), 1u);
    EXPECT_EQ(dark->_items[0].target.Get(), target);
    Seconds(0.6);
    EXPECT_EQ(dark->_items[0].radius, c.radiusWhilePaused);
    engine.time().SetTimeScale(1);
    Seconds(0.6);
    EXPECT_EQ(dark->_items[0].radius, 150);
  }
  Make<DisableEntityHighlightCommandDispose>()->Excute(CommonCommand(CommandType::DisableEntityHighlight));
  EXPECT_FALSE(dark->enabled());

  EnableEntityHighlightCommand missing;
  missing.target = "Nobody";
  Make<EnableEntityHighlightCommandDispose>()->Excute(missing);
  EXPECT_EQ(log::LastWarning(), "[CommandDispose] [EnableEntityHighlight]: not find target(Nobody)");
  EXPECT_TRUE(dark->_items.empty());
}

}  // namespace
}  // namespace hw::test
