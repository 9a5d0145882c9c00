/*
 * Tests animation curves from single samples up to whole graphs. The first tests parse curves and
 * sample them, or map clip time, without an engine. The ClipCurvesTest cases build objects, hand
 * JSON graphs or clips to an Animator, a LegacyAnimation or ApplyClipCurves, and read back the
 * values written to the components. PanelShowTest runs the demo panel graph under a canvas and
 * also reads the UI draw list. The last test loads the graphs in the assets folder and compares
 * the curves authored with the curves kept, because loading drops a bad curve and carries on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/AnimatableProperties.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipCurves.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

using nlohmann::json;

// Parses one curve and reports the parser's error text on failure. The check is not fatal, so the
// caller still gets a curve back and its own checks run as well.
AnimationCurve Curve(const json& j) {
  AnimationCurve c;
  std::string error;
  EXPECT_TRUE(AnimationCurve::FromJson(j, c, error)) << error;
  return c;
}

TEST(AnimationCurveTest, SegmentKindsSampleAsATable) {
  // Two keys, 10 at time 1 and 20 at time 3. The segment kind belongs to the key that opens the
  // span, so the last key needs none.
  auto keys = [](const char* seg) {
    return json{{"type", "Transform"},
                {"property", "localPosition.x"},
                {"keys", {{{"time", 1}, {"value", 10}, {"segment", seg}}, {{"time", 3}, {"value", 20}}}}};
  };
  struct Row {
    const char* segment;
    float t;
    float want;
  };
  // With u as the fraction of the span, easeIn is u squared: at time 2, u is 0.5 and 10 + 10 *
  // 0.25 = 12.5. easeOut is its mirror, giving 17.5. easeInOut is 3u^2 - 2u^3: at time 1.5, u is
  // 0.25, the weight is 0.15625 and the result 11.5625. A constant segment keeps 10 until the next
  // key is reached.
  const Row rows[] = {
      {"linear", 0, 10},  // before the first key: clamped
      {"linear", 1, 10},     {"linear", 2, 15},       {"linear", 2.5f, 17.5f},       {"linear", 3, 20},
      {"linear", 9, 20},  // after the last key: clamped
      {"constant", 1, 10},   {"constant", 2.99f, 10}, {"constant", 3, 20},           {"easeIn", 2, 12.5f},
      {"easeOut", 2, 17.5f}, {"easeInOut", 2, 15},    {"easeInOut", 1.5f, 11.5625f},
  };
  for (const Row& r : rows) {
    AnimationCurve c = Curve(keys(r.segment));
    EXPECT_NEAR(c.Evaluate(r.t), r.want, 1e-4f) << r.segment << " at " << r.t;
  }
}

TEST(AnimationCurveTest, ReferencesAndFlagsHold) {
  // String values make this a reference curve, read through EvaluateRef. No segment is named, and
  // it holds each value until the next key, whereas a numeric curve without a segment
  // interpolates, as the Wave clip further down relies on.
  AnimationCurve swap = Curve({{"type", "SpriteRenderer"},
                               {"property", "sprite"},
                               {"keys", {{{"time", 0}, {"value", "a"}}, {{"time", 0.5}, {"value", "b"}}}}});
  EXPECT_TRUE(swap.isRef);
  EXPECT_EQ(swap.EvaluateRef(0), "a");
  EXPECT_EQ(swap.EvaluateRef(0.49f), "a");
  EXPECT_EQ(swap.EvaluateRef(0.5f), "b");
  AnimationCurve flag = Curve({{"type", "GameObject"},
                               {"property", "active"},
                               {"keys", {{{"time", 0}, {"value", false}}, {{"time", 1}, {"value", true}}}}});
  EXPECT_EQ(flag.Evaluate(0.9f), 0);  // a flag never passes through half values
  EXPECT_EQ(flag.Evaluate(1), 1);
}

TEST(AnimationCurveTest, LoopWrapsAndAnEndingClipClamps) {
  struct Row {
    double time;
    bool loop;
    float want;
  };
  // A looping time ends up at or above 0 and below the length: 2.0 gives 0 rather than 1, and
  // -0.25 counts back from the end to 0.75, where a plain remainder would stay negative. A clip
  // that does not loop is held between 0 and its length.
  const Row rows[] = {{0.25, true, 0.25f}, {1.25, true, 0.25f}, {2.0, true, 0.0f}, {-0.25, true, 0.75f},
                      {1.25, false, 1.0f}, {-1.0, false, 0.0f}, {0.5, false, 0.5f}};
  for (const Row& r : rows)
    EXPECT_NEAR(ClipSampleTime(r.time, 1.0f, r.loop), r.want, 1e-5f) << r.time << (r.loop ? " loop" : " once");
}

TEST(AnimationCurveTest, BadCurvesAreDroppedWithTheRestKept) {
  // The first curve names an unknown component of the position, the second has no keys and the
  // third an unknown segment kind. Just the fourth survives, and it moves up to index 0.
  AnimationClip c = AnimationClip::FromJson(json::parse(R"({"length": 1, "curves": [
        {"type": "Transform", "property": "localPosition.q", "keys": [{"time": 0, "value": 1}]},
        {"type": "Transform", "property": "localPosition.x", "keys": []},
        {"type": "Transform", "property": "localPosition.x", "keys": [{"time": 0, "value": 1, "segment": "wobble"}]},
        {"type": "Transform", "property": "localRotation", "keys": [{"time": 0, "value": 90}]}]})"),
                                            "Bad");
  ASSERT_EQ(c.curves.size(), 1u);
  EXPECT_EQ(c.curves[0].property, "localRotation");
}

class ClipCurvesTest : public test::EngineFixture {};

TEST_F(ClipCurvesTest, AStateSetsPropertiesOnItsObjectAndChildren) {
  GameObject* root = engine.CreateGameObject("Root");
  // Arm has to be a child of Root, because a curve's path is looked up from the object that
  // carries the Animator. A curve without a path acts on that object itself.
  GameObject* arm = engine.CreateGameObject("Arm", &root->transform());
  auto* sprite = arm->AddComponent<SpriteRenderer>();
  auto* animator = root->AddComponent<Animator>();
  animator->SetControllerJson(json::parse(R"({
    "clips": {"Wave": {"length": 1, "loop": true, "curves": [
      {"type": "Transform", "property": "localScale.y", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]},
      {"path": "Arm", "type": "Transform", "property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
      {"path": "Arm", "type": "SpriteRenderer", "property": "color.a", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
      {"path": "Arm", "type": "SpriteRenderer", "property": "sprite", "keys": [{"time": 0, "value": "open"}, {"time": 0.5, "value": "shut"}]}
    ]}},
    "layers": [{"default": "Wave", "states": [{"name": "Wave", "clip": "Wave"}]}]})"));
  Seconds(0.25);  // 15 frames
  // A quarter of the way through, the scale is 1 + 2 * 0.25 = 1.5, the rotation 90 * 0.25 = 22.5
  // and the alpha 1 - 0.25 = 0.75. The sprite stays open, since its next key is at 0.5.
  EXPECT_NEAR(root->transform().localScale().y, 1.5f, 1e-3f);
  EXPECT_NEAR(arm->transform().localRotation(), 22.5f, 1e-3f);
  EXPECT_NEAR(sprite->color.a, 0.75f, 1e-3f);
  EXPECT_EQ(sprite->sprite, "open");
  Seconds(0.5);
  EXPECT_EQ(sprite->sprite, "shut");
  // The total is now 1.25 s, which wraps to 0.25, so the values from the first check come back.
  Seconds(0.5);  // loops round
  EXPECT_NEAR(arm->transform().localRotation(), 22.5f, 1e-3f);
  EXPECT_EQ(sprite->sprite, "open");
}

TEST_F(ClipCurvesTest, TheSameTimeGivesTheSameValuesWhateverTheSteps) {
  AnimationClip clip = AnimationClip::FromJson(json::parse(R"({"length": 2, "loop": true, "curves": [
      {"type": "Transform", "property": "localPosition.x", "keys": [
        {"time": 0, "value": 0, "segment": "easeInOut"}, {"time": 1.3, "value": 5}, {"time": 2, "value": 0}]}]})"),
                                               "Sway");
  GameObject* a = engine.CreateGameObject("A");
  GameObject* b = engine.CreateGameObject("B");
  double tb = 0;
  // Adding 1/60 over and over gathers rounding that the single division below does not have. The
  // sampled positions must agree all the same, as they depend on the time alone and not on earlier
  // samples.
  for (int i = 0; i < 37; ++i) tb += 1.0 / 60;
  ApplyClipCurves(*a, clip, ClipSampleTime(37.0 / 60, clip.length, clip.loop));
  ApplyClipCurves(*b, clip, ClipSampleTime(tb, clip.length, clip.loop));
  EXPECT_NEAR(a->transform().localPosition().x, b->transform().localPosition().x, 1e-5f);
}

TEST_F(ClipCurvesTest, ATransitionBlendsFromTheValuesItFinds) {
  GameObject* g = engine.CreateGameObject("Mover");
  // Still has no curves, so nothing writes x while it plays, and this 4 is what the first blend
  // finds.
  g->transform().SetLocalPosition({4, 0, 0});
  auto* animator = g->AddComponent<Animator>();
  animator->SetControllerJson(json::parse(R"({
    "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Back", "type": "trigger"}],
    "clips": {
      "Still": {"length": 1, "loop": true},
      "There": {"length": 1, "loop": true, "curves": [{"type": "Transform", "property": "localPosition.x", "keys": [{"time": 0, "value": 10}]}]},
      "Home": {"length": 1, "loop": true, "curves": [{"type": "Transform", "property": "localPosition.x", "keys": [{"time": 0, "value": -10}]}]}},
    "layers": [{"default": "Still", "states": [{"name": "Still", "clip": "Still"}, {"name": "There", "clip": "There"}, {"name": "Home", "clip": "Home"}],
      "transitions": [
        {"from": "Any State", "to": "There", "conditions": [{"mode": "If", "parameter": "Go"}], "duration": 0.5},
        {"from": "Any State", "to": "Home", "conditions": [{"mode": "If", "parameter": "Back"}], "duration": 0.5}]}]})"));
  engine.Step();
  animator->SetTrigger("Go");
  Frames(16);  // the trigger's frame starts the blend; 15 more are half of it
  // 15 frames are 0.25 s of the 0.5 s blend, so x is 4 + (10 - 4) * 0.5 = 7.
  EXPECT_NEAR(g->transform().localPosition().x, 7, 0.05f);
  // A new trigger interrupts: the blend home starts at the half-way value, not at 10.
  animator->SetTrigger("Back");
  engine.Step();
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Home"));
  const float start = g->transform().localPosition().x;
  // The bounds lie around 7. They rule out a jump forward to There's 10 as well as a jump straight
  // to Home's -10.
  EXPECT_GT(start, 6);
  EXPECT_LT(start, 7.5f);
  // Longer than the 0.5 s blend, so by the end the value is Home's own and exact.
  Seconds(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_FLOAT_EQ(g->transform().localPosition().x, -10);
}

TEST_F(ClipCurvesTest, ALayerWeightMixesOverTheLayersBefore) {
  GameObject* g = engine.CreateGameObject("Layered");
  auto* animator = g->AddComponent<Animator>();
  animator->SetControllerJson(json::parse(R"({
    "clips": {
      "Base": {"length": 1, "loop": true, "curves": [{"type": "Transform", "property": "localRotation", "keys": [{"time": 0, "value": 10}]}]},
      "Tilt": {"length": 1, "loop": true, "curves": [{"type": "Transform", "property": "localRotation", "keys": [{"time": 0, "value": 50}]}]}},
    "layers": [{"name": "Base Layer", "default": "Base", "states": [{"name": "Base", "clip": "Base"}]},
               {"name": "Tilt", "weight": 0.25, "default": "Tilt", "states": [{"name": "Tilt", "clip": "Tilt"}]}]})"));
  engine.Step();
  // The second layer goes over the first by its weight: 10 * 0.75 + 50 * 0.25 = 20.
  EXPECT_NEAR(g->transform().localRotation(), 20, 1e-4f);
  animator->SetLayerWeight(1, 1);
  engine.Step();
  EXPECT_NEAR(g->transform().localRotation(), 50, 1e-4f);
  // At weight 0 the rotation returns to 10, so the base layer writes its value afresh each frame
  // and nothing is left of the 50.
  animator->SetLayerWeight(1, 0);
  engine.Step();
  EXPECT_NEAR(g->transform().localRotation(), 10, 1e-4f);
  // The JSON gives no weight for this layer, and it reads as 1.
  EXPECT_EQ(animator->GetLayerWeight(0), 1);
}

TEST_F(ClipCurvesTest, ALegacyClipAppliesItsCurvesAndHoldsItsEnd) {
  GameObject* g = engine.CreateGameObject("Pulse");
  auto* anim = g->AddComponent<LegacyAnimation>();
  // Turned off before the first frame, so the explicit Play below is what starts the clip.
  anim->playAutomatically = false;
  anim->AddClip(AnimationClip::FromJson(json::parse(R"({"length": 0.5, "curves": [
      {"type": "Transform", "property": "localScale.x", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 2}]}]})"),
                                        "Pulse"),
                "Pulse");
  ASSERT_TRUE(anim->Play("Pulse"));
  Seconds(0.25);
  EXPECT_NEAR(g->transform().localScale().x, 1.5f, 1e-3f);
  // The clip does not loop, so it stops during this time. The object keeps the last key's 2 and
  // does not fall back to the 1 of the first key.
  Seconds(1);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(g->transform().localScale().x, 2);
}

TEST_F(ClipCurvesTest, GameCodeRegistersItsOwnProperty) {
  struct Gauge : Component {
    float level = 0;
  };
  // Registration must come before the clip is parsed, since a curve whose property is unknown is
  // dropped on loading. The two functions are the getter and the setter that the curve goes
  // through.
  AnimatableProperties::Instance().Number<Gauge>(
      "TestGauge", "level", [](const Gauge& g) { return g.level; }, [](Gauge& g, float v) { g.level = v; });
  GameObject* g = engine.CreateGameObject("Gauge");
  auto* gauge = g->AddComponent<Gauge>();
  AnimationClip clip = AnimationClip::FromJson(json::parse(R"({"length": 1, "curves": [
      {"type": "TestGauge", "property": "level", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 8}]}]})"),
                                               "Fill");
  ASSERT_EQ(clip.curves.size(), 1u);
  // Applied directly, with no Animator and no frame: halfway between 0 and 8 is 4.
  ApplyClipCurves(*g, clip, 0.5f);
  EXPECT_FLOAT_EQ(gauge->level, 4);
}

// A panel under an overlay canvas, driven by the demo panel graph.
class PanelShowTest : public test::EngineFixture {
 protected:
  // Builds a canvas, a panel with a group and an image, and a half-transparent title below it. The
  // panel's Animator sits on the panel itself, so the demo graph can move it, fade its group and
  // reach the title.
  void SetUp() override {
    GameObject* canvasObject = engine.CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    panel = engine.CreateGameObject("Panel", &canvasObject->transform());
    rect = panel->AddComponent<RectTransform>();
    rect->sizeDelta = {400, 300};
    group = panel->AddComponent<CanvasGroup>();
    panel->AddComponent<Image>();
    GameObject* title = engine.CreateGameObject("Title", &panel->transform());
    title->AddComponent<RectTransform>()->sizeDelta = {100, 40};
    title->AddComponent<Image>()->color = {1, 1, 1, 0.5f};
    animator = panel->AddComponent<Animator>();
    animator->SetController(AnimSystem::For(engine).LoadController("DemoPanel"));
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    // The tests below depend on the three curves of this state. Checking them here makes a curve
    // lost on loading show up as a setup failure and not as a panel that fails to move.
    ASSERT_EQ(animator->runtimeAnimatorController()->layers()[0].states[1].clip.curves.size(), 3u);
    this->title = title;
  }
  // Alpha of each draw item, bottom first.
  std::vector<float> DrawnAlphas() {
    std::vector<float> out;
    for (auto& item : UiSystem::Of(engine).BuildDrawList()) out.push_back(item.color.a);
    return out;
  }

  GameObject* panel = nullptr;
  GameObject* title = nullptr;
  RectTransform* rect = nullptr;
  CanvasGroup* group = nullptr;
  Animator* animator = nullptr;
};

TEST_F(PanelShowTest, ShowSlidesAndFadesThePanelIn) {
  engine.Step();
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -200);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // Two entries, because fully transparent items stay in the draw list and the title is still
  // active until the Show clip switches it off.
  EXPECT_EQ(DrawnAlphas(), (std::vector<float>{0, 0}));

  animator->SetTrigger("Show");
  engine.Step();  // the blend starts at the clip's first key
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -200);
  float lastY = rect->anchoredPosition.y, lastAlpha = group->alpha;
  for (int i = 0; i < 12; ++i) {  // 0.2 s: rising and brightening every frame
    engine.Step();
    // The height has to grow strictly in each frame, while the alpha must merely not fall, so it
    // may level off before the slide is over.
    EXPECT_GT(rect->anchoredPosition.y, lastY) << "frame " << i;
    EXPECT_GE(group->alpha, lastAlpha) << "frame " << i;
    lastY = rect->anchoredPosition.y;
    lastAlpha = group->alpha;
  }
  EXPECT_GT(group->alpha, 0.9f);
  EXPECT_FALSE(title->activeSelf());  // the title comes in last
  // Leaves time for both the blend and the clip to finish, so the values below are compared as
  // final ones.
  Seconds(0.4);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(title->activeSelf());
  EXPECT_EQ(DrawnAlphas(), (std::vector<float>{1, 0.5f}));  // the group's alpha multiplies its subtree

  animator->SetTrigger("Hide");
  // Long enough for Hide to bring the panel all the way back to where it began.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -200);
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

}  // namespace
}  // namespace hw

namespace hw {
namespace {

// Every curve the shipped graphs author binds to a registered property and survives loading.
TEST(ShippedClipCurvesTest, EveryAuthoredCurveBinds) {
  namespace fs = std::filesystem;
  // Totals the authored curves over the files, so the final check can tell a real pass from one
  // that found nothing to compare.
  int curves = 0;
  for (auto& f : fs::directory_iterator(fs::path(test::AssetsDir()) / "anim")) {
    if (f.path().extension() != ".json") continue;
    std::ifstream in(f.path());
    // The last argument turns exceptions off. Bad JSON then yields a discarded value, which the
    // next check reports with the file's path.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << f.path();
    // A file without a clips section has nothing to compare and is passed over.
    if (!doc.contains("clips")) continue;
    AnimatorController graph = AnimatorController::FromJson(doc, f.path().stem().string());
    for (auto& [name, clip] : doc["clips"].items()) {
      // Counted from the raw JSON, before the loader can drop anything. A clip without curves
      // counts as 0.
      const std::size_t authored = clip.contains("curves") ? clip["curves"].size() : 0;
      for (auto& layer : graph.layers())
        for (auto& state : layer.states)
          if (state.clip.name == name) {
            // States hold their own clip, so the comparison is made for each one whose clip has
            // this name. A dropped curve shows as a smaller count.
            EXPECT_EQ(state.clip.curves.size(), authored) << f.path() << " " << name;
          }
      curves += static_cast<int>(authored);
    }
  }
  // Fails if the folder held no curves at all, where the loops above would have passed without
  // checking anything.
  EXPECT_GT(curves, 0);
}

}  // namespace
}  // namespace hw
