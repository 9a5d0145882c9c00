// The splash document's mascot: a skeleton shown by bone-following sprites, an animator
// whose clip posts a sound, and a path that moves it, all shown and hidden with the icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioHash.h"
#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenPath.h"
#include "startup/GameComposition.h"
#include "foundation/store/LocalStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

class LaunchMascotTest : public test::EngineFixture {
 protected:
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  void SetUp() override { engine.SetAssetsDir(test::AssetsDir()); }
  void TearDown() override {
    engine.scenes().UnloadAll();
    LocalStore::SetStore(nullptr);
  }
};

TEST_F(LaunchMascotTest, TheSplashMascotAnimatesMovesAndPostsItsSound) {
  AudioEngine::InstallDefault(engine, Resources(test::AssetsDir()), true);
  int clicks = 0;
  ScopedConnection heard = AudioEngine::Of(engine)->onEventPosted.Subscribe([&clicks](std::uint32_t id, GameObject*) {
    if (id == AudioHash::Of("PLAY_CLICK_UI_COMMON")) ++clicks;
  });
  startup::ComposeGame(engine, store);
  Frames(2);
  GameObject* mascot = engine.Find("Mascot");
  ASSERT_NE(mascot, nullptr) << "shown with the icon";

  auto* skeleton = mascot->GetComponent<SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_TRUE(skeleton->valid());
  EXPECT_EQ(skeleton->skeletonData()->name(), "DemoCritter");
  auto* animator = mascot->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hop"));
  auto* path = mascot->GetComponent<TweenPath>();
  ASSERT_NE(path, nullptr);
  ASSERT_NE(path->sequence(), nullptr);
  EXPECT_TRUE(path->sequence()->IsActive());

  Vec3 before = mascot->transform().localPosition();
  Seconds(0.5);
  Vec3 after = mascot->transform().localPosition();
  EXPECT_NE(before.x, after.x) << "the path moves it";
  EXPECT_GE(clicks, 1) << "the clip event reached the sound";

  int parts = 0;
  for (const char* part : {"Body", "Head", "Fin"}) {
    SCOPED_TRACE(part);
    Transform* t = mascot->transform().Find(part);
    ASSERT_NE(t, nullptr);
    auto* follower = t->gameObject().GetComponent<BoneFollower>();
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(t->gameObject().GetComponent<SpriteRenderer>(), nullptr);
    Vec3 bone;
    ASSERT_TRUE(skeleton->BoneWorldPosition(follower->boneName, bone));
    EXPECT_NEAR(t->position().x, bone.x, 1e-3f);
    EXPECT_NEAR(t->position().y, bone.y, 1e-3f);
    ++parts;
  }
  EXPECT_EQ(parts, 3);
}

}  // namespace
}  // namespace hw
