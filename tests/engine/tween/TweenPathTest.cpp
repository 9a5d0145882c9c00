// A path from data: where the object stands at each step's end, the way back of a yoyo, and
// the sequence dying with its object.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"

namespace hw {
namespace {

class TweenPathFixture : public ::testing::Test {
 protected:
  Engine engine{1};
  GameObject* obj = nullptr;
  TweenPath* path = nullptr;

  // The object begins away from the path, so being placed on the first point is visible. The
  // duration is for one step, not for the path: three points make two steps, so a loop lasts 0.5
  // s.
  void Make(bool yoyo, int loops) {
    obj = engine.CreateGameObject("Mascot");
    obj->transform().SetLocalPosition({9, 9, 0});
    path = obj->AddComponent<TweenPath>();
    path->points = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
    path->duration = 0.25f;
    path->loops = loops;
    path->yoyo = yoyo;
    path->ease = "Linear";
    engine.Step(0);  // Start: placed on the first point, the sequence begins
  }
  Vec3 At() const { return obj->transform().localPosition(); }
};

void ExpectAt(Vec3 got, Vec3 want, const char* when) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << when;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << when;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << when;
}

TEST_F(TweenPathFixture, ReachesEachPointAtItsStepEndAndRestartsFromTheFirst) {
  Make(false, 2);
  ExpectAt(At(), {0, 0, 0}, "start");
  engine.Step(0.125f);
  ExpectAt(At(), {0.5f, 0, 0}, "mid first step");
  engine.Step(0.125f);
  ExpectAt(At(), {1, 0, 0}, "end of first step");
  engine.Step(0.125f);
  ExpectAt(At(), {1, 1, 0}, "mid second step");
  // The end of one loop and the start of the next fall on the same moment, and the next loop wins,
  // so (1, 2, 0) is not seen here.
  engine.Step(0.125f);
  ExpectAt(At(), {0, 0, 0}, "end of the first loop: the next one restarts from the first point");
  engine.Step(0.125f);
  ExpectAt(At(), {0.5f, 0, 0}, "mid first step again");
  // With the 0.125 already run this completes the second loop. No loop follows, so the object
  // stays on the last point.
  engine.Step(0.375f);
  ExpectAt(At(), {1, 2, 0}, "after both loops");
  EXPECT_FALSE(path->sequence()->IsActive());
}

TEST_F(TweenPathFixture, YoyoWalksBackAlongThePath) {
  Make(true, -1);
  engine.Step(0.5f);
  ExpectAt(At(), {1, 2, 0}, "out");
  // At 0.75 the path is one step into its way back. The way back ends at 1.0, and at 1.25 the
  // third loop has done its first step outward.
  engine.Step(0.25f);
  ExpectAt(At(), {1, 0, 0}, "one step back");
  engine.Step(0.125f);
  ExpectAt(At(), {0.5f, 0, 0}, "halfway down the first step");
  engine.Step(0.125f);
  ExpectAt(At(), {0, 0, 0}, "back home");
  engine.Step(0.25f);
  ExpectAt(At(), {1, 0, 0}, "out again");
  EXPECT_TRUE(path->sequence()->IsActive());
}

TEST_F(TweenPathFixture, HoldsWhileInactiveAndDiesWithItsObject) {
  Make(false, -1);
  engine.Step(0.125f);
  obj->SetActive(false);
  engine.Step(0.25f);
  ExpectAt(At(), {0.5f, 0, 0}, "inactive");
  obj->SetActive(true);
  // The 0.25 s spent inactive does not count, so this step just finishes the first leg. Had the
  // time counted, the loop would have ended and the object would be back at the first point.
  engine.Step(0.125f);
  ExpectAt(At(), {1, 0, 0}, "resumed");

  // Fetched before the destroy, because path goes away with its object.
  auto seq = path->sequence();
  engine.Destroy(obj);
  engine.Step(0.1f);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(TweenManager::Of(engine).ActiveCount(), 0u);
}

TEST(TweenPathTest, FewerThanTwoPointsMakeNoSequence) {
  Engine engine{1};
  GameObject* obj = engine.CreateGameObject("Still");
  auto* path = obj->AddComponent<TweenPath>();
  path->points = {{3, 4, 0}};
  engine.Step(0);
  // A single point gives no step to run, but the object is still placed on it.
  EXPECT_EQ(path->sequence(), nullptr);
  ExpectAt(obj->transform().localPosition(), {3, 4, 0}, "placed on its only point");
}

}  // namespace
}  // namespace hw
