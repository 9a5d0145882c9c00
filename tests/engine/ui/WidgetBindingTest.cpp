/*
 * Loads a small scene from JSON and checks that its data becomes working widgets: a material on an
 * image, and buttons bound to a handler by object and method name. A tap goes through the event
 * system to the button, which looks for the handler on the target object; SettingsPanel counts the
 * calls that arrive.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

class SettingsPanel : public Component {
 public:
  int clicks = 0;

 protected:
  void Awake() override {
    // The text must equal onClickMethod in the scene data, since the binding is by string.
    RegisterHandler("OnMusicClick", [this] { ++clicks; });
  }
};

class UiBinding : public UiFixture {
 protected:
  // The base SetUp is not called because the scene brings its own canvas; canvas and canvasObject
  // therefore stay null in these tests. The types are registered before the load, which looks them
  // up by name.
  void SetUp() override {
    RegisterUiTypes();
    ComponentRegistry::Instance().Register<SettingsPanel>("SettingsPanel");
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Music", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "sizeDelta": [100, 100]},
          {"type": "Image", "material": {"shader": "Unlit/ImageOutline",
            "colors": {"_OutlineColor": [1, 1, 0, 1]}, "floats": {"_OutlineSize": 3}}},
          {"type": "Button", "onClickTarget": "Panel", "onClickMethod": "OnMusicClick"}]},
        {"name": "Broken", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [200, 0], "sizeDelta": [100, 100]},
          {"type": "Image"},
          {"type": "Button", "onClickTarget": "Panel", "onClickMethod": "OnNothing"}]}]},
      {"name": "Panel", "components": [{"type": "SettingsPanel"}]}
    ]})");
    engine.scenes().RegisterScene(
        "Doc", SceneSource{"", [this, doc](Scene& s) { SceneLoader(engine).BuildSceneFromJson(doc, "Doc.json", s); }});
    engine.scenes().LoadNow("Doc", LoadSceneMode::Single);
  }
  // Press and release use the same pointer id and point, which makes the pair a click.
  void Tap(Vec2 p) {
    events().PointerDown(1, p, true);
    events().PointerUp(1, p, true);
  }
};

TEST_F(UiBinding, ClickCallsTheNamedHandlerAndAnUnknownNameWarns) {
  auto* panel = engine.Find("Panel")->GetComponent<SettingsPanel>();
  auto* outlined = engine.Find("Music")->GetComponent<Image>();
  ASSERT_TRUE(outlined->material);
  EXPECT_EQ(outlined->material->shader(), "Unlit/ImageOutline");
  EXPECT_FLOAT_EQ(outlined->material->GetFloat("_OutlineSize"), 3);
  EXPECT_EQ(outlined->material->GetColor("_OutlineColor"), (Color{1, 1, 0, 1}));
  Tap({50, 50});
  Tap({50, 50});
  EXPECT_EQ(panel->clicks, 2);

  int before = log::WarningCount();
  // x = 250 falls on Broken, which spans 200 to 300. Its target exists but has no handler
  // OnNothing, so the tap costs one warning and no click.
  Tap({250, 50});
  EXPECT_EQ(log::WarningCount(), before + 1);
  EXPECT_EQ(panel->clicks, 2);

  // Not interactable: no call.
  engine.Find("Music")->GetComponent<Button>()->interactable = false;
  Tap({50, 50});
  EXPECT_EQ(panel->clicks, 2);
}

}  // namespace
}  // namespace hw::test
