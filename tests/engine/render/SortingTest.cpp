/*
 * Tests the order in which the renderer lists the sprites a camera sees, without drawing them. Add
 * creates one object per sprite, and Order turns the renderer's list into object names that the
 * tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class SortingTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    renderer = &Renderer::Install(engine);
    camera = engine.CreateGameObject("Cam")->AddComponent<Camera>();
  }
  void Add(const std::string& name, const std::string& layer, int order) {
    auto* s = engine.CreateGameObject(name)->AddComponent<SpriteRenderer>();
    // The sprite is the same for each object, so layer, order and creation are what tells them
    // apart.
    s->sprite = "box";
    s->sortingLayerName = layer;
    s->sortingOrder = order;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (auto* s : renderer->VisibleSprites(*camera)) out.push_back(s->gameObject().name());
    return out;
  }
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
};

TEST_F(SortingTest, LayerThenOrderThenCreation) {
  // "fg" has the lowest order and "bg" the highest, yet the layer decides first. "car2" and "car3"
  // tie on both, which leaves creation order.
  Add("fg", "Foreground", -100);
  Add("car2", "Car", 0);
  Add("carBack", "Car", -1);
  Add("bg", "Background", 50);
  Add("car3", "Car", 0);
  Add("hero", "Character", 0);
  Add("mystery", "NoSuchLayer", 0);  // drawn as Default
  EXPECT_EQ(Order(), (std::vector<std::string>{"bg", "mystery", "carBack", "car2", "car3", "hero", "fg"}));
}

TEST_F(SortingTest, TableKeepsTheGameLayersInDrawingOrder) {
  const char* names[] = {"Background", "Default", "Block", "Car", "Character", "Effect", "Foreground", "UI"};
  // Comparing neighbours is enough to prove the whole order. The bound 8 is the length of names
  // and has to change with it.
  for (int i = 1; i < 8; ++i)
    EXPECT_LT(SortingLayers::OrderOf(names[i - 1]), SortingLayers::OrderOf(names[i])) << names[i];
}

TEST_F(SortingTest, HiddenAndDestroyedSpritesAreSkipped) {
  Add("a", "Default", 0);
  Add("b", "Default", 0);
  Add("c", "Default", 0);
  engine.Find("a")->SetActive(false);
  engine.Find("b")->GetComponent<SpriteRenderer>()->SetEnabled(false);
  engine.DestroyImmediate(engine.Find("c"));
  Add("d", "Default", 0);
  EXPECT_EQ(Order(), (std::vector<std::string>{"d"}));
}

}  // namespace
}  // namespace hw
