#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItem.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

// Colour of a screen point (origin bottom left) in a rendered frame.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch;
  Uint32 px = *reinterpret_cast<Uint32*>(row + x * 4);
  SDL_Color c;
  SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

class UiDraw : public UiFixture {};

TEST_F(UiDraw, UiIsDrawnOverTheWorldAtTheCanvasScale) {
  Renderer& renderer = Renderer::Install(engine);
  auto* camera = engine.CreateGameObject("Main Camera")->AddComponent<Camera>();
  camera->backgroundColor = {0, 0, 1, 1};
  renderer.screen().SetSize(640, 360);  // half the reference: the canvas scales by 0.5
  Image* red = AddImage("red", {0, 0, 400, 200});
  red->color = {1, 0, 0, 1};
  Text* label = engine.CreateGameObject("label", &canvasObject->transform())->AddComponent<Text>();
  label->SetText("回家 <color=#00ff00>home</color>");
  ui().ConnectLayers();
  engine.Step();

  SDL_Surface* s = renderer.RenderToSurface();
  ASSERT_NE(s, nullptr);
  SDL_Color inside = PixelAt(s, 100, 50);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  SDL_Color outside = PixelAt(s, 300, 150);  // beyond 400x200 canvas units = 200x100 pixels
  EXPECT_EQ(outside.r, 0);
  EXPECT_EQ(outside.b, 255);
  SDL_FreeSurface(s);
}

// A price tag: a 100 x 45 world canvas at scale 0.01 seen at 90 pixels a unit covers 40.5
// pixels, so its 32-point text draws at 32 x 40.5 / 45.
TEST_F(UiDraw, AWorldCanvasTextIsSizedByThePixelsItsRectangleCovers) {
  Renderer& renderer = Renderer::Install(engine);
  renderer.screen().SetSize(1280, 720);
  GameObject* cam = engine.CreateGameObject("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4;
  GameObject* tag = engine.CreateGameObject("Tag");
  tag->transform().SetLocalScale({0.01f, 0.01f, 1});
  tag->AddComponent<RectTransform>()->sizeDelta = {100, 45};
  auto* world = tag->AddComponent<Canvas>();
  world->renderMode = RenderMode::WorldSpace;
  world->worldCamera = camera->GetHandle<Camera>();
  GameObject* price = engine.CreateGameObject("Price", &tag->transform());
  auto* rt = price->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  Text* text = price->AddComponent<Text>();
  text->fontSize = 32;
  text->SetText("20");
  engine.Step();
  std::vector<UiDrawItem> items;
  text->AddDrawItems(items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].rect.height, 40.5f, 0.5f);
  EXPECT_EQ(items[0].fontSize, 29);
}

}  // namespace
}  // namespace hw::test
