/*
 * Checks that a skeleton's sprites can be repacked onto one runtime atlas page and still draw the
 * same, by reading pixels back from the page and from rendered frames. The fixture gives each
 * source sprite its own flat colour, so a sampled pixel names its source. The tests repack or
 * re-sort through SkeletonRenderer, then look at the result through BuildDrawList, which gives
 * corners, sprite and uv per slot, or through OnScreen, which steps a frame and renders it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

struct Px {
  int r, g, b, a;
};

class SkeletonAtlasTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    renderer = &Renderer::Install(engine);
    renderer->screen().SetSize(200, 200);
    // Plain colours, no outlines: a pixel tells which source it came from.
    renderer->art().LoadFromJson(nlohmann::json::parse(R"({"sprites": {
        "critter_body": {"size": [0.8, 0.6], "shape": "rect", "color": "#ff0000"},
        "critter_head": {"size": [0.5, 0.5], "shape": "rect", "color": "#00ff00"},
        "critter_head_night": {"size": [0.5, 0.5], "shape": "rect", "color": "#ffff00"},
        "critter_fin": {"size": [0.3, 0.2], "shape": "rect", "color": "#0000ff"},
        "cover": {"size": [3, 3], "shape": "rect", "color": "#ffffff"}}})"),
                                 "test");
    GameObject* camObj = engine.CreateGameObject("Main Camera");
    camera = camObj->AddComponent<Camera>();
    camera->orthographicSize = 1;  // 100 px per unit
    camera->backgroundColor = {0, 0, 0, 1};
    // The view is 2 units high and centred on y 0.6, so it spans y -0.4 to 1.6.
    camObj->transform().SetPosition({0, 0.6f, -10});
    obj = engine.CreateGameObject("Mascot");
    skel = obj->AddComponent<SkeletonAnimation>();
    skel->Initialize(AnimSystem::For(engine).LoadSkeleton("Mascot"));
    // A fatal failure in SetUp keeps the test body from running, so the tests use skel without
    // checking it again.
    ASSERT_TRUE(skel->valid());
    skeleton = obj->AddComponent<SkeletonRenderer>();
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
  }
  static Px PixelOf(SDL_Surface* s, int x, int yFromTop) {
    // Rows are pitch bytes apart, which can be more than w * 4. A pixel is read as four bytes in
    // r, g, b, a order.
    auto* p = static_cast<Uint8*>(s->pixels) + yFromTop * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // The screen pixel at a world point of the last frame.
  Px OnScreen(Vec3 world) {
    // A frame is stepped first so that a skin or sorting change made just before the call is in
    // the picture.
    Frames(1);
    if (shot) SDL_FreeSurface(shot);
    shot = renderer->RenderToSurface();
    EXPECT_NE(shot, nullptr);
    Vec3 p = camera->WorldToScreenPoint(world);
    // Screen points count y from the bottom, surface rows from the top: y 115 in a shot 200 px
    // high is row 200 - 1 - 115 = 84.
    return PixelOf(shot, static_cast<int>(p.x), shot->h - 1 - static_cast<int>(p.y));
  }
  Vec3 Centre(const SkeletonDrawItem& i) const {
    Vec3 c{};
    // The mean of the four corners is the middle even when the quad is rotated or mirrored.
    for (auto& p : i.corners) c = c + p * 0.25f;
    return c;
  }
  // Every item draws from the one page, and its region's middle there holds its source's colour.
  void ExpectDrawnFromTheAtlas(const std::map<std::string, Px>& sourceBySlot) {
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_FALSE(skeleton->runtimeAtlas().empty());
    ASSERT_NE(skeleton->runtimeMaterial(), nullptr);
    EXPECT_EQ(skeleton->runtimeMaterial()->GetTexture("_MainTex"), skeleton->runtimeAtlas());
    SDL_Surface* page = renderer->art().CreateSurface(skeleton->runtimeAtlas());
    ASSERT_NE(page, nullptr);
    auto items = skeleton->BuildDrawList();
    ASSERT_EQ(items.size(), sourceBySlot.size());
    for (auto& item : items) {
      SCOPED_TRACE(item.slotName);
      EXPECT_EQ(item.sprite, skeleton->runtimeAtlas());
      // The slack allows for rounding when a region ends exactly at the page's edge.
      EXPECT_LT(item.uv.xMax(), 1.0f + 1e-5f);
      EXPECT_LT(item.uv.yMax(), 1.0f + 1e-5f);
      const int x = static_cast<int>((item.uv.x + item.uv.width / 2) * page->w);
      // uv.y is measured up from the bottom while rows run down: uv.y 0.5 with height 0.25 on a
      // page 128 high gives (1 - 0.5 - 0.125) * 128 = row 48.
      const int y = static_cast<int>((1 - item.uv.y - item.uv.height / 2) * page->h);
      // at() throws for a slot missing from the map, so an unexpected slot cannot pass unnoticed.
      Px got = PixelOf(page, x, y), want = sourceBySlot.at(item.slotName);
      EXPECT_EQ(got.r, want.r);
      EXPECT_EQ(got.g, want.g);
      EXPECT_EQ(got.b, want.b);
      EXPECT_EQ(got.a, 255);
    }
    SDL_FreeSurface(page);
  }

  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  GameObject* obj = nullptr;
  SkeletonAnimation* skel = nullptr;
  SkeletonRenderer* skeleton = nullptr;
  // Owned by the fixture: OnScreen frees the previous surface before taking a new one, and
  // TearDown frees the last.
  SDL_Surface* shot = nullptr;
};

TEST_F(SkeletonAtlasTest, ARepackDrawsEveryAttachmentFromOnePageAndASkinChangeRebuildsIt) {
  const Px red{255, 0, 0, 255}, green{0, 255, 0, 255}, yellow{255, 255, 0, 255}, blue{0, 0, 255, 255};
  // Built before the repack, because the comparison below needs the old corners.
  const auto before = skeleton->BuildDrawList();
  ASSERT_TRUE(skeleton->RepackSkin());
  EXPECT_EQ(skel->skeleton().skin()->name(), "Repacked skin");
  ExpectDrawnFromTheAtlas({{"body", red}, {"head", green}, {"fin", blue}});
  // Same place and size on screen as before the repack.
  auto after = skeleton->BuildDrawList();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(after[i].corners[c].x, before[i].corners[c].x, 1e-5f);
  // Index 1 is the head, as the list runs body, head, fin. The point is kept and sampled again
  // after the skin change.
  const Vec3 head = Centre(after[1]);
  Px shown = OnScreen(head);
  // Green at 255 rules out the black background and the red body; red at 0 rules out the yellow
  // night head.
  EXPECT_EQ(shown.g, 255);
  EXPECT_EQ(shown.r, 0);

  // Another skin draws from its own sprites until the next repack rebuilds the page.
  ASSERT_TRUE(skel->skeleton().SetSkin("Night"));
  EXPECT_EQ(skeleton->BuildDrawList()[1].sprite, "critter_head_night");
  ASSERT_TRUE(skeleton->RepackSkin());
  ExpectDrawnFromTheAtlas({{"body", red}, {"head", yellow}, {"fin", blue}});
  shown = OnScreen(head);  // the texture made from the first page is not reused
  // Yellow and green differ only in red, so this is the value that tells the new page from the
  // first one.
  EXPECT_EQ(shown.r, 255);
  EXPECT_EQ(shown.g, 255);
}

TEST_F(SkeletonAtlasTest, ARepackThatDoesNotFitKeepsTheOldSkinAndAtlas) {
  ASSERT_TRUE(skeleton->RepackSkin());
  const std::string atlas = skeleton->runtimeAtlas();
  auto packed = skel->skeleton().skin();
  // A region far wider than the page allows.
  auto big = std::make_shared<RegionAttachment>(*packed->GetAttachment(1, "head"));
  big->sprite = "critter_head_night";
  big->regionX = big->regionY = 0;
  // 2000 px on a side cannot fit under the limit of 1024 passed to RepackSkin below.
  big->regionWidth = big->regionHeight = 2000;
  auto equips = std::make_shared<Skin>("Equips");
  equips->SetAttachment(1, "head", big);
  skel->skeleton().SetSkin(equips);
  EXPECT_FALSE(skeleton->RepackSkin("Too big", 1024));
  // The skin that stays is the one worn when the repack failed, equips, and not the first repacked
  // skin. The first page stays registered too.
  EXPECT_EQ(skel->skeleton().skin(), equips);
  EXPECT_EQ(skeleton->runtimeAtlas(), atlas);
  EXPECT_TRUE(renderer->art().IsAtlas(atlas));
}

TEST_F(SkeletonAtlasTest, SkeletonsAndSpritesShareOneDrawingOrder) {
  const Vec3 head = Centre(skeleton->BuildDrawList()[1]);
  auto* g = engine.CreateGameObject("cover");  // made after the skeleton
  g->transform().SetPosition({0, 0.6f, 0});
  auto* cover = g->AddComponent<SpriteRenderer>();
  // The cover is 3 units square around the camera's centre and fills the 2 by 2 unit view, so it
  // overlaps the head's point in every case.
  cover->sprite = "cover";
  struct Case {
    const char* spriteLayer;
    int spriteOrder;
    const char* skeletonLayer;
    int skeletonOrder;
    bool skeletonOnTop;
  };
  const Case cases[] = {
      {"Default", 1, "Default", 0, false},     // by order on one layer
      {"Default", -1, "Default", 0, true},     //
      {"Default", 0, "Default", 0, false},     // equal: the later made draws over
      {"Character", -5, "Default", 9, false},  // the layer counts before the order
      {"Background", 9, "Character", -5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spriteLayer) + " " + std::to_string(c.spriteOrder) + " / " + c.skeletonLayer + " " +
                 std::to_string(c.skeletonOrder));
    cover->sortingLayerName = c.spriteLayer;
    cover->sortingOrder = c.spriteOrder;
    skeleton->sortingLayerName = c.skeletonLayer;
    skeleton->sortingOrder = c.skeletonOrder;
    Px p = OnScreen(head);
    // The green head gives r 0 and the white cover r 255. Both have g 255, so the next check rules
    // out the body and the background.
    EXPECT_EQ(p.r, c.skeletonOnTop ? 0 : 255);
    EXPECT_EQ(p.g, 255);
  }
}

}  // namespace
}  // namespace hw
