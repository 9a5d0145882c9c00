#pragma once
// A headless engine with one overlay canvas at the 1280x720 reference (scale 1).
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {

class UiFixture : public EngineFixture {
 protected:
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  void SetUp() override {
    canvasObject = engine.CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
  }
  UiSystem& ui() { return UiSystem::Of(engine); }
  EventSystem& events() { return ui().eventSystem(); }

  // An image whose rectangle is (x, y, w, h) in canvas units from the bottom left.
  Image* AddImage(const char* name, Rect r, GameObject* parent = nullptr) {
    GameObject* g = engine.CreateGameObject(name, &(parent ? parent : canvasObject)->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return g->AddComponent<Image>();
  }
};

}  // namespace hw::test
