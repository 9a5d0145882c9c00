/*
 * Checks that queued keys, buttons and pointers turn into per-frame state, whether they come from
 * direct calls, SDL events or a script. Nothing queued is visible until the next frame is stepped,
 * so each test queues, steps and then reads. Scripts are played by frame time, so those tests
 * count frames to reach a given moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/SdlEventPump.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class InputTest : public test::EngineFixture {
 protected:
  void SetUp() override { input = &Input::Install(engine); }
  // "H" held, "D" pressed, "U" released, "-" nothing, per frame.
  std::string KeyFrame(const char* key) {
    // Letters add up: "HD" is the frame of the press, when the key is both held and newly down.
    std::string s;
    if (input->GetKey(key)) s += 'H';
    if (input->GetKeyDown(key)) s += 'D';
    if (input->GetKeyUp(key)) s += 'U';
    return s.empty() ? "-" : s;
  }
  Input* input = nullptr;
};

TEST_F(InputTest, KeyEdgesLastOneFrameEach) {
  std::vector<std::string> seen;
  input->QueueKey("D", true);
  Frames(1);
  seen.push_back(KeyFrame("D"));
  Frames(1);
  seen.push_back(KeyFrame("d"));  // names match without case
  input->QueueKey("D", false);
  Frames(1);
  seen.push_back(KeyFrame("D"));
  Frames(1);
  seen.push_back(KeyFrame("D"));
  EXPECT_EQ(seen, (std::vector<std::string>{"HD", "H", "U", "-"}));
}

TEST_F(InputTest, TapWithinOneFrameIsHeldForAFrame) {
  input->QueueKey("K", true);
  input->QueueKey("K", false);
  // Three changes in one go, but the release waits for a frame of its own so that the press is
  // seen. Frame 1 presses, 2 releases, 3 presses again and 4 just holds.
  input->QueueKey("K", true);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    seen.push_back(KeyFrame("K"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"HD", "U", "HD", "H"}));
}

TEST_F(InputTest, ButtonsAreSeparateFromKeysOfTheSameName) {
  EXPECT_TRUE(Input::IsButtonName("left"));
  // Button names are matched with case, unlike key names, so "Left" remains free to mean the arrow
  // key.
  EXPECT_FALSE(Input::IsButtonName("Left"));
  input->QueueButton("left", true);
  Frames(1);
  EXPECT_TRUE(input->GetButton("left"));
  EXPECT_TRUE(input->GetButtonDown("left"));
  EXPECT_TRUE(input->IsButtonHeld("left"));
  EXPECT_FALSE(input->GetKey("Left"));
  input->QueueButton("left", false);
  Frames(1);
  EXPECT_TRUE(input->GetButtonUp("left"));
  EXPECT_FALSE(input->GetButton("left"));
}

TEST_F(InputTest, SeveralPointersAreTrackedByFinger) {
  input->QueuePointer(Input::kMouseId, PointerPhase::Down, {10, 20});
  input->QueuePointer(3, PointerPhase::Down, {300, 40});
  Frames(1);
  ASSERT_EQ(input->pointers().size(), 2u);
  EXPECT_TRUE(input->GetPointer(3)->down);
  EXPECT_EQ(input->pointerEvents().size(), 2u);
  input->QueuePointer(3, PointerPhase::Move, {310, 45});
  input->QueuePointer(Input::kMouseId, PointerPhase::Up, {12, 20});
  Frames(1);
  // A lifted pointer stays listed for the one frame that reports it as up, and is gone in the
  // next.
  EXPECT_TRUE(input->GetPointer(Input::kMouseId)->up);
  // The down flag lasts a single frame, like a key's; held carries on until the finger lifts.
  EXPECT_FALSE(input->GetPointer(3)->down);
  EXPECT_EQ(input->GetPointer(3)->position, (Vec2{310, 45}));
  Frames(1);
  EXPECT_EQ(input->GetPointer(Input::kMouseId), nullptr);
  EXPECT_TRUE(input->GetPointer(3)->held);
  EXPECT_TRUE(input->pointerEvents().empty());
}

TEST_F(InputTest, SdlEventsBecomeKeysAndPointers) {
  SdlEventPump pump(engine, *input);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  pump.Handle(e);
  e.key.repeat = 1;  // auto-repeat is not a new press
  pump.Handle(e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 77;
  pump.Handle(f);
  Frames(1);
  EXPECT_TRUE(input->GetKeyDown("Space"));
  ASSERT_EQ(input->pointers().size(), 1u);
  // A finger gets an id different from the mouse's, so touch and mouse can be tracked side by
  // side.
  EXPECT_NE(input->pointers()[0].id, Input::kMouseId);
  SDL_Event q{};
  q.type = SDL_QUIT;
  pump.Handle(q);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(InputTest, ScriptPlaysThroughTheSamePath) {
  auto events = InputScript::Parse("0.05 press D\n0.1 press right\n0.1 click 100 50\n0.2 release D\n");
  InputScriptPlayer::Install(engine, *input, events);
  // Three frames make 0.05 s, so one frame is 1/60 s; the counts below follow from that.
  Frames(3);  // 0.05 s
  EXPECT_TRUE(input->GetKeyDown("D"));
  Frames(3);  // 0.1 s
  EXPECT_TRUE(input->GetButtonDown("right"));
  ASSERT_NE(input->GetPointer(InputScriptPlayer::kScriptPointerId), nullptr);
  EXPECT_TRUE(input->GetPointer(InputScriptPlayer::kScriptPointerId)->down);
  // A click in the script is a pointer going down in one frame and up in the next.
  Frames(1);
  EXPECT_TRUE(input->GetPointer(InputScriptPlayer::kScriptPointerId)->up);
  EXPECT_TRUE(input->GetKey("D"));
  // 3 + 3 + 1 + 5 = 12 frames, which is 0.2 s.
  Frames(5);  // 0.2 s
  EXPECT_TRUE(input->GetKeyUp("D"));
}

TEST_F(InputTest, ScriptKeepsRunningWhileTheGameIsPaused) {
  InputScriptPlayer::Install(engine, *input, InputScript::Parse("0.1 press Escape\n"));
  // Scaled time stands still from here on, so the press at 0.1 s can only arrive if the player
  // follows unscaled time.
  engine.time().SetTimeScale(0);
  Frames(6);
  // The Escape key also counts as the back action.
  EXPECT_TRUE(input->backPressed());
}

}  // namespace
}  // namespace hw
