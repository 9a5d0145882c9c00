/*
 * Checks custom widgets by what they produce: mesh corners and texture coordinates, slider and
 * marker positions, materials, widths and world positions. The image tests call BuildMesh
 * directly, so geometry is compared without rendering, while the slider and outline tests step
 * frames because those widgets update over time. Misconfigured values are covered through the
 * warning counter, which is read before the bad case and compared afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/widgets/CustomImages.h"
#include "progression/widgets/CustonSlider.h"
#include "progression/widgets/ImageOutlineEffect.h"
#include "progression/widgets/ScreenFitting.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

class CustomWidgetsTest : public UiFixture {
 protected:
  // Shared with the provider below; changing it during a test changes what the next mesh build
  // sees.
  SpriteInfo info;

  void SetUp() override {
    UiFixture::SetUp();
    info.pixelSize = {100, 100};
    // Answers for any sprite name with a copy of the current info, so no image asset is needed.
    ui().SetSpriteInfoProvider([this](std::string_view, SpriteInfo& out) {
      out = info;
      return true;
    });
  }
  // With anchors and pivot at the lower left corner, position and size are the rectangle itself:
  // {100, 50, 200, 40} covers x from 100 to 300 and y from 50 to 90, which keeps the expected
  // corners easy to compute.
  template <class T>
  T* Add(const char* name, Rect r) {
    GameObject* g = engine.CreateGameObject(name, &canvasObject->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    auto* w = g->AddComponent<T>();
    w->sprite = "tile";
    return w;
  }
};

// The intervals shift the top right and bottom right corners separately, giving a slanted edge. A
// full bar with a bottom interval of 0.3 has its lower corner at 100 + 200 * 0.7 = 240 and its
// upper one at 300. From origin 1 a full fill puts both right corners on the left edge.
TEST_F(CustomWidgetsTest, SlantedFillMovesOnlyTheRightCorners) {
  struct Case {
    int origin;
    float fill, top, bottom;
    float topRight, bottomRight;  // fractions of the width from the left
  };
  const Case cases[] = {
      {0, 1.0f, 0.0f, 0.3f, 1.0f, 0.7f}, {0, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f}, {0, 0.5f, 0.2f, 0.0f, 0.6f, 0.5f},
      {1, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f}, {1, 0.5f, 0.2f, 0.0f, 0.6f, 0.5f}, {1, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << c.origin << " fill " << c.fill << " top " << c.top);
    auto* image = Add<CustonImage>("gauge", {100, 50, 200, 40});
    image->fillOrigin = c.origin;
    image->fillAmount = c.fill;
    image->topInterval = c.top;
    image->buttonInterval = c.bottom;
    Mesh mesh;
    ASSERT_TRUE(image->BuildMesh(mesh));
    ASSERT_EQ(mesh.vertexCount(), 4);
    ASSERT_EQ(mesh.triangleCount(), 2);
    const auto& v = mesh.vertices();
    EXPECT_FLOAT_EQ(v[0].position.x, 100);  // the left edge stays
    EXPECT_FLOAT_EQ(v[1].position.x, 100);
    EXPECT_NEAR(v[2].position.x, 100 + 200 * c.topRight, 1e-3);
    EXPECT_NEAR(v[3].position.x, 100 + 200 * c.bottomRight, 1e-3);
    // The texture coordinate follows the corner, so the picture is cut off at the edge and not
    // squeezed.
    EXPECT_NEAR(v[2].uv.x, c.topRight, 1e-5);
    EXPECT_FLOAT_EQ(v[1].position.y, 90);
    // The corners run lower left, upper left, upper right, lower right, and the two triangles
    // share the diagonal from 0 to 2.
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  }
  auto* nearlyEmpty = Add<CustonImage>("empty", {0, 0, 200, 40});
  // Too small to draw: the build still reports success but leaves the mesh without vertices, so
  // callers can't take true to mean that there is geometry.
  nearlyEmpty->fillAmount = 0.0005f;
  Mesh mesh;
  EXPECT_TRUE(nearlyEmpty->BuildMesh(mesh));
  EXPECT_EQ(mesh.vertexCount(), 0);
}

// The tile is 100 pixels wide and high, so 300 by 100 holds 3 by 1 repeats. The offsets shift both
// ends: u runs from 0.25 to 3.25 and v from 0.5 to 1.5.
TEST_F(CustomWidgetsTest, RepeatImageTilesByTextureCoordinatesInOneQuad) {
  auto* stripe = Add<RepeatImageCustom>("stripe", {10, 20, 300, 100});
  stripe->uvXOffset = 0.25f;
  stripe->uvYOffset = 0.5f;
  Mesh mesh;
  ASSERT_TRUE(stripe->BuildMesh(mesh));
  ASSERT_EQ(mesh.vertexCount(), 4);
  const auto& v = mesh.vertices();
  EXPECT_FLOAT_EQ(v[0].position.x, 10);
  EXPECT_FLOAT_EQ(v[2].position.x, 310);
  EXPECT_FLOAT_EQ(v[0].uv.x, 0.25f);
  EXPECT_FLOAT_EQ(v[0].uv.y, 0.5f);
  EXPECT_FLOAT_EQ(v[2].uv.x, 3.25f);
  EXPECT_FLOAT_EQ(v[2].uv.y, 1.5f);

  // A rebuild reuses the mesh's storage.
  const auto* before = mesh.vertices().data();
  mesh.Clear();
  ASSERT_TRUE(stripe->BuildMesh(mesh));
  EXPECT_EQ(mesh.vertices().data(), before);
  EXPECT_EQ(mesh.vertexCount(), 4);

  // Without its center the image has nothing to draw, which is again a success with an empty mesh.
  stripe->fillCenter = false;
  mesh.Clear();
  EXPECT_TRUE(stripe->BuildMesh(mesh));
  EXPECT_EQ(mesh.vertexCount(), 0);

  // A broken pixels-per-unit warns once and draws at the default.
  info.pixelsPerUnit = 0;
  stripe->fillCenter = true;
  // Two builds with the same bad value may add only one warning, or every rebuild would fill the
  // log.
  const int warnings = log::WarningCount();
  mesh.Clear();
  ASSERT_TRUE(stripe->BuildMesh(mesh));
  mesh.Clear();
  ASSERT_TRUE(stripe->BuildMesh(mesh));
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].uv.x, 3.25f);

  // Borders are left out and shrink the tiled part.
  info.pixelsPerUnit = 100;
  // Ten pixels go on the left and ten on the right, so the quad shrinks from 10..310 to 20..300.
  info.border = {10, 0, 10, 0};
  mesh.Clear();
  ASSERT_TRUE(stripe->BuildMesh(mesh));
  EXPECT_FLOAT_EQ(mesh.vertices()[0].position.x, 20);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].position.x, 300);
}

// SetValue only marks the slider; the next frame writes the fill and moves the marker between its
// two end positions.
TEST_F(CustomWidgetsTest, SliderUpdatesOncePerFrameAndRidesTheVernier) {
  auto* bar = Add<CustonImage>("bar", {0, 0, 200, 20});
  bar->type = ImageType::Filled;
  GameObject* marker = engine.CreateGameObject("vernier", &canvasObject->transform());
  auto* markerRect = marker->AddComponent<RectTransform>();
  GameObject* g = engine.CreateGameObject("slider", &canvasObject->transform());
  auto* slider = g->AddComponent<CustonSlider>();
  slider->progressImage = bar->GetHandle<CustonImage>();
  slider->vernier = markerRect->GetHandle<RectTransform>();
  slider->vernierLeftPos = {-100, 4};
  slider->vernierRightPos = {100, 8};
  Frames(1);

  // Three changes within one frame count as one update, and the last value wins.
  slider->SetValue(0.5f);
  slider->SetValue(0.25f);
  slider->SetValue(0.5f);
  EXPECT_TRUE(slider->pendingUpdate());
  Frames(1);
  EXPECT_FALSE(slider->pendingUpdate());
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
  // Halfway between (-100, 4) and (100, 8) is (0, 6).
  EXPECT_FLOAT_EQ(marker->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 6);

  slider->SetValue(0.5f);  // the same number marks nothing
  EXPECT_FALSE(slider->pendingUpdate());
}

TEST_F(CustomWidgetsTest, OutlineBreathesAndGivesTheMaterialBack) {
  auto* image = Add<Image>("goods", {0, 0, 50, 50});
  auto mine = std::make_shared<Material>("Sprites/Default");
  image->material = mine;
  auto* outline = image->gameObject().AddComponent<ImageOutlineEffect>();
  outline->outlineColor = {1, 0.5f, 0, 1};
  // Adding the effect swaps the material at once, without waiting for a frame.
  ASSERT_NE(image->material, mine);
  EXPECT_EQ(image->material->shader(), "Unlit/ImageOutline");
  struct Point {
    int frames;  // at 60 per second, from enabling
    float alpha;
  };
  // T = 0.2 s: up over 0.2 s, down over the next 0.2 s, then again.
  for (const Point& p : {Point{6, 0.5f}, Point{12, 1.0f}, Point{18, 0.5f}, Point{30, 0.5f}}) {
    // Switching off and on restarts the breath at 0, so every point counts its frames from the
    // start. 18 frames are 0.3 s, halfway down; 30 are 0.5 s, which is 0.1 s into the second
    // breath and halfway up again.
    outline->SetEnabled(false);
    outline->SetEnabled(true);
    Frames(p.frames);
    SCOPED_TRACE(p.frames);
    EXPECT_NEAR(outline->alpha(), p.alpha, 0.02f);
    EXPECT_NEAR(image->material->GetColor(ImageOutlineEffect::kOutlineColor).a, p.alpha, 0.02f);
    EXPECT_FLOAT_EQ(image->material->GetFloat(ImageOutlineEffect::kOutlineSize), 2.69f);
  }
  outline->SetEnabled(false);
  // Compared as a pointer: the very same material must return, not an equal copy.
  EXPECT_EQ(image->material, mine);

  // On a sprite: the sprite's own material comes back.
  GameObject* world = engine.CreateGameObject("sprite");
  auto* sprite = world->AddComponent<SpriteRenderer>();
  // The green marks this material, so the last check can tell that its settings came back along
  // with its shader.
  sprite->material().SetColor(Material::kColor, {0, 1, 0, 1});
  auto* glow = world->AddComponent<ImageOutlineEffect>();
  glow->breathInterval = 0;  // a divisor: replaced with a warning
  const int warnings = log::WarningCount();
  // Three frames with the bad interval must give one warning, as the default replaces it the first
  // time.
  Frames(3);
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_FLOAT_EQ(glow->breathInterval, ImageOutlineEffect::kDefaultBreath);
  EXPECT_EQ(sprite->material().shader(), "Unlit/ImageOutline");
  glow->SetEnabled(false);
  EXPECT_EQ(sprite->material().shader(), "Sprites/Default");
  EXPECT_FLOAT_EQ(sprite->material().GetColor(Material::kColor).g, 1);
}

// A width of 1000 gives 1280 - 852 - 96 = 332 extra, hence 1332. At 1332 the extra is exactly 0,
// and at 1600 it is -268, which is ignored so that a bar never shrinks.
TEST_F(CustomWidgetsTest, WidthAdapterWidensOnlyWhenThereIsRoom) {
  struct Case {
    float width;
    float expected;
  };
  // 1280 pixels at scale 1 and 96 dpi: extra = 1280 - (width - 148) - 96.
  for (const Case& c : {Case{1000, 1332}, Case{1332, 1332}, Case{1600, 1600}}) {
    SCOPED_TRACE(c.width);
    GameObject* g = engine.CreateGameObject("bar", &canvasObject->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = {c.width, 90};
    // The width is adjusted while the component is being added, so no frame is needed before the
    // check.
    auto* adapter = g->AddComponent<AutoAdpaterUIControl>();
    EXPECT_NEAR(rt->sizeDelta.x, c.expected, 0.5f);
    EXPECT_FLOAT_EQ(rt->sizeDelta.y, 90);
    adapter->Fix();  // from the first width, never growing again
    EXPECT_NEAR(rt->sizeDelta.x, c.expected, 0.5f);
    EXPECT_FLOAT_EQ(adapter->originSizeDeltaX(), c.width);
  }
}

TEST_F(CustomWidgetsTest, FollowUIPutsTheObjectUnderTheElement) {
  auto* node = Add<Image>("hand", {640, 360, 20, 20});
  node->rectTransform().pivot = {0, 0};
  GameObject* cameraObject = engine.CreateGameObject("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 5;
  GameObject* pointer = engine.CreateGameObject("pointer");
  pointer->transform().SetPosition({3, 3, 0});

  auto* follow = pointer->AddComponent<FollowUI>();
  follow->uiNode = node->rectTransform().GetHandle<RectTransform>();
  const int warnings = log::WarningCount();
  follow->Fix();  // no camera: stays, with a warning
  EXPECT_EQ(log::WarningCount(), warnings + 1);
  EXPECT_FLOAT_EQ(pointer->transform().position().x, 3);

  follow->mainCamera = camera->GetHandle<Camera>();
  follow->Fix();
  // Projects the moved object back to pixels and compares it with the element's lower left corner,
  // which is where its pivot lies. The depth must stay at 0 although the camera stands at -10.
  Vec3 screen = camera->WorldToScreenPoint(pointer->transform().position());
  const Rect r = node->rectTransform().ScreenRect();
  EXPECT_NEAR(screen.x, r.x, 0.5f);
  EXPECT_NEAR(screen.y, r.y, 0.5f);
  EXPECT_NEAR(pointer->transform().position().z, 0, 1e-3);
}

}  // namespace
}  // namespace hw::test
