/*
 * Checks which virtual camera CameraBrain makes live and how it moves the output camera from one
 * view to the next. Add creates virtual cameras with a priority, position and size; the brain
 * chooses among them when a frame is stepped, so the tests change the cameras, call Frames and
 * then read the brain and the output camera. Blend times come from customBlends by pair of names,
 * with the fixture's default of 1 second when no entry fits.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class CameraBrainTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    Renderer::Install(engine);
    GameObject* out = engine.CreateGameObject("Main Camera");
    output = out->AddComponent<Camera>();
    brain = out->AddComponent<CameraBrain>();
    brain->defaultBlend = 1.0f;
  }
  VirtualCamera* Add(const char* name, int priority, Vec3 pos, float size = 5) {
    GameObject* g = engine.CreateGameObject(name);
    g->transform().SetPosition(pos);
    auto* vc = g->AddComponent<VirtualCamera>();
    vc->priority = priority;
    vc->orthographicSize = size;
    return vc;
  }
  Camera* output = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, HighestPriorityEnabledCameraIsLive) {
  auto* low = Add("Low", 5, {0, 0, 0});
  auto* high = Add("High", 20, {10, 0, 0});
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), high);
  EXPECT_FALSE(brain->isBlending());  // the first view is a cut
  EXPECT_FLOAT_EQ(output->transform().position().x, 10);
  high->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), low);
  auto* tie = Add("Tie", 5, {0, 0, 0});
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), tie);  // a tie goes to the camera enabled last
}

TEST_F(CameraBrainTest, BlendTimesByNamePair) {
  brain->customBlends = {{"A", "B", 0.5f}, {"A", CameraBrain::kAnyCamera, 3}, {CameraBrain::kAnyCamera, "C", 4}};
  struct Case {
    const char* from;
    const char* to;
    float time;
  };
  // Pairs have a direction, so B to A falls back to the default. A to C matches both wildcard
  // entries, and the one naming the outgoing camera wins with 3 over 4.
  const Case cases[] = {{"A", "B", 0.5f}, {"B", "A", 1}, {"A", "C", 3}, {"B", "C", 4}, {"X", "Y", 1}, {"", "B", 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(brain->BlendTime(c.from, c.to), c.time) << c.from << "->" << c.to;
}

TEST_F(CameraBrainTest, BlendRunsFromTheOldViewOverTheCustomTime) {
  brain->customBlends = {{"A", "B", 0.5f}};
  auto* a = Add("A", 10, {0, 0, 0}, 5);
  Frames(1);
  // Same priority as A but enabled later, so B takes over and the blend starts.
  auto* b = Add("B", 10, {10, 0, 0}, 3);
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), b);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_FLOAT_EQ(brain->blendDuration(), 0.5f);
  Frames(14);  // 15 frames = 0.25 s: halfway, and the ease is symmetric
  EXPECT_NEAR(brain->blendProgress(), 0.5f, 1e-3);
  // Halfway between x 0 and 10 is 5, and between sizes 5 and 3 is 4.
  EXPECT_NEAR(output->transform().position().x, 5, 0.05);
  EXPECT_NEAR(output->orthographicSize, 4, 0.01);
  // 31 frames in all, about 0.52 s, take the blend past its 0.5 s.
  Frames(16);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_FLOAT_EQ(brain->blendProgress(), 1);
  EXPECT_FLOAT_EQ(output->transform().position().x, 10);
  (void)a;
}

TEST_F(CameraBrainTest, LiveCameraThatUnregistersIsClearedAndTheNextBlendsFromIt) {
  brain->customBlends = {{"Level", "Menu", 0.25f}};
  auto* level = Add("Level", 10, {4, 2, 0});
  Frames(1);
  ASSERT_EQ(brain->liveCamera(), level);
  level->gameObject().SetActive(false);
  EXPECT_EQ(brain->liveCamera(), nullptr);  // at once, not next frame
  // The camera object is gone from here on, so the brain must neither use it nor need it for the
  // next blend.
  engine.DestroyImmediate(&level->gameObject());
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), nullptr);
  EXPECT_FLOAT_EQ(output->transform().position().x, 4);  // the view stays put
  auto* menu = Add("Menu", 1, {0, 0, 0});
  Frames(1);
  EXPECT_EQ(brain->liveCamera(), menu);
  // The 0.25 s entry is for Level to Menu, so the outgoing name is still known after its camera
  // was destroyed.
  EXPECT_FLOAT_EQ(brain->blendDuration(), 0.25f);
}

TEST_F(CameraBrainTest, FollowPlacesTheTargetAtTheFramingPoint) {
  GameObject* target = engine.CreateGameObject("Father");
  target->transform().SetPosition({20, 1, 0});
  auto* vc = Add("Follow", 10, {0, 0, -10}, 5);
  vc->follow = target->GetHandle();
  vc->followOffset = {1, 0, 0};
  vc->screenY = 0.7f;  // target below the centre
  Frames(1);
  Vec3 p = vc->transform().position();
  EXPECT_FLOAT_EQ(p.x, 21);
  // screenY 0.7 is 0.2 below the middle, and a size of 5 makes the view 10 units high, so the
  // camera sits 0.2 * 10 = 2 above the target, at y 3.
  EXPECT_NEAR(p.y, 1 + 0.2f * 2 * 5, 1e-4);
  EXPECT_FLOAT_EQ(p.z, -10);
  Vec3 shown = output->WorldToScreenPoint(target->transform().position() + Vec3{1, 0, 0});
  // Screen y counts from the bottom: 0.3 of 720 is 216.
  EXPECT_NEAR(shown.y, 720 * 0.3f, 0.01);  // 0.7 from the top
}

TEST_F(CameraBrainTest, NoiseShakesOnlyWithGain) {
  auto* vc = Add("Shaky", 10, {0, 0, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(output->transform().position().x, 0);
  vc->noise.amplitudeGain = 10;
  float maxDx = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    // The largest offset over 30 frames is kept, since the shake may be near zero in any single
    // frame.
    maxDx = std::max(maxDx, std::fabs(output->transform().position().x));
  }
  EXPECT_GT(maxDx, 0.05f);
  vc->noise.amplitudeGain = 0;
  Frames(1);
  // With the gain back at 0 the view returns exactly, so the shake leaves no lasting offset.
  EXPECT_FLOAT_EQ(output->transform().position().x, 0);
}

}  // namespace
}  // namespace hw
