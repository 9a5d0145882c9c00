/*
 * Tests drawings that are queued for a single frame, by rendering them and reading pixels back.
 * The fixture sets up a 320 by 180 screen, one white sprite and an orthographic camera. RedGreenAt
 * takes a new screenshot on each call but does not advance the frame, so a test can look at one
 * queue several times and then run a frame to see it emptied.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class FrameDrawsTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    renderer = &Renderer::Install(engine);
    renderer->screen().SetSize(320, 180);
    renderer->art().LoadFromJson(
        nlohmann::json::parse(R"({"sprites": {"white": {"size": [2, 2], "shape": "rect", "color": "#ffffff"}}})"),
        "test");
    camera = engine.CreateGameObject("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0, 0, 0, 1};
    // This has to come before a test queues its drawings, because running a frame clears the
    // queue.
    Frames(1);
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
  }
  // Red and green of the pixel under a world point in a fresh screenshot.
  std::pair<int, int> RedGreenAt(Vec3 world) {
    if (shot) SDL_FreeSurface(shot);
    shot = renderer->RenderToSurface();
    EXPECT_NE(shot, nullptr);
    Vec3 p = camera->WorldToScreenPoint(world);
    // Screen points count y from the bottom and surface rows from the top: world y = 1 is 108 px
    // up, which is row 180 - 1 - 108 = 71.
    int y = shot->h - 1 - static_cast<int>(p.y);
    auto* px = static_cast<Uint8*>(shot->pixels) + y * shot->pitch + static_cast<int>(p.x) * 4;
    return {px[0], px[1]};
  }

  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  SDL_Surface* shot = nullptr;
};

TEST_F(FrameDrawsTest, ASpriteQuadShowsForOneFrameAtItsMatrixInItsTint) {
  Material tint;
  tint.SetColor(Material::kColor, {1, 0, 0, 1});
  FrameDraws::Of(engine).DrawSprite("white", WorldMatrix::TRS({3, 1, 0}, 0, {1, 1, 1}), tint);
  EXPECT_EQ(RedGreenAt({3, 1, 0}), (std::pair<int, int>{255, 0}));
  EXPECT_EQ(RedGreenAt({-3, 1, 0}), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(RedGreenAt({3, 1, 0}), (std::pair<int, int>{255, 0})) << "every drawing of the frame shows it";
  Frames(1);
  EXPECT_TRUE(FrameDraws::Of(engine).pending().empty());
  EXPECT_EQ(RedGreenAt({3, 1, 0}), (std::pair<int, int>{0, 0}));
}

TEST_F(FrameDrawsTest, AMeshIsPlacedByItsWorldMatrix) {
  Mesh m;
  int a = m.AddVertex({0, 0, 0}, {0, 1, 0, 1}, {0, 0});
  int b = m.AddVertex({0, 1, 0}, {0, 1, 0, 1}, {0, 1});
  int c = m.AddVertex({1, 1, 0}, {0, 1, 0, 1}, {1, 1});
  int d = m.AddVertex({1, 0, 0}, {0, 1, 0, 1}, {1, 0});
  m.AddTriangle(a, b, c);
  m.AddTriangle(a, c, d);
  // Scaled by two and mirrored: the unit square covers x in [-2, 0] above y = 0.
  FrameDraws::Of(engine).DrawMesh(m, WorldMatrix::TRS({0, 0, 0}, 0, {-2, 2, 1}), Material{});
  // This point comes from (0.75, 0.75) in the mesh. The negative x scale also reverses the winding
  // of the triangles, so the check would fail if back faces were dropped.
  EXPECT_EQ(RedGreenAt({-1.5f, 1.5f, 0}), (std::pair<int, int>{0, 255}));
  EXPECT_EQ(RedGreenAt({1.5f, 1.5f, 0}), (std::pair<int, int>{0, 0}));
}

}  // namespace
}  // namespace hw
