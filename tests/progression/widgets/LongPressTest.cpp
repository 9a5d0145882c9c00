/*
 * Checks a button that reports being held, for touch and mouse. Each test calls Make, which builds
 * the button from a prefab and subscribes to its two events; input then goes through the event
 * system or directly to Press and Release. Results are read from the held state, the event log and
 * the image's alpha.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "progression/widgets/LongPress.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

// The members are public because the step functions in the table reach them through a
// LongPressTest reference, which protected access would not allow.
class LongPressTest : public EngineFixture {
 public:
  GameObject* canvasObject = nullptr;
  GameObject* button = nullptr;
  Color imageColor{1, 1, 1, 1};
  Image* img = nullptr;
  LongPress* lp = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    GameObject* canvas = engine.CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvasObject = canvas;
  }
  // Built as a template, so the fields are set before the widget is created, as a scene
  // document sets them.
  void Make(bool withImage = true, bool withAnimator = false) {
    // The two flags are captured by value, as the prefab function is stored in the engine; the
    // color is read through this when the button is made, so a test must set it before calling
    // Make.
    engine.RegisterPrefab("LongPressButton", [=, this](GameObject& g) {
      auto* rt = g.AddComponent<RectTransform>();
      rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
      rt->sizeDelta = {100, 100};
      auto* image = g.AddComponent<Image>();
      image->color = imageColor;
      if (withAnimator) g.AddComponent<Animator>();
      auto* press = g.AddComponent<LongPress>();
      if (withImage) press->img = image->GetHandle<Image>();
    });
    InstantiateParams params;
    params.parent = &canvasObject->transform();
    button = engine.Instantiate("LongPressButton", params);
    button->SetName("left");
    img = button->GetComponent<Image>();
    lp = button->GetComponent<LongPress>();
    // The log also records the held state at the moment of the event. Both events are raised
    // before the state changes, so a press logs "down" and a release logs "up(held)".
    downConn = lp->onDownEvent.Subscribe([this] { log.push_back(lp->state() ? "down(held)" : "down"); });
    upConn = lp->onUpEvent.Subscribe([this] { log.push_back(lp->state() ? "up(held)" : "up"); });
  }
  EventSystem& es() { return UiSystem::Of(engine).eventSystem(); }
  ScopedConnection downConn, upConn;
};

// All steps act on one button in order, so each relies on the fingers left down by earlier ones.
// When finger 1 slides off, the button is released even though finger 2 is still on it. A finger
// that goes down outside and slides in does press it.
TEST_F(LongPressTest, PressAndReleaseTable) {
  struct Step {
    const char* what;
    std::function<void(LongPressTest&)> act;
    bool held;
    std::vector<std::string> log;
  };
  const std::vector<Step> steps = {
      {"finger down",
       [](LongPressTest& t) {
         t.es().PointerDown(1, {50, 50}, true);
       },
       true,
       {"down"}},
      {"second finger while held raises nothing",
       [](LongPressTest& t) {
         t.es().PointerDown(2, {60, 60}, true);
       },
       true,
       {}},
      {"slide off releases",
       [](LongPressTest& t) {
         t.es().PointerMove(1, {500, 500}, true);
       },
       false,
       {"up(held)"}},
      {"lift elsewhere",
       [](LongPressTest& t) {
         t.es().PointerUp(1, {500, 500}, true);
         t.es().PointerUp(2, {500, 500}, true);
       },
       false,
       {}},
      {"finger slides on while down",
       [](LongPressTest& t) {
         t.es().PointerDown(1, {500, 500}, true);
         t.es().PointerMove(1, {50, 50}, true);
       },
       true,
       {"down"}},
      {"disabling releases", [](LongPressTest& t) { t.lp->SetEnabled(false); }, false, {"up(held)"}},
      {"enabling again stays released", [](LongPressTest& t) { t.lp->SetEnabled(true); }, false, {}},
  };
  Make();
  for (const auto& s : steps) {
    // Cleared before every step, so an empty expected log means that this step raised nothing.
    log.clear();
    s.act(*this);
    EXPECT_EQ(lp->state(), s.held) << s.what;
    EXPECT_EQ(log, s.log) << s.what;
  }
}

TEST_F(LongPressTest, DesktopHoverPressesNothing) {
  Make();
  // A mouse moving over the button without being pressed must not count as a finger sliding onto
  // it.
  es().PointerMove(Input::kMouseId, {50, 50});
  EXPECT_FALSE(lp->state());
  es().PointerDown(Input::kMouseId, {50, 50});
  EXPECT_TRUE(lp->state());
  es().PointerUp(Input::kMouseId, {50, 50});
  EXPECT_FALSE(lp->state());
}

// The buttons cover x from 0 to 100 and from 200 to 300. Dragging from 50 to 250 releases the
// first and presses the second during the move, and lifting there must release the second, where
// the press did not begin.
TEST_F(LongPressTest, MouseDraggedOntoAnotherButtonReleasesItOnLift) {
  Make();
  GameObject* other = engine.CreateGameObject("right", &canvasObject->transform());
  auto* rt = other->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->anchoredPosition = {200, 0};
  rt->sizeDelta = {100, 100};
  other->AddComponent<Image>();
  auto* right = other->AddComponent<LongPress>();
  es().PointerDown(Input::kMouseId, {50, 50});
  es().PointerMove(Input::kMouseId, {250, 50});
  EXPECT_FALSE(lp->state());
  EXPECT_TRUE(right->state());
  es().PointerUp(Input::kMouseId, {250, 50});
  EXPECT_FALSE(right->state());
}

// The alphas are 80 and 200 on a scale of 255, about 0.31 when up and 0.78 when held. The green
// value shows that only the alpha is changed and the color stays.
TEST_F(LongPressTest, AlphaShowsTheStateOnThe0To1Scale) {
  imageColor = {0.2f, 0.4f, 0.6f, 1};
  Make();
  EXPECT_FLOAT_EQ(lp->upAlpha, 80.0f / 255);
  EXPECT_FLOAT_EQ(img->alpha(), 80.0f / 255);
  lp->Press();
  EXPECT_FLOAT_EQ(img->alpha(), 200.0f / 255);
  EXPECT_FLOAT_EQ(img->color.g, 0.4f);
  lp->Release();
  EXPECT_FLOAT_EQ(img->alpha(), 80.0f / 255);
}

TEST_F(LongPressTest, WithAnAnimatorTheImageAlphaIsLeftAlone) {
  Make(true, true);
  // Read after the button is made, so the test compares with whatever alpha it starts with.
  float created = img->alpha();
  lp->Press();
  lp->Release();
  // The test never sets this handle, so the widget must have found the animator on its own object.
  EXPECT_TRUE(lp->animator);
  EXPECT_FLOAT_EQ(img->alpha(), created);
}

TEST_F(LongPressTest, WithoutImageOrAnimatorOnlyStateAndEventsChange) {
  // The object still has an Image, but the widget is not given it. Its alpha staying at 1 shows
  // that the widget doesn't look for one itself.
  Make(false);
  lp->Press();
  EXPECT_TRUE(lp->state());
  EXPECT_FLOAT_EQ(img->alpha(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

}  // namespace
}  // namespace hw::test
