/*
 * Checks the UI image pieces twice over: first as plain geometry from the static slicing, tiling
 * and fitting functions, then as real pixels. The pixel tests build images on the fixture's
 * canvas, advance the engine one step, render to an SDL surface and sample single points. The
 * canvas is 1280x720 at scale 1 and the screen is set to the same size, so a canvas position can
 * be used directly as a pixel position.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/Renderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

// SDL stores rows from the top down while the canvas counts from the bottom, so y is flipped: on a
// surface 720 high, y = 0 reads row 719. The pointer arithmetic takes four bytes per pixel and
// does no bounds check, so the point must lie on the surface.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch;
  Uint32 px = *reinterpret_cast<Uint32*>(row + x * 4);
  SDL_Color c;
  SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Alpha is left out, so only the visible colour has to match.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(NineSlice, CornersKeepTheirSizeAndShrinkInProportionBelowTheBorders) {
  const SpriteEdges border{10, 20, 30, 40};
  const SpriteEdges uv{0.1f, 0.2f, 0.3f, 0.4f};
  struct Case {
    Rect rect;
    float left, bottom, right, top;  // expected corner sizes
    std::size_t pieces;
  };
  // In the third case the width 20 is half of 10 + 30 and the height 30 is half of 20 + 40, so
  // each corner is halved on both axes: 5 and 15 wide, 10 and 20 high.
  const Case cases[] = {
      {{0, 0, 200, 100}, 10, 20, 30, 40, 9},  // roomy
      {{5, 5, 40, 60}, 10, 20, 30, 40, 4},    // exactly the borders: no middle row or column
      {{0, 0, 20, 30}, 5, 10, 15, 20, 4},     // below: halved so the corners meet
      {{0, 0, 0, 30}, 0, 10, 0, 20, 0},       // nothing wide
  };
  for (const Case& c : cases) {
    auto pieces = Image::Slice(c.rect, border, uv, true);
    ASSERT_EQ(pieces.size(), c.pieces) << c.rect.width << "x" << c.rect.height;
    // The case without width yields no pieces, and front() or back() on an empty vector is
    // undefined.
    if (pieces.empty()) continue;
    const Rect& lowLeft = pieces.front().rect;
    const Rect& upRight = pieces.back().rect;
    EXPECT_FLOAT_EQ(lowLeft.x, c.rect.x);
    EXPECT_FLOAT_EQ(lowLeft.width, c.left);
    EXPECT_FLOAT_EQ(lowLeft.height, c.bottom);
    EXPECT_FLOAT_EQ(upRight.width, c.right);
    EXPECT_FLOAT_EQ(upRight.height, c.top);
    EXPECT_FLOAT_EQ(upRight.xMax(), c.rect.xMax());
    EXPECT_FLOAT_EQ(upRight.yMax(), c.rect.yMax());
    // Corners always show the whole corner of the texture.
    EXPECT_EQ(pieces.front().uv, (Rect{0, 0, 0.1f, 0.2f}));
  }
  // Without the centre fill the middle piece is dropped, leaving 8 of the 9.
  EXPECT_EQ(Image::Slice({0, 0, 200, 100}, border, uv, false).size(), 8u);
}

TEST(NineSlice, TilesCoverTheRectangleAndCutTheLastRowAndColumn) {
  // 50 / 20 needs three columns and 25 / 10 three rows. The last tile starts at (40, 20) with only
  // 10x5 left, so it shows half of the texture each way.
  auto tiles = Image::Tile({0, 0, 50, 25}, {20, 10});
  ASSERT_EQ(tiles.size(), 9u);
  EXPECT_EQ(tiles.back().rect, (Rect{40, 20, 10, 5}));
  EXPECT_EQ(tiles.back().uv, (Rect{0, 0, 0.5f, 0.5f}));
  // Uncut this would be 100 million tiles; kMaxTiles bounds the count.
  EXPECT_LE(Image::Tile({0, 0, 10000, 10000}, {1, 1}).size(), static_cast<std::size_t>(Image::kMaxTiles));
  // The square is limited by the height and becomes 100x100. Of the 100 units of spare width, the
  // pivot 0.5 puts half on the left, hence x = 50.
  EXPECT_EQ(Image::FitAspect({0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f}), (Rect{50, 0, 100, 100}));
}

class UiKit : public UiFixture {
 protected:
  Renderer* renderer = nullptr;
  SDL_Surface* shot = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    renderer = &Renderer::Install(engine);
    renderer->screen().SetSize(1280, 720);
    renderer->art().LoadFromJson(nlohmann::json::parse(R"({"sprites": {
      "frame": {"size": [1, 1], "border": [12, 12, 12, 12], "shape": "rect", "color": "#ffffff"},
      "dot": {"size": [1, 1], "shape": "rect", "color": "#ffffff"}}})"),
                                 "test");
    // Blue is the known colour wherever no image draws; the outline and glass checks depend on it.
    engine.CreateGameObject("Main Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    ui().ConnectLayers();
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
  }
  // Each call frees the surface of the call before, so a pointer kept from an earlier shot is dead
  // afterwards. The step runs first so that changes made by the test reach the picture.
  SDL_Surface* Shoot() {
    if (shot) SDL_FreeSurface(shot);
    engine.Step();
    shot = renderer->RenderToSurface();
    return shot;
  }
};

TEST_F(UiKit, ASlicedButtonKeepsItsCornersAtThreeSizes) {
  Image* button = AddImage("button", {100, 100, 300, 80});
  button->sprite = "frame";
  button->type = ImageType::Sliced;
  // Only the stretch between the corners may grow: the 12 unit borders stay 12x12 at each size.
  for (Vec2 size : {Vec2{300, 80}, Vec2{120, 40}, Vec2{600, 200}}) {
    button->rectTransform().sizeDelta = size;
    auto pieces = button->Pieces();
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces.front().rect, (Rect{100, 100, 12, 12}));
    EXPECT_EQ(pieces.back().rect, (Rect{100 + size.x - 12, 100 + size.y - 12, 12, 12}));
  }
  // A sprite without borders stays one quad.
  button->sprite = "dot";
  EXPECT_EQ(button->Pieces().size(), 1u);
}

TEST_F(UiKit, ADarkOverlayLeavesItsHolesUntouchedAndSitsBetweenCanvases) {
  // Fills the whole canvas, so red shows wherever nothing darkens or covers it.
  Image* floor = AddImage("floor", {0, 0, 1280, 720});
  floor->color = {1, 0, 0, 1};
  auto* topObj = engine.CreateGameObject("Tutorial");
  topObj->AddComponent<RectTransform>();
  topObj->AddComponent<Canvas>()->sortingOrder = 10;
  Image* note = AddImage("note", {1000, 500, 100, 100}, topObj);
  note->color = {0, 1, 0, 1};

  auto dark = std::make_shared<Material>(MaterialEffects::kDarkEffect);
  dark->SetColor("_DarkColor", {0, 0, 0, 0.8f});
  dark->SetInt("_SmoothLength", 20);
  // Each item is read as x, y and radius. The sampled points lie just inside: (335, 335) is about
  // 49.5 from (300, 300) with radius 50, and (301, 691) is 9 from (301, 700) with radius 10.
  dark->SetVectorArray("_Item", {{300, 300, 50, 0}, {301, 700, 10, 0}});
  dark->SetInt("_ItemCnt", 2);
  // Order 5 is below the tutorial canvas's 10, so the note stays bright. The effect lasts as long
  // as this connection is held.
  ScopedConnection effect = ui().AddScreenEffect(5, dark);

  SDL_Surface* s = Shoot();
  ASSERT_NE(s, nullptr);
  const SDL_Color red{255, 0, 0, 255};
  for (Vec2 p : {Vec2{300, 300}, Vec2{349, 300}, Vec2{300, 251}, Vec2{335, 335}, Vec2{301, 691}})
    EXPECT_TRUE(Same(PixelAt(s, static_cast<int>(p.x), static_cast<int>(p.y)), red)) << p.x << "," << p.y;
  SDL_Color far = PixelAt(s, 800, 100);
  // Full red keeps a fifth of its strength, 255 * 0.2 = 51; the bound of 60 leaves some room for
  // rounding.
  EXPECT_LE(far.r, 60);                  // darkened by 0.8
  SDL_Color rim = PixelAt(s, 300, 370);  // within the soft rim: partly dark
  EXPECT_GT(rim.r, far.r);
  // The tutorial canvas draws over the darkening.
  EXPECT_TRUE(Same(PixelAt(s, 1050, 550), SDL_Color{0, 255, 0, 255}));

  effect.Disconnect();
  // This new shot frees the surface behind s, which must not be read from here on.
  EXPECT_TRUE(Same(PixelAt(Shoot(), 800, 100), red));
  // With no holes the darkness is full everywhere.
  EXPECT_FLOAT_EQ(MaterialEffects::Darkness({0, 0}, {}, 5), 1);
}

TEST_F(UiKit, AnOutlinedImageShowsItsOutlineRoundTheSprite) {
  Image* icon = AddImage("icon", {200, 200, 100, 100});
  icon->sprite = "dot";
  icon->color = {1, 0, 0, 1};
  auto outline = std::make_shared<Material>(MaterialEffects::kOutline);
  outline->SetColor("_OutlineColor", {1, 1, 0, 1});
  outline->SetFloat("_OutlineSize", 4);
  icon->material = outline;
  SDL_Surface* s = Shoot();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Same(PixelAt(s, 250, 250), SDL_Color{255, 0, 0, 255}));
  // The icon ends at x = 300, so 302 falls within the outline of 4 and 310 lies beyond it on the
  // background.
  EXPECT_TRUE(Same(PixelAt(s, 302, 250), SDL_Color{255, 255, 0, 255}));
  EXPECT_TRUE(Same(PixelAt(s, 310, 250), SDL_Color{0, 0, 255, 255}));

  auto glass = std::make_shared<Material>(MaterialEffects::kGrabGlassAlt);
  glass->SetColor("_Color", {0, 1, 0, 1});
  glass->SetFloat("_Alpha", 1);
  icon->material = glass;
  // White again, so that the earlier red has no part in the expected sum.
  icon->color = {1, 1, 1, 1};
  // Added onto the blue background, tinted by the glass colour.
  EXPECT_TRUE(Same(PixelAt(Shoot(), 250, 250), SDL_Color{0, 255, 255, 255}));
}

}  // namespace
}  // namespace hw::test
