/*
 * Checks the tutorial's screen effects by stepping an engine and reading component state. The mask
 * tests follow a frame that starts away from its target and glides onto it, blocking input on the
 * way. The dark effect tests read the values the effect writes into its material and work out the
 * darkness from them, with no image involved. The guide test needs only a key in the local store.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialEffects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/store/LocalStore.h"
#include "tests/support/EngineFixture.h"
#include "tutorial/effect/DarkEffect.h"
#include "tutorial/effect/Guide.h"
#include "tutorial/effect/RectMask.h"

namespace hw::test {
namespace {

// Builds a 1280 by 720 canvas with a 300 by 200 frame at (100, 50), which is the target when the
// mask is first activated. The right and bottom backgrounds are left unset, so the mask has to
// work without them.
class RectMaskTest : public EngineFixture {
 protected:
  RectMask* mask = nullptr;
  RectTransform* frame = nullptr;
  Image* frameImage = nullptr;
  RectTransform* left = nullptr;
  RectTransform* top = nullptr;

  RectTransform* Ui(GameObject* parent, const std::string& name) {
    GameObject* g = engine.CreateGameObject(name);
    if (parent) g->transform().SetParent(&parent->transform());
    return g->AddComponent<RectTransform>();
  }

  void SetUp() override {
    RectTransform* scene = Ui(nullptr, "Canvas");
    scene->gameObject().AddComponent<Canvas>();
    scene->sizeDelta = {1280, 720};
    frame = Ui(&scene->gameObject(), "Frame");
    frame->sizeDelta = {300, 200};
    frame->anchoredPosition = {100, 50};
    frameImage = frame->gameObject().AddComponent<Image>();
    left = Ui(&frame->gameObject(), "Left");
    top = Ui(&frame->gameObject(), "Top");
    GameObject* holder = engine.CreateGameObject("Mask");
    // The holder stays inactive until a test switches it on, so the mask finds its handles set and
    // a test can still change the frame first.
    holder->SetActive(false);
    mask = holder->AddComponent<RectMask>();
    mask->sceneSizeRT = scene->GetHandle<RectTransform>();
    mask->borderRadiusImage = frameImage->GetHandle<Image>();
    mask->leftBackGroundImage = left->GetHandle<RectTransform>();
    mask->topBackgroundImage = top->GetHandle<RectTransform>();
  }
};

TEST_F(RectMaskTest, ANewMaskStartsFullScreenInTheCentreAndGlidesOntoItsTarget) {
  // Activation itself takes the frame's own rectangle as the target and then spreads the frame
  // over the screen, so these values hold before a frame is stepped.
  mask->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(frame->sizeDelta.x, 1280);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(left->sizeDelta.x, 1280);
  EXPECT_FLOAT_EQ(top->sizeDelta.x, 2560);
  EXPECT_FLOAT_EQ(top->sizeDelta.y, 720);
  EXPECT_TRUE(frameImage->raycastTarget);
  Frames(1);
  // smooth 1 at 60 frames a second: a sixtieth of the way each frame.
  EXPECT_NEAR(frame->anchoredPosition.x, 100.0 / 60, 1e-3);
  // The width has 980 to lose, from 1280 to 300. One frame takes 980 / 60, about 16.3, which
  // leaves about 1263.7.
  EXPECT_NEAR(frame->sizeDelta.x, 1280 - 980.0 / 60, 1e-2);
  int frames = 0;
  // The limit of 2000 frames makes a glide that never finishes fail at the ASSERT below instead of
  // looping for good.
  while (!mask->hasFinish && frames < 2000) {
    EXPECT_TRUE(frameImage->raycastTarget);
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(mask->hasFinish);
  // EXPECT_FLOAT_EQ allows only rounding error, so finishing has to put the frame on the target,
  // not just near it.
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, 100);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.y, 50);
  EXPECT_FLOAT_EQ(frame->sizeDelta.x, 300);
  EXPECT_FLOAT_EQ(frame->sizeDelta.y, 200);
  EXPECT_FALSE(frameImage->raycastTarget);
}

TEST_F(RectMaskTest, ARedirectJumpsToTheCentreWithItsSizeAndGlidesBackEvenToTheSamePlace) {
  mask->gameObject().SetActive(true);
  // The arguments are the target position, the target size, the anchor and the smooth value.
  mask->Redirect({100, 50}, {300, 200}, {0.5f, 0.5f}, 30);
  Frames(200);
  ASSERT_TRUE(mask->hasFinish);
  // The target is the one already reached. A redirect still starts over: it clears hasFinish,
  // moves the frame to the centre and blocks input again.
  mask->Redirect({100, 50}, {300, 200}, {0.5f, 0.5f}, 30);
  EXPECT_FALSE(mask->hasFinish);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, 0);
  // A redirect applies the new size at once, while the first activation starts from the full
  // screen width.
  EXPECT_FLOAT_EQ(frame->sizeDelta.x, 300);
  EXPECT_TRUE(frameImage->raycastTarget);
  Frames(200);
  EXPECT_TRUE(mask->hasFinish);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, 100);
  // From a corner anchor the jump lands on the same centre.
  mask->Redirect({10, 10}, {50, 50}, {0, 0}, 30);
  // With the anchor in the corner, positions count from that corner, so the middle of 1280 by 720
  // is (640, 360) rather than (0, 0).
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, 640);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.y, 360);
}

TEST_F(RectMaskTest, BadAnchorsAndAMissingSmoothWarnAndTheMaskStillLands) {
  // These anchors stretch the frame across its parent. The mask expects both anchors to be the
  // same point and warns once when activated.
  frame->anchorMin = {0, 0};
  frame->anchorMax = {1, 1};
  // Counting from here keeps warnings logged earlier out of the checks.
  int before = log::WarningCount();
  mask->gameObject().SetActive(true);
  EXPECT_EQ(log::LastWarning(), "[RectMask] not support mask anchor not a point");
  EXPECT_EQ(log::WarningCount() - before, 1);
  // A smooth of 0 falls back to 1 with a second warning. The anchor passed here is a point, so it
  // adds no warning of its own.
  mask->Redirect({20, 0}, {100, 100}, {0.5f, 0.5f}, 0);
  EXPECT_FLOAT_EQ(mask->smooth, 1);
  EXPECT_EQ(log::WarningCount() - before, 2);
  // At a smooth of 1 the glide is much slower than the 200-frame ones at 30, hence the larger
  // number of frames.
  Frames(2000);
  EXPECT_TRUE(mask->hasFinish);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, 20);
}

// A camera at z -10 looks at two targets: A at the origin with a hole of radius 275, and B up to
// the left with one of radius 100.
class DarkEffectTest : public EngineFixture {
 protected:
  DarkEffect* effect = nullptr;
  Camera* camera = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;

  void SetUp() override {
    GameObject* cam = engine.CreateGameObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    effect = cam->AddComponent<DarkEffect>();
    a = engine.CreateGameObject("A");
    b = engine.CreateGameObject("B");
    b->transform().SetPosition({-3, 2, 0});
    effect->_items = {{a->GetHandle(), 275}, {b->GetHandle(), 100}};
    // One frame lets the effect write the holes into its material before a test reads it.
    Frames(1);
  }
  // Gives the darkness at a screen point, from 0 for clear to 1 for fully dark. An entry of _Item
  // holds the hole's centre in x and y and its radius in z.
  float DarkAt(Vec2 p) const {
    const Material& m = *effect->mainMaterial();
    return MaterialEffects::Darkness(p, m.GetVectorArray("_Item"), static_cast<float>(m.GetInt("_SmoothLength")));
  }
};

TEST_F(DarkEffectTest, HolesFollowTheirTargetsAndClearTheirCircles) {
  const Material& m = *effect->mainMaterial();
  EXPECT_EQ(m.shader(), "Orvek/DarkEffect");
  EXPECT_EQ(m.GetInt("_ItemCnt"), 2);
  EXPECT_EQ(m.GetInt("_SmoothLength"), 20);
  Vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
  Vec2 c{centre.x, centre.y};
  ASSERT_EQ(m.GetVectorArray("_Item").size(), 2u);
  EXPECT_FLOAT_EQ(m.GetVectorArray("_Item")[0].x, c.x);
  EXPECT_FLOAT_EQ(m.GetVectorArray("_Item")[0].z, 275);
  struct Case {
    const char* name;
    Vec2 at;
    float lo, hi;
  };
  Vec3 bScreen = camera->WorldToScreenPoint({-3, 2, 0});
  // With a radius of 275 and a smooth length of 20, the first hole is clear up to 275 and fully
  // dark from 295. So 270 gives 0, 285 lies on the slope and 300 gives 1. The last point is 90
  // from B's centre, inside its radius of 100.
  const Case cases[] = {
      {"inside", {c.x + 270, c.y}, 0, 0},
      {"rim", {c.x + 285, c.y}, 0.01f, 0.99f},
      {"outside", {c.x + 300, c.y}, 1, 1},
      {"the second hole", {bScreen.x, bScreen.y + 90}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    float d = DarkAt(k.at);
    EXPECT_GE(d, k.lo);
    EXPECT_LE(d, k.hi);
  }
  a->transform().SetPosition({-6, 0, 0});
  Frames(1);
  Vec3 moved = camera->WorldToScreenPoint({-6, 0, 0});
  EXPECT_FLOAT_EQ(effect->mainMaterial()->GetVectorArray("_Item")[0].x, moved.x);
  EXPECT_FLOAT_EQ(DarkAt(c), 1);  // the old centre is dark now
}

TEST_F(DarkEffectTest, AHoleWhoseTargetIsDestroyedIsDropped) {
  engine.Destroy(b);
  Frames(2);
  // The hole has to leave both the count given to the shader and the effect's own list.
  EXPECT_EQ(effect->mainMaterial()->GetInt("_ItemCnt"), 1);
  EXPECT_EQ(effect->itemDatas().size(), 1u);
}

TEST(GuideTest, TheGuideIsSeenOnlyOnceItsKeyExists) {
  // The store is shared by the whole process, so the test puts in one of its own and takes it out
  // at the end.
  LocalStore::SetStore(PreferenceStore::OpenInMemory());
  Engine engine{1};
  auto* guide = engine.CreateGameObject("Guide")->AddComponent<Guide>();
  EXPECT_FALSE(guide->GetGuide());
  // The guide was made before the key existed, so GetGuide has to read the store when called.
  LocalStore::SetInt(Guide::kKey, 1);
  EXPECT_TRUE(guide->GetGuide());
  LocalStore::SetStore(nullptr);
}

}  // namespace
}  // namespace hw::test
