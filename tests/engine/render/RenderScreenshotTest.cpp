/*
 * Renders small scenes to a surface and checks single pixels, covering camera placement, tint,
 * flips, culling, pass order and palettes. AddSprite builds the scene, Shoot runs a frame and
 * stores a new surface, and the pixel readers look into that stored surface. Shoot must therefore
 * come before a read. PixelAt converts through the camera as it is at that moment, so moving the
 * camera after a shot would sample a different place.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

class RenderScreenshotTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    renderer = &Renderer::Install(engine);
    renderer->screen().SetSize(320, 180);
    // The sprites are 2 x 2 units, so one placed at the origin covers -1..1 on both axes; "foot"
    // has its pivot at the bottom edge and covers 0..2 in height. "paint" is green in one palette
    // and blue in the other, which shows which palette was used.
    renderer->art().LoadFromJson(nlohmann::json::parse(R"({
      "palettes": {"default": {"paint": "#00ff00"}, "Night": {"paint": "#0000ff"}},
      "sprites": {
        "red": {"size": [2, 2], "shape": "rect", "color": "#ff0000"},
        "green": {"size": [2, 2], "shape": "rect", "color": "#00ff00"},
        "blue": {"size": [2, 2], "shape": "rect", "color": "#0000ff"},
        "paint": {"size": [2, 2], "shape": "rect", "color": "paint"},
        "foot": {"size": [2, 2], "pivot": [0.5, 0], "shape": "rect", "color": "#ffffff"}
      }})"),
                                 "test");
    GameObject* camObj = engine.CreateGameObject("Main Camera");
    camera = camObj->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 18 px per unit on a 180 px screen
    camera->backgroundColor = {0, 0, 0, 1};
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
  }

  // The object and its sprite share one name. Changes made through the returned pointer show up in
  // the next Shoot, not in a surface already taken.
  SpriteRenderer* AddSprite(const char* name, Vec3 pos, const char* layer = "Default", int order = 0) {
    GameObject* g = engine.CreateGameObject(name);
    g->transform().SetPosition(pos);
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = name;
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }

  // The pixel under a world point, read from the last screenshot.
  Rgba PixelAt(Vec3 world) {
    Vec3 p = camera->WorldToScreenPoint(world);
    return PixelAtScreen(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Surface rows run from the top, so 90 from the bottom of 180 rows is row 89. Rows are stepped
  // by pitch, since a row may be padded beyond its four bytes per pixel.
  Rgba PixelAtScreen(int x, int yFromBottom) {
    int y = shot->h - 1 - yFromBottom;
    auto* px = static_cast<Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
  }
  // The frame runs first so that objects and settings changed since the last shot are in place.
  // The previous surface belongs to the fixture and is released before its pointer is overwritten.
  void Shoot() {
    Frames(1);
    if (shot) SDL_FreeSurface(shot);
    shot = renderer->RenderToSurface();
    ASSERT_NE(shot, nullptr);
  }

  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  SDL_Surface* shot = nullptr;
};

TEST_F(RenderScreenshotTest, SpriteLandsWhereTheCameraPutsIt) {
  AddSprite("red", {3, 1, 0});
  camera->transform().SetPosition({1, 0, -10});
  Shoot();
  EXPECT_EQ(PixelAt({3, 1, 0}), (Rgba{255, 0, 0, 255}));
  // The sprite covers x from 2 to 4, so 3.9 is just inside its right edge and 4.2 just outside.
  EXPECT_EQ(PixelAt({3.9f, 1.9f, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt({4.2f, 1, 0}), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt({-3, 1, 0}), (Rgba{0, 0, 0, 255}));
  // The sprite's centre is 2 units right and 1 up of the view's centre: 36 px and 18 px.
  EXPECT_EQ(PixelAtScreen(160 + 36, 90 + 18), (Rgba{255, 0, 0, 255}));
}

TEST_F(RenderScreenshotTest, ColourMaterialAlphaAndFlipApply) {
  auto* s = AddSprite("foot", {0, 0, 0});
  s->color = {1, 0, 0, 1};
  // The two colours multiply: red (1, 0, 0) times yellow (1, 1, 0) stays red. If the material
  // replaced the sprite's colour, the pixel would be yellow.
  s->material().SetColor(Material::kColor, {1, 1, 0, 1});
  s->transform().SetLocalScale({-1, 1, 1});
  Shoot();
  // Bottom pivot: the sprite stands on y = 0 and covers 0..2 in height.
  EXPECT_EQ(PixelAt({0, 1, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt({0, -0.5f, 0}), (Rgba{0, 0, 0, 255}));
  s->material().SetFloat(Material::kAlpha, 0);
  Shoot();
  EXPECT_EQ(PixelAt({0, 1, 0}), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderScreenshotTest, AFlippedSpriteMirrorsItsShapeButNotItsLabel) {
  // The red strip takes the left tenth of a sign 2 units wide, so it covers x from -1 to -0.8 and
  // marks which side is which after a flip.
  renderer->art().LoadFromJson(nlohmann::json::parse(R"({"sprites": {"sign": {"size": [2, 1], "label": "F",
      "shapes": [{"shape": "rect", "color": "#ffffff"}, {"shape": "rect", "rect": [0, 0, 0.1, 1], "color": "#ff0000"}]}}})"),
                               "test");
  camera->orthographicSize = 1;  // 90 px per unit: the label is large enough to compare
  auto* s = AddSprite("sign", {0, 0, 0});
  // The sampled area ends at 0.5 from the centre while the strip begins at 0.8, so the strip stays
  // out of it whichever way the sign is flipped.
  Vec3 lo = camera->WorldToScreenPoint({-0.5f, -0.45f, 0});
  Vec3 hi = camera->WorldToScreenPoint({0.5f, 0.45f, 0});
  // The middle of the sign, where only the label is drawn on white.
  auto middle = [&] {
    std::vector<Rgba> px;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) px.push_back(PixelAtScreen(x, y));
    return px;
  };
  Shoot();
  std::vector<Rgba> upright = middle();
  // Label pixels are the dark ones on white. Without them the comparisons below would match blank
  // areas and prove nothing about the label.
  if (std::none_of(upright.begin(), upright.end(), [](const Rgba& p) { return p.r < 100; }))
    GTEST_SKIP() << "no label font on this machine";
  const Rgba red{255, 0, 0, 255};
  const Rgba white{255, 255, 255, 255};
  EXPECT_EQ(PixelAt({-0.95f, 0, 0}), red);

  struct Case {
    Vec3 scale;
    bool stripOnRight;
  };
  // Mirroring x moves the strip to the right side. Mirroring y leaves it where it was, because it
  // spans the full height.
  for (const Case& c : {Case{{-1, 1, 1}, true}, Case{{1, -1, 1}, false}, Case{{-1, -1, 1}, true}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << ", " << c.scale.y);
    s->transform().SetLocalScale(c.scale);
    Shoot();
    EXPECT_EQ(PixelAt({0.95f, 0, 0}), c.stripOnRight ? red : white);
    EXPECT_EQ(PixelAt({-0.95f, 0, 0}), c.stripOnRight ? white : red);
    EXPECT_TRUE(middle() == upright) << "the label is drawn mirrored";
  }
}

TEST_F(RenderScreenshotTest, CullingMaskHidesLayers) {
  auto* s = AddSprite("red", {0, 0, 0});
  s->gameObject().SetLayer(9);
  // The mask has one bit per layer: the first value clears bit 9 alone, the second sets bit 9
  // alone. The second shot shows that the sprite was there and that the mask was what hid it.
  camera->cullingMask = ~(1u << 9);
  Shoot();
  EXPECT_EQ(PixelAt({0, 0, 0}), (Rgba{0, 0, 0, 255}));
  camera->cullingMask = 1u << 9;
  Shoot();
  EXPECT_EQ(PixelAt({0, 0, 0}), (Rgba{255, 0, 0, 255}));
}

TEST_F(RenderScreenshotTest, LaterPassesDrawOverTheWorld) {
  AddSprite("red", {0, 0, 0});
  Mesh quad;
  Color white{1, 1, 1, 1};
  // These positions are screen pixels, not world units: the quad surrounds the screen centre at
  // (160, 90), where the sprite lies.
  quad.AddVertex({150, 80, 0}, white, {0, 0});
  quad.AddVertex({170, 80, 0}, white, {1, 0});
  quad.AddVertex({170, 100, 0}, white, {1, 1});
  quad.AddVertex({150, 100, 0}, white, {0, 1});
  ASSERT_TRUE(quad.AddTriangle(0, 1, 2));
  ASSERT_TRUE(quad.AddTriangle(0, 2, 3));
  // Index 9 is past the four vertices, so the triangle is refused.
  EXPECT_FALSE(quad.AddTriangle(0, 2, 9));
  // The UI pass is added before the overlay but must draw after it, so the order has to come from
  // the pass constant and not from registration.
  ScopedConnection ui = renderer->AddPass("UI", Renderer::kUiPass, [](DrawContext& ctx) {
    ctx.FillRect({0, 0, 20, 20}, {0, 0, 1, 1});
  });
  ScopedConnection overlay = renderer->AddPass("Overlay", Renderer::kOverlayPass, [&](DrawContext& ctx) {
    ctx.DrawMesh(quad, nullptr);
    ctx.FillRect({0, 0, 40, 40}, {0, 1, 0, 1});
  });
  EXPECT_EQ(renderer->PassNames(), (std::vector<std::string>{"World", "Overlay", "UI", "UISprites"}));
  Shoot();
  EXPECT_EQ(PixelAtScreen(160, 90), (Rgba{255, 255, 255, 255}));  // mesh over the sprite
  EXPECT_EQ(PixelAtScreen(10, 10), (Rgba{0, 0, 255, 255}));       // UI over the overlay
  EXPECT_EQ(PixelAtScreen(30, 30), (Rgba{0, 255, 0, 255}));
  // This point lies about 14 px right of and above the centre: outside the quad, which reaches 10
  // px, and inside the sprite, which reaches 18 px.
  EXPECT_EQ(PixelAt({0.8f, 0.8f, 0}), (Rgba{255, 0, 0, 255}));
}

TEST_F(RenderScreenshotTest, PaletteFollowsTheActiveSceneAndUnknownSpritesShowMagenta) {
  engine.scenes().RegisterScene("Night", {});
  // A Single load replaces the scene SetUp filled, so the test makes a new camera and points the
  // fixture at it before shooting.
  engine.scenes().LoadNow("Night", LoadSceneMode::Single);
  camera = engine.CreateGameObject("Cam")->AddComponent<Camera>();
  camera->backgroundColor = {0, 0, 0, 1};
  AddSprite("paint", {-2, 0, 0});
  AddSprite("no_such_sprite", {2, 0, 0});
  // Counted after the setup and before the first shot, so the two shots together must add exactly
  // one warning.
  int warnings = log::WarningCount();
  Shoot();
  EXPECT_EQ(PixelAt({-2, 0, 0}), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt({2, 0.35f, 0}), (Rgba{255, 0, 255, 255}));  // a 1x1 box, clear of its label
  Shoot();
  EXPECT_EQ(log::WarningCount(), warnings + 1);  // once per name, not per frame
}

TEST_F(RenderScreenshotTest, ScreenAndWorldPointsRoundTrip) {
  camera->transform().SetPosition({10, -4, -10});
  camera->orthographicSize = 3;
  // With size 3 a unit is 30 px, so this point is 1.5 units right and 0.75 up of the camera:
  // screen (205, 112.5).
  Vec3 world{11.5f, -3.25f, 0};
  Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
  EXPECT_NEAR(back.x, world.x, 1e-4);
  EXPECT_NEAR(back.y, world.y, 1e-4);
  EXPECT_EQ(camera->WorldToScreenPoint({10, -4, 0}).x, 160);
  EXPECT_FLOAT_EQ(renderer->screen().dpi(), Screen::kFallbackDpi);
}

}  // namespace
}  // namespace hw
