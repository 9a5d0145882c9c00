/*
 * Drives the event system with pointer downs, moves and ups at chosen points and checks which
 * objects hear what, and in which order. Recorder components append each event to one log shared
 * by the whole test, so the order between different objects shows too. The touch cases pass true
 * as the last argument and the mouse case leaves it out, which decides whether the pointer goes on
 * hovering after release. The last two cases count button clicks, and the final one goes through
 * the input queue instead of calling the event system directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

// Writes every pointer event it receives into a shared log as "name:event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler,
                 public ISelectHandler {
 public:
  // Borrowed from the fixture. Add writes through it without a check, so it must be set before the
  // first event arrives; Record does that.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  // A touch that lands on an object logs a plain "enter", since it enters before it counts as
  // pressed. Only a pointer already down when it arrives logs "enter(held)".
  void OnPointerEnter(PointerEventData& e) override { Add(e.pressed ? "enter(held)" : "enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnSelect(PointerEventData&) override { Add("select"); }

 private:
  void Add(const std::string& what) { log->push_back(gameObject().name() + ":" + what); }
};

class UiPointer : public UiFixture {
 protected:
  std::vector<std::string> log;
  Recorder* Record(Image* img) {
    auto* r = img->gameObject().AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
};

TEST_F(UiPointer, TapRaisesEnterDownSelectUpClickInOrder) {
  Record(AddImage("a", {0, 0, 100, 100}));
  // Select is raised before down, and click only after up.
  events().PointerDown(1, {50, 50}, true);
  events().PointerUp(1, {50, 50}, true);
  // A touch enters as it lands and exits as it lifts.
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:select", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(UiPointer, MouseHoverEntersAndStaysAfterRelease) {
  Record(AddImage("a", {0, 0, 100, 100}));
  events().PointerMove(Input::kMouseId, {50, 50});
  events().PointerDown(Input::kMouseId, {50, 50});
  events().PointerUp(Input::kMouseId, {50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:select", "a:down", "a:up", "a:click"}));
  log.clear();
  // Release left the mouse inside, so it takes a move off the image to raise the exit.
  events().PointerMove(Input::kMouseId, {500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"a:exit"}));
}

TEST_F(UiPointer, EventsReachTheParentWhenTheHitChildDoesNotHandleThem) {
  Image* parent = AddImage("parent", {0, 0, 200, 200});
  Record(parent);
  // The child covers the touch point but has no handlers, so the whole sequence, enter and exit
  // included, climbs to the parent.
  AddImage("child", {50, 50, 50, 50}, &parent->gameObject());
  events().PointerDown(1, {60, 60}, true);
  events().PointerUp(1, {60, 60}, true);
  EXPECT_EQ(log, (std::vector<std::string>{"parent:enter", "parent:select", "parent:down", "parent:up", "parent:click",
                                           "parent:exit"}));
}

TEST_F(UiPointer, SlidingAcrossRaisesExitAndHeldEnterAndNoClick) {
  Record(AddImage("a", {0, 0, 100, 100}));
  Record(AddImage("b", {200, 0, 100, 100}));
  events().PointerDown(1, {50, 50}, true);
  events().PointerMove(1, {250, 50}, true);
  events().PointerUp(1, {250, 50}, true);
  // Both objects hear the release: first a, where the press began, then b, which is under the
  // finger. As they differ, neither is clicked.
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:select", "a:down", "a:exit", "b:enter(held)", "a:up", "b:up",
                                           "b:exit"}));
}

TEST_F(UiPointer, EachFingerKeepsItsOwnPressTarget) {
  Image* left = AddImage("left", {0, 0, 100, 100});
  Image* action = AddImage("action", {1000, 0, 100, 100});
  Record(left);
  Record(action);
  events().PointerDown(1, {50, 50}, true);
  events().PointerDown(2, {1050, 50}, true);
  EXPECT_EQ(events().pressTargetOf(1), &left->gameObject());
  EXPECT_EQ(events().pressTargetOf(2), &action->gameObject());
  // Lifting finger 2 must leave finger 1's press and target alone, as when one thumb holds a
  // control while the other taps.
  events().PointerUp(2, {1050, 50}, true);
  EXPECT_TRUE(events().isPressed(1));
  EXPECT_EQ(events().pressTargetOf(1), &left->gameObject());
  EXPECT_FALSE(events().isPressed(2));
}

TEST_F(UiPointer, ButtonClicksOnlyWhenInteractableAndReleasedOverIt) {
  Image* img = AddImage("button", {0, 0, 100, 100});
  auto* button = img->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Uses the same pointer id each time, so every tap also relies on the one before having been
  // fully released.
  auto tap = [&](Vec2 down, Vec2 up) {
    events().PointerDown(1, down, true);
    events().PointerUp(1, up, true);
  };
  tap({50, 50}, {50, 50});
  EXPECT_EQ(clicks, 1);
  tap({50, 50}, {500, 500});  // released elsewhere
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  tap({50, 50}, {50, 50});
  EXPECT_EQ(clicks, 1);
  // Turned back on first, so that the unchanged count can only come from the removed listener.
  button->interactable = true;
  button->onClick.RemoveAllListeners();
  tap({50, 50}, {50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, InputPointersReachTheUiInTheSameFrame) {
  Input& input = Input::Install(engine);
  Image* img = AddImage("button", {0, 0, 100, 100});
  auto* button = img->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  ui();
  // Down and up get one frame each. The click is checked right after the second frame, so a UI
  // that handled input a frame late would fail here.
  input.QueuePointer(Input::kMouseId, PointerPhase::Down, {50, 50});
  Frames(1);
  input.QueuePointer(Input::kMouseId, PointerPhase::Up, {50, 50});
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hw::test
