/*
 * Checks the helpers that work out an image's drawing area and append its quad to a mesh, and the
 * listener that passes UI events to callbacks. The fixture's rectangle is 200 by 100 with its
 * pivot in the middle, so it runs from (-100, -50) to (100, 50) in local space, and the expected
 * dimensions start from there.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ui/EventTriggerListener.h"
#include "foundation/ui/ImageUtil.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

void ExpectNear(const ImageUtil::Dimensions& a, const ImageUtil::Dimensions& b) {
  EXPECT_NEAR(a.xMin, b.xMin, 1e-3);
  EXPECT_NEAR(a.yMin, b.yMin, 1e-3);
  EXPECT_NEAR(a.xMax, b.xMax, 1e-3);
  EXPECT_NEAR(a.yMax, b.yMax, 1e-3);
}

class FoundationUi : public EngineFixture {
 protected:
  Canvas* canvas = nullptr;
  RectTransform* rt = nullptr;
  void SetUp() override {
    GameObject* c = engine.CreateGameObject("Canvas");
    c->AddComponent<RectTransform>();
    canvas = c->AddComponent<Canvas>();
    GameObject* g = engine.CreateGameObject("img", &c->transform());
    rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 100};
    rt->pivot = {0.5f, 0.5f};
  }
};

TEST_F(FoundationUi, DrawingDimensionsShrinkByPaddingAndKeepAspect) {
  SpriteInfo sprite;
  sprite.pixelSize = {100, 100};
  // Padding is left, bottom, right, top in sprite pixels. Left 10 of 100 moves xMin to -100 + 0.1
  // * 200 = -80, and right 30 leaves 0.7, so xMax is -100 + 0.7 * 200 = 40.
  sprite.padding = {10, 20, 30, 40};
  auto d = ImageUtil::GetDrawingDimensions(false, &sprite, *rt, canvas);
  // Rect (-100, -50, 200, 100); fractions 0.1, 0.2, 0.7, 0.6.
  ExpectNear(d, {-80, -30, 40, 10});

  // A square sprite in a 2:1 rectangle keeps its aspect: the width shrinks around the pivot.
  sprite.padding = {};
  // The height of 100 allows a width of 100; the spare 100 is split by the pivot of 0.5, which
  // moves xMin from -100 to -50.
  d = ImageUtil::GetDrawingDimensions(true, &sprite, *rt, canvas);
  ExpectNear(d, {-50, -50, 50, 50});
}

TEST_F(FoundationUi, NoSpriteGivesTheWholeRectangleNotNaN) {
  // With no sprite size there is nothing to divide the padding by and no aspect to keep, so the
  // plain rectangle comes back.
  auto d = ImageUtil::GetDrawingDimensions(true, nullptr, *rt, canvas);
  EXPECT_EQ(d, (ImageUtil::Dimensions{-100, -50, 100, 50}));
  SpriteInfo empty;
  EXPECT_EQ(ImageUtil::GetDrawingDimensions(false, &empty, *rt, canvas), d);
}

TEST_F(FoundationUi, PixelPerfectCanvasSnapsToWholePixels) {
  rt->anchoredPosition = {0.3f, 0};
  rt->sizeDelta = {200.2f, 100};
  Rect plain = ImageUtil::GetPixelAdjustedRect(canvas, *rt);
  EXPECT_FLOAT_EQ(plain.width, 200.2f);
  canvas->pixelPerfect = true;
  Rect snapped = ImageUtil::GetPixelAdjustedRect(canvas, *rt);
  // Snapping happens in screen space, so the local x need not be whole. Adding the canvas middle
  // at 640 and the 0.3 offset gives the screen x that must be.
  Rect screen{snapped.x + 640.3f, 0, snapped.width, 0};
  EXPECT_FLOAT_EQ(std::round(screen.x), screen.x);
  EXPECT_FLOAT_EQ(snapped.width, 200);
  EXPECT_EQ(ImageUtil::GetPixelAdjustedRect(nullptr, *rt), rt->rect());
}

TEST(ImageUtilQuad, AddsFourVerticesAndTwoTrianglesAfterTheExistingOnes) {
  Mesh mesh;
  // A vertex already in the mesh makes the quad's indices start at 1, which catches code that
  // assumes an empty mesh.
  mesh.AddVertex({0, 0, 0}, {}, {});
  const Vec3 pos[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const Vec3 uv[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  ImageUtil::AddQuad(mesh, pos, Color{1, 0, 0, 1}, uv);
  ASSERT_EQ(mesh.vertexCount(), 5);
  EXPECT_EQ(mesh.indices(), (std::vector<int>{1, 2, 3, 3, 4, 1}));
  EXPECT_EQ(mesh.vertices()[3].uv, (Vec2{1, 1}));
  EXPECT_EQ(mesh.vertices()[2].color, (Color{1, 0, 0, 1}));
}

TEST_F(FoundationUi, EventTriggerListenerRelaysEachEventWithItsObject) {
  auto* img = rt->gameObject().AddComponent<Image>();
  auto* l = EventTriggerListener::Get(img->gameObject());
  // A second Get returns the listener already there, so callbacks set through either pointer meet
  // on one object.
  EXPECT_EQ(EventTriggerListener::Get(img->gameObject()), l);
  std::vector<std::string> seen;
  auto rec = [&](const char* what) {
    return [&seen, what](GameObject& g) { seen.push_back(std::string(what) + ":" + g.name()); };
  };
  l->onEnter = rec("enter");
  l->onDown = rec("down");
  l->onUp = rec("up");
  l->onClick = rec("click");
  l->onExit = rec("exit");
  l->onSelect = rec("select");
  auto& es = UiSystem::Of(engine).eventSystem();
  es.PointerDown(3, {640, 360}, true);
  es.PointerUp(3, {640, 360}, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter:img", "select:img", "down:img", "up:img", "click:img", "exit:img"}));
}

}  // namespace
}  // namespace hw::test
