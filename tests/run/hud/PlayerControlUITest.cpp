/*
 * Checks that the control panel answers held queries from its press widgets and that scripted
 * button input reaches those widgets. The fixture installs Input first, then builds the panel and
 * gives it handles to three fakes. Queries read a fake's state at once, while queued buttons take
 * effect when a frame runs.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "foundation/ui/ILongPress.h"
#include "run/hud/PlayerControlUI.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

// Keeps just the held flag, so a test can set it directly or observe the panel's Press and Release
// calls through it.
class FakePress : public Component, public ILongPress {
 public:
  bool held = false;
  bool state() const override { return held; }
  void Press() override { held = true; }
  void Release() override { held = false; }
};

class PlayerControlUITest : public EngineFixture {
 protected:
  PlayerControlUI* ui = nullptr;
  FakePress *left = nullptr, *right = nullptr, *action = nullptr;
  void SetUp() override {
    Input::Install(engine);
    GameObject* g = engine.CreateGameObject("PlayerControlUI");
    ui = g->AddComponent<PlayerControlUI>();
    left = engine.CreateGameObject("left", &g->transform())->AddComponent<FakePress>();
    right = engine.CreateGameObject("right", &g->transform())->AddComponent<FakePress>();
    action = engine.CreateGameObject("action", &g->transform())->AddComponent<FakePress>();
    ui->leftLP = left->GetHandle<ILongPress>();
    ui->rightLP = right->GetHandle<ILongPress>();
    ui->actionLP = action->GetHandle<ILongPress>();
  }
};

TEST_F(PlayerControlUITest, AnswersHeldQueriesFromItsWidgets) {
  right->held = true;
  EXPECT_TRUE(ui->IsRightHeld());
  EXPECT_TRUE(ui->IsButtonHeld("right"));
  EXPECT_FALSE(ui->IsButtonHeld("left"));
  EXPECT_FALSE(ui->IsBombHeld());
  // A name that matches no button reads as released, as does the bomb, for which this fixture
  // assigns no widget.
  EXPECT_FALSE(ui->IsButtonHeld("jump"));
  // Immediate destruction empties the panel's handle now, without waiting for the end of a frame.
  engine.DestroyImmediate(&right->gameObject());
  EXPECT_FALSE(ui->IsRightHeld());  // a destroyed widget reads as released
}

TEST_F(PlayerControlUITest, ScriptedOnScreenButtonsPressTheWidgetsInTheSameFrame) {
  auto* input = engine.GetService<Input>();
  input->QueueButton("action", true);
  input->QueueButton("bomb", true);
  Frames(1);
  EXPECT_TRUE(action->held);
  EXPECT_TRUE(ui->IsActionHeld());
  // The bomb query answers from the scripted button even though no bomb widget was assigned here.
  EXPECT_TRUE(ui->IsBombHeld());
  input->QueueButton("action", false);
  Frames(1);
  EXPECT_FALSE(action->held);
}

}  // namespace
}  // namespace hw::test
