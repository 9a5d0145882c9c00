/*
 * Runs an NPCDialog on a small canvas built in code and checks it frame by frame. Say starts a
 * line in Talking; a tap then shows the whole line at once, and when the marker is up a tap counts
 * as the click that raises onClickEvent. Lines may also click by themselves, so the tests watch
 * above all that timers and clicks of one line do not repeat or reach into the next. Times are
 * measured on the engine's real clock and compared with a tolerance of a few frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tutorial/dialog/NPCDialog.h"

namespace hw::test {
namespace {

class NPCDialogTest : public EngineFixture {
 protected:
  NPCDialog* box = nullptr;
  Text* text = nullptr;
  GameObject* tap = nullptr;
  GameObject* marker = nullptr;
  int clicks = 0;
  // Holds the subscription that counts clicks; if it were dropped, clicks would stay at 0.
  ScopedConnection clicked;

  static GameObject* Ui(GameObject* parent, const std::string& name, Engine& engine) {
    GameObject* g = engine.CreateGameObject(name);
    if (parent) g->transform().SetParent(&parent->transform());
    g->AddComponent<RectTransform>();
    return g;
  }

  void SetUp() override {
    GameObject* canvas = Ui(nullptr, "Canvas", engine);
    canvas->AddComponent<Canvas>();
    canvas->GetComponent<RectTransform>()->sizeDelta = {1280, 720};
    GameObject* root = Ui(canvas, "NPCDialog", engine);
    GameObject* node = Ui(root, "Node", engine);
    GameObject* balloon = Ui(node, "Balloon", engine);
    balloon->AddComponent<Image>();
    balloon->GetComponent<RectTransform>()->sizeDelta = {600, 150};
    GameObject* line = Ui(balloon, "Text", engine);
    text = line->AddComponent<Text>();
    marker = Ui(balloon, "ClickNote", engine);
    // The tap area hangs on the canvas beside the dialog, not below it, so the dialog has to
    // switch it on and off separately.
    tap = Ui(canvas, "TapArea", engine);
    tap->AddComponent<Image>();
    GameObject* avatar = Ui(node, "Avatar", engine);
    box = root->AddComponent<NPCDialog>();
    // SwitchAvatar is given only the last part of such a path, as in "Grandma".
    box->avatarArr = {"tutorial/avatar/Child", "tutorial/avatar/Grandma"};
    box->avatarImg = avatar->AddComponent<Image>()->GetHandle<Image>();
    box->node = node->GetHandle();
    box->dialogText = text->GetHandle<Text>();
    box->dialogNode = balloon->GetComponent<Image>()->GetHandle<Image>();
    box->clickNote = marker->GetHandle();
    box->clickImg = tap->GetComponent<Image>()->GetHandle<Image>();
    box->canvas = canvas->GetComponent<RectTransform>()->GetHandle<RectTransform>();
    clicked = box->onClickEvent.Subscribe([this] { ++clicks; });
    Frames(2);
  }

  double Now() { return engine.time().realtimeSinceStartup(); }
  // Real seconds from now until the condition holds (frames of 1/60 s); -1 after 10 s.
  double Until(const std::function<bool()>& done) {
    double from = Now();
    // The condition is tested before a frame is run, so one that already holds gives 0. 600 frames
    // of 1/60 s make the 10 s limit.
    for (int i = 0; i < 600; ++i) {
      if (done()) return Now() - from;
      Frames(1);
    }
    return -1;
  }
  // The marker is up: waiting for a tap, or already clicked when the automatic click comes with it.
  bool Waiting() const {
    return box->dialogState() == DailogStateEnum::WaitClick || box->dialogState() == DailogStateEnum::Clicked;
  }
};

const std::string k20 = "abcdefghijklmnopqrst";  // a key without a row is shown as itself

TEST_F(NPCDialogTest, TheMarkerAndTheClickComeAtTheTimesTheLineAsksFor) {
  struct Case {
    const char* name;
    float timeLimit;
    bool manual;
    float autoClickDelay;
    bool shownFirst;
    double tapAt;        // a tap during typing, seconds after Say; < 0 none
    double markerAfter;  // seconds after Say
    double clickAfter;   // < 0: no automatic click
  };
  // The 20 characters take 1 s at the default speed, 0.05 s each. The marker waits for the rest of
  // timeLimit, but at least 0.5 s after typing: a limit of 3 gives 3.0, one of 0.5 gives 1 + 0.5 =
  // 1.5. A tap at 0.4 s ends the typing, not the wait. In the fifth row the click comes 1.5 s
  // after the marker although autoClickDelay is 2, so the delay is not counted from the marker. A
  // hidden box adds its slide of 0.2 s.
  const Case cases[] = {
      {"1 s typing, then the rest of the 3 s", 3, true, 0, true, -1, 3.0, -1},
      {"a short limit waits the default", 0.5f, true, 0, true, -1, 1.5, -1},
      {"a tap while typing shows the line; the marker keeps the limit", 3, true, 0, true, 0.4, 3.0, -1},
      {"automatic click with no delay", 3, false, 0, true, -1, 3.0, 3.0},
      {"automatic click later than the marker", 1, false, 2, true, -1, 1.5, 3.0},
      {"a hidden box slides in first", 3, true, 0, false, -1, 3.2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the box back to hidden after each case; 30 frames are 0.5 s, longer than the slide.
    box->Hide();
    Frames(30);
    if (c.shownFirst) {
      box->Show();
      Frames(30);
    }
    clicks = 0;
    double start = Now();
    box->Say(k20, c.timeLimit, c.manual, c.autoClickDelay, -1, true);
    EXPECT_EQ(box->dialogState(), DailogStateEnum::Talking);
    if (c.tapAt >= 0) {
      // The small margin keeps rounding in the summed frame times from costing an extra frame.
      Until([&] { return Now() - start >= c.tapAt - 1e-9; });
      box->OnClickDialog();
      EXPECT_EQ(text->text(), k20);
      EXPECT_EQ(box->dialogState(), DailogStateEnum::EndTalkingDelay);
    }
    Until([&] { return Waiting(); });
    // About 0.04 s: transitions happen on whole frames, and several can follow one another before
    // the marker appears.
    EXPECT_NEAR(Now() - start, c.markerAfter, 2.5 / 60);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(text->text(), k20);
    if (c.clickAfter >= 0) {
      Until([&] { return clicks > 0; });
      EXPECT_NEAR(Now() - start, c.clickAfter, 2.5 / 60);
    } else {
      // Two more seconds without a tap, to show that a manual line does not click by itself.
      Frames(120);
    }
    EXPECT_EQ(clicks, c.clickAfter >= 0 ? 1 : 0);
  }
}

TEST_F(NPCDialogTest, OneClickPerLineEvenWhenTheLineAlsoClicksByItself) {
  box->Say(k20, 1, false, 3, -1, true);
  Until([&] { return Waiting(); });
  box->OnClickDialog();
  // The second tap falls on a line already clicked and must not raise the event again.
  box->OnClickDialog();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(tap->activeSelf());
  // Five seconds, well past the automatic click this line asked for, which the tap must have
  // cancelled.
  Frames(300);
  EXPECT_EQ(clicks, 1);
}

TEST_F(NPCDialogTest, ATapTimerFromTheLastLineNeverCutsTheNextOneShort) {
  box->Say(k20, 3, true, 0, -1, true);
  Frames(6);
  box->OnClickDialog();  // the marker would come 2.9 s later
  // This line's own marker is due after 6 s. The check comes after 4 s, when a timer left over
  // from the first line would already have fired.
  box->Say(k20, 6, true, 0, -1, true);
  Frames(4 * 60);
  EXPECT_NE(box->dialogState(), DailogStateEnum::WaitClick);
}

TEST_F(NPCDialogTest, AChineseLineIsTypedByCharacter) {
  box->Show();
  Frames(30);
  box->Say("你好世界", 2, true, 0, 0.25f, true);
  // size() counts bytes: these two characters have three each in UTF-8, so the wait ends at 6 of
  // the 12 bytes. At 0.25 s a character there are many frames between steps, so the text is caught
  // before the third one.
  Until([&] { return text->text().size() >= std::string("你好").size(); });
  EXPECT_EQ(text->text(), "你好");
  Until([&] { return Waiting(); });
  EXPECT_EQ(text->text(), "你好世界");
}

TEST_F(NPCDialogTest, HidingWaitsForTheGameClockAndTheAvatarSwapTakesTheSlideTwice) {
  box->Show();
  Frames(30);
  // The box slides out and in again, 0.2 s each way, and the returned value tells the caller how
  // long that takes.
  EXPECT_FLOAT_EQ(box->SwitchAvatar("Grandma"), 0.4f);
  Frames(60);
  EXPECT_EQ(box->avatarImg.Get()->sprite, "tutorial/avatar/Grandma");
  // Frames keep running and real time passes, but the game clock stands still, so the slide cannot
  // finish until the scale is restored.
  engine.time().SetTimeScale(0);
  box->Hide();
  Frames(60);
  EXPECT_EQ(box->dialogState(), DailogStateEnum::hiding);
  engine.time().SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(box->dialogState(), DailogStateEnum::Hide);
  EXPECT_FALSE(box->hasShow());
  // A name that is not in avatarArr clears the picture and asks for no waiting time.
  EXPECT_FLOAT_EQ(box->SwitchAvatar("Nobody"), 0);
  EXPECT_EQ(box->avatarImg.Get()->sprite, "");
}

TEST_F(NPCDialogTest, ALineSaidFromTheClickKeepsItsTapAreaWhicheverClickItWas) {
  for (bool manual : {true, false}) {
    SCOPED_TRACE(manual ? "the player's click" : "the automatic click");
    bool said = false;
    // Speaks the next line from inside the click event. The flag limits this to once, as the new
    // line would otherwise start another on its own click. The connection ends with each round of
    // the loop, so the second round has only its own.
    ScopedConnection next = box->onClickEvent.Subscribe([&] {
      if (said) return;
      said = true;
      box->Say(k20, 1, true, 0, -1, true);
    });
    box->Say(k20, 1, manual, 0, -1, true);
    if (manual) {
      ASSERT_GE(Until([&] { return box->dialogState() == DailogStateEnum::WaitClick; }), 0);
      box->OnClickDialog();
    }
    // The player's click has already set the flag, giving 0 at once; the automatic click needs
    // frames. A result of -1 means that it never came.
    ASSERT_GE(Until([&] { return said; }), 0);
    EXPECT_EQ(box->dialogState(), DailogStateEnum::Talking);
    // A click switches the tap area off. If that happened after the event, it would take away the
    // area that the new line had just opened.
    EXPECT_TRUE(tap->activeSelf());
  }
}

}  // namespace
}  // namespace hw::test
