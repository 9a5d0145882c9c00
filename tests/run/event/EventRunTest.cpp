// 120 s of a level built by code: the generator, a walking father and the road-entity
// templates, with a fixed seed. Checks the release trace as a player would see it.
#include <gtest/gtest.h>

#include <vector>

#include "tests/run/event/EventFixture.h"

namespace hw::test {
namespace {

class EventRunTest : public EventFixture {
 protected:
  struct Trace {
    std::vector<CarType> kinds;
    std::vector<double> times;
    int fatherEvents = 0;
  };
  Trace PlayLevel() {
    run->config->spitlist = {SpitInfo(40), SpitInfo(120), SpitInfo(200)};
    progress->functions.insert(GameProgressFunctionEnum::Plane);
    Play();
    Seconds(120);
    Trace out;
    for (const Release& r : releases) {
      out.kinds.push_back(r.kind);
      out.times.push_back(r.time);
    }
    out.fatherEvents = static_cast<int>(father->received.size());
    return out;
  }
};

TEST_F(EventRunTest, TwoMinutesOfALevel) {
  Trace trace = PlayLevel();
  ASSERT_GT(trace.kinds.size(), 30u);
  EXPECT_NEAR(trace.times.front(), 2.0 / 60, 1e-6);  // the first car needs no delay
  for (CarType k : trace.kinds) EXPECT_TRUE(progress->cars.count(k)) << EnumName(k);
  // The spits raised the speed level; the gaps never fell below half the floor.
  EXPECT_EQ(status->spitCount, 3);
  EXPECT_EQ(run->level, 3);
  for (std::size_t i = 1; i < trace.times.size(); ++i) EXPECT_GE(trace.times[i] - trace.times[i - 1], 0.5 - 1e-6);
  EXPECT_GT(trace.fatherEvents, 8);
  EXPECT_GT(planes, 3);
  // Idle kinds always enter from the front.
  for (const Release& r : releases) {
    if (r.kind == CarType::Block) {
      EXPECT_EQ(r.object->GetComponent<FakeEntity>()->side, VectorEvent::Front);
    }
  }
}

}  // namespace
}  // namespace hw::test
