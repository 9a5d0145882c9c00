/*
 * Tests how a mesh whose texture coordinates leave the range 0 to 1 is cut into pieces that stay
 * inside it. The first test calls WrapTextureCoordinates directly and checks area, triangle count
 * and the texture point under each vertex. The second sends such a mesh through a renderer pass
 * and looks for the repeated tiles in a screenshot.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// Vertices go round from the minimum corner, so 0 and 2 are the ends of the diagonal that both
// triangles share.
Mesh Quad(Vec2 posMin, Vec2 posMax, Vec2 uvMin, Vec2 uvMax) {
  Mesh m;
  Color white{1, 1, 1, 1};
  m.AddVertex({posMin.x, posMin.y, 0}, white, {uvMin.x, uvMin.y});
  m.AddVertex({posMin.x, posMax.y, 0}, white, {uvMin.x, uvMax.y});
  m.AddVertex({posMax.x, posMax.y, 0}, white, {uvMax.x, uvMax.y});
  m.AddVertex({posMax.x, posMin.y, 0}, white, {uvMax.x, uvMin.y});
  m.AddTriangle(0, 1, 2);
  m.AddTriangle(2, 3, 0);
  return m;
}

// Adds half the absolute cross product of two edges per triangle, so winding does not matter. A
// gap between pieces lowers the sum and an overlap raises it.
float Area(const Mesh& m) {
  float sum = 0;
  const auto& v = m.vertices();
  for (std::size_t i = 0; i + 2 < m.indices().size(); i += 3) {
    Vec3 a = v[static_cast<std::size_t>(m.indices()[i])].position;
    Vec3 b = v[static_cast<std::size_t>(m.indices()[i + 1])].position;
    Vec3 c = v[static_cast<std::size_t>(m.indices()[i + 2])].position;
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

TEST(MeshWrapTest, CoordinatesOutsideOneRepeatAreCutIntoWholeRepeats) {
  // For u from 0.5 to 2.25 the quad touches the repeats 0..1, 1..2 and 2..3, so three pieces; u
  // 0..2 with v -1..1 gives 2 x 2 = 4.
  const struct {
    Vec2 uvMin, uvMax;
    bool cut;
    int pieces;  // repeats covered: at least one triangle each
  } cases[] = {
      {{0, 0}, {1, 1}, false, 0},       {{0, 0}, {3, 1}, true, 3},  {{0.5f, 0}, {2.25f, 1}, true, 3},
      {{-0.5f, 0}, {0.5f, 1}, true, 2}, {{0, -1}, {2, 1}, true, 4},
  };
  for (const auto& c : cases) {
    Mesh in = Quad({0, 0}, {300, 100}, c.uvMin, c.uvMax), out;
    ASSERT_EQ(WrapTextureCoordinates(in, out), c.cut) << c.uvMax.x;
    if (!c.cut) {
      EXPECT_EQ(out.vertexCount(), 0);
      continue;
    }
    EXPECT_NEAR(Area(out), 300 * 100, 0.5f) << "the cut pieces cover the quad exactly";
    EXPECT_GE(out.triangleCount(), c.pieces);
    for (const auto& v : out.vertices()) {
      EXPECT_GE(v.uv.x, 0);
      EXPECT_LE(v.uv.x, 1);
      EXPECT_GE(v.uv.y, 0);
      EXPECT_LE(v.uv.y, 1);
      // A piece keeps the point of the texture it showed (a whole-number line is 0 or 1).
      const float u = c.uvMin.x + (c.uvMax.x - c.uvMin.x) * v.position.x / 300;
      // On a repeat line both ends of the texture are right: at x = 100 with u running 0..3, u is
      // 1 and its fraction 0, while the piece to the left holds 1. A difference of 1 is therefore
      // accepted.
      const float d = v.uv.x - (u - std::floor(u));
      EXPECT_TRUE(std::fabs(d) < 1e-3f || std::fabs(std::fabs(d) - 1) < 1e-3f) << u << " -> " << v.uv.x;
    }
  }
}

class MeshWrapDrawTest : public test::EngineFixture {};

// A texture red on its left half and blue on its right, drawn three times across a quad.
TEST_F(MeshWrapDrawTest, ARepeatedTextureShowsEveryTileInTheScreenshot) {
  Renderer& renderer = Renderer::Install(engine);
  renderer.screen().SetSize(320, 180);
  renderer.art().LoadFromJson(nlohmann::json::parse(R"({"sprites": {"halves": {"size": [2, 1], "shapes": [
      {"shape": "rect", "color": "#0000ff"}, {"shape": "rect", "rect": [0, 0, 0.5, 1], "color": "#ff0000"}]}}})"),
                              "test");
  Mesh quad = Quad({100, 60}, {220, 100}, {0, 0}, {3, 1});
  ScopedConnection pass = renderer.AddPass("Overlay", Renderer::kOverlayPass,
                                           [&](DrawContext& ctx) { ctx.DrawMesh(quad, ctx.SpriteTexture("halves")); });
  Frames(1);
  SDL_Surface* shot = renderer.RenderToSurface();
  ASSERT_NE(shot, nullptr);
  auto red = [&](int x) {
    // Row 80 from the bottom is the middle of the quad, which spans 60 to 100.
    auto* px = static_cast<Uint8*>(shot->pixels) + (shot->h - 1 - 80) * shot->pitch + x * 4;
    return px[0] > 200 && px[2] < 50;
  };
  // Each tile is 40 px: red in its first 20, blue in its last 20.
  for (int tile = 0; tile < 3; ++tile) {
    // Sampling 8 and 32 px into a tile stays clear of the colour edges at 0, 20 and 40; tile 1 is
    // read at x = 148 and x = 172.
    EXPECT_TRUE(red(100 + 40 * tile + 8)) << tile;
    EXPECT_FALSE(red(100 + 40 * tile + 32)) << tile;
  }
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace hw
