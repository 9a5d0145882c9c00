// The splash document's mascot: a skeleton drawn by its skeleton renderer, an animator that
// crossfades its two animations and whose clip posts a sound, and a path that moves it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioHash.h"
#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenPath.h"
#include "foundation/store/LocalStore.h"
#include "startup/GameComposition.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

// Runs the real start-up composition on the shipped assets, so these tests depend on the timing
// stored in the animation and path data.
class LaunchMascotTest : public test::EngineFixture {
 protected:
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  void SetUp() override { engine.SetAssetsDir(test::AssetsDir()); }
  void TearDown() override {
    engine.scenes().UnloadAll();
    // The facade is static and would otherwise carry this test's store into the next one.
    LocalStore::SetStore(nullptr);
  }
};

TEST_F(LaunchMascotTest, TheSplashMascotAnimatesMovesAndPostsItsSound) {
  // Installed before the game is composed, so that the listener below is attached to the audio
  // engine the clip event reaches.
  AudioEngine::InstallDefault(engine, Resources(test::AssetsDir()), true);
  int clicks = 0;
  // The callback holds clicks by reference, so clicks is declared first and thereby outlives the
  // connection.
  ScopedConnection heard = AudioEngine::Of(engine)->onEventPosted.Subscribe([&clicks](std::uint32_t id, GameObject*) {
    // Events arrive as hashed ids, not names, so the expected name is hashed for the comparison.
    if (id == AudioHash::Of("PLAY_CLICK_UI_COMMON")) ++clicks;
  });
  startup::ComposeGame(engine, store);
  // The mascot is looked up only after two frames, which give the splash time to appear.
  Frames(2);
  GameObject* mascot = engine.Find("Mascot");
  ASSERT_NE(mascot, nullptr) << "shown with the icon";

  auto* skeleton = mascot->GetComponent<SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_TRUE(skeleton->valid());
  EXPECT_EQ(skeleton->skeletonData()->name(), "Mascot");
  auto* animator = mascot->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // Checked before time advances, since the animator leaves this state by itself after part of its
  // loop.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hop"));
  auto* path = mascot->GetComponent<TweenPath>();
  ASSERT_NE(path, nullptr);
  ASSERT_NE(path->sequence(), nullptr);
  EXPECT_TRUE(path->sequence()->IsActive());

  // Stored as a value, so it keeps the old position while the path moves the transform.
  Vec3 before = mascot->transform().localPosition();
  Seconds(0.5);
  Vec3 after = mascot->transform().localPosition();
  EXPECT_NE(before.x, after.x) << "the path moves it";
  // At least one, not exactly one: the clip may post its event again as the animation goes on.
  EXPECT_GE(clicks, 1) << "the clip event reached the sound";

  // Drawn by its own skeleton renderer over the splash's UI, not by sprites following bones.
  auto* drawn = mascot->GetComponent<SkeletonRenderer>();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->sortingLayerName, "UI");
  // No children means that the parts are not separate objects; the draw list below has to supply
  // all three.
  EXPECT_EQ(mascot->transform().childCount(), 0);
  std::vector<std::string> slots;
  for (auto& item : drawn->BuildDrawList()) slots.push_back(item.slotName);
  // The order counts as well as the names, since the list is compared as a sequence.
  EXPECT_EQ(slots, (std::vector<std::string>{"body", "head", "fin"}));
}

TEST_F(LaunchMascotTest, TheMascotCrossfadesFromHopToWaveAndBack) {
  startup::ComposeGame(engine, store);
  Frames(2);
  GameObject* mascot = engine.Find("Mascot");
  ASSERT_NE(mascot, nullptr);
  auto* animator = mascot->GetComponent<Animator>();
  // A reference into the component: it is valid only as long as the mascot exists, which is why a
  // handle is checked later.
  auto& state = mascot->GetComponent<SkeletonAnimation>()->animationState();
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->name(), "Hop");
  Seconds(0.7);  // Hop's exit time is 0.6 of its loop
  ASSERT_TRUE(animator->IsInTransition(0));
  // During a crossfade the current entry is already the new animation; the old one hangs from it
  // as mixingFrom.
  TrackEntry* wave = state.GetCurrent(0);
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->name(), "Wave");
  ASSERT_NE(wave->mixingFrom, nullptr) << "Hop still poses under the mix";
  EXPECT_EQ(wave->mixingFrom->name(), "Hop");
  // Strictly between 0 and 1 means that the mix is under way, so both animations still shape the
  // pose.
  EXPECT_GT(wave->MixAlpha(), 0);
  EXPECT_LT(wave->MixAlpha(), 1);
  // The splash may end while time passes. The handle turns null in that case, so the test stops
  // before it touches the dangling state reference.
  auto alive = mascot->GetComponent<SkeletonAnimation>()->GetHandle<SkeletonAnimation>();
  Seconds(0.6);  // Wave leaves at half its loop
  ASSERT_TRUE(alive) << "still on the splash";
  ASSERT_NE(state.GetCurrent(0), nullptr);
  // The name alone is checked, so it does not matter whether the mix back to Hop has finished.
  EXPECT_EQ(state.GetCurrent(0)->name(), "Hop") << "and back again";
}

}  // namespace
}  // namespace hw
