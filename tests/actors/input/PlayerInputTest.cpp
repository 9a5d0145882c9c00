/*
 * Runs a PlayerInput component through whole engine frames and checks the held, down and up flags
 * it derives from keyboard keys merged with a panel's widgets. SetUp installs the input service
 * and gives the player a fake panel. Each test then changes keys or widgets, steps the engine and
 * reads the flags, which follow a change only once a frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/input/PlayerInput.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// The HUD panel's widgets as plain flags.
struct FakeButtons : IButtonState {
  bool right = false;
  bool IsButtonHeld(std::string_view b) const override { return b == "right" && right; }
};

class PlayerInputTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    input = &Input::Install(engine);
    player = engine.CreateGameObject("Child")->AddComponent<PlayerInput>();
    // The fixture keeps its own pointer to the same FakeButtons, so a test can flip a widget
    // between frames and the player sees it.
    player->InitDP(Handle<IButtonState>(buttons));
  }
  // One frame; "D" down, "U" up, "H" held for the right button.
  std::string Right() {
    // Each call moves the engine on by a frame, so two calls in a row describe two different
    // frames.
    Frames(1);
    const ActionInfo& r = player->right();
    std::string s = std::string(r.state ? "H" : "") + (r.down ? "D" : "") + (r.up ? "U" : "");
    return s.empty() ? "-" : s;
  }
  Input* input = nullptr;
  PlayerInput* player = nullptr;
  std::shared_ptr<FakeButtons> buttons = std::make_shared<FakeButtons>();
};

TEST_F(PlayerInputTest, KeyAndWidgetMergeIntoOnePressAndOneRelease) {
  struct Step {
    int key;     // -1 release, 1 press, 0 leave
    int widget;  // the same
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expect;
  };
  const std::vector<Case> cases = {
      {"together", {{1, 1}, {0, 0}, {-1, -1}, {0, 0}}, {"HD", "H", "U", "-"}},
      {"widget joins a held key", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, {"HD", "H", "H", "U"}},
      {"widget let go, key held", {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, {"HD", "H", "H", "U"}},
  };
  // The cases share one player and run in sequence, so each ends with key and widget released;
  // otherwise the next could not open with a fresh press. In the second case the widget joins at
  // step two without another D, and the key goes at step three without a U, because the merged
  // state stays true until step four.
  for (const auto& c : cases) {
    std::vector<std::string> seen;
    for (const auto& s : c.steps) {
      if (s.key) input->QueueKey("D", s.key > 0);
      if (s.widget) buttons->right = s.widget > 0;
      seen.push_back(Right());
    }
    EXPECT_EQ(seen, c.expect) << c.name;
  }
}

TEST_F(PlayerInputTest, DisabledInputReadsNothingAndReEnablingPressesAgain) {
  input->QueueKey("D", true);
  EXPECT_EQ(Right(), "HD");
  player->enableInput = false;
  // The key is still down, yet this frame gives no U: disabling clears the flags without reporting
  // a release.
  EXPECT_EQ(Right(), "-");
  EXPECT_EQ(Right(), "-");
  player->enableInput = true;
  EXPECT_EQ(Right(), "HD");  // compared against the cleared state
  EXPECT_EQ(Right(), "H");
}

TEST_F(PlayerInputTest, EveryKeyReachesItsButtonAndSpaceAndRestartStayFalse) {
  for (const char* k : {"A", "K", "L", "F1", "Space", "R"}) input->QueueKey(k, true);
  Frames(1);
  EXPECT_TRUE(player->left().down);
  EXPECT_TRUE(player->actionA().down);
  EXPECT_TRUE(player->boom().down);
  EXPECT_TRUE(player->resurgence().down);
  EXPECT_FALSE(player->space().state || player->space().down || player->space().up);
  EXPECT_FALSE(player->restart().state || player->restart().down || player->restart().up);
}

TEST_F(PlayerInputTest, WithoutAPanelTheOnScreenVirtualButtonsCount) {
  // InitDP is not called for this one, so it has no panel to ask.
  auto* other = engine.CreateGameObject("Other")->AddComponent<PlayerInput>();
  input->QueueButton("action", true);
  Frames(1);
  EXPECT_TRUE(other->actionA().down);
  EXPECT_FALSE(player->actionA().state);  // its panel, not the virtual buttons, answers
}

}  // namespace
}  // namespace hw
