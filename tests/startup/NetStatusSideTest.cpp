/*
 * Raises a world's events by hand and counts the network checks that NetStatusSide makes in
 * answer: one for entering a tunnel, none for the other scenes tried or for the end of a game.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/net/INetConnectStatus.h"
#include "run/world/GameWorld.h"
#include "startup/NetStatusSide.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class CountingNet : public INetConnectStatus {
 public:
  int checks = 0;
  bool canConnect() const override { return true; }
  void CheckNetStatus() override { ++checks; }
};

TEST_F(EngineFixture, EnteringATunnelChecksTheNetworkAndOtherScenesDoNot) {
  auto* world = engine.CreateGameObject("World")->AddComponent<GameWorld>();
  auto net = std::make_shared<CountingNet>();
  // shared_from_this() gives a base type, hence the cast; the result shares ownership with the
  // existing owner.
  NetStatusSide side(std::static_pointer_cast<GameWorld>(world->shared_from_this()), net);
  world->onEnterSceneEvent.Raise(SceneType::Forest);
  world->onEnterSceneEvent.Raise(SceneType::Night);
  EXPECT_EQ(net->checks, 0);
  world->onEnterSceneEvent.Raise(SceneType::Tunnel);
  EXPECT_EQ(net->checks, 1);
  world->onEndGameEvent.Raise(1, false, true);
  EXPECT_EQ(net->checks, 1);
}

}  // namespace
}  // namespace hw::test
