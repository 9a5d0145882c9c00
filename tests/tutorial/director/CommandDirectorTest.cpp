/*
 * Plays command arrays on a CommandDirector and compares what ran, and in which order, with a
 * trace shared by the handlers and the completion listener. A test plays an array, steps frames or
 * finishes a handler by hand, then reads the lines. SetUp registers the handlers and the listener
 * before a test body runs, so a finished array leaves its "run:" lines followed by one "complete".
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/tutorial/support/TutorialFakes.h"
#include "tutorial/director/CommandDirector.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<const ICommand> Cmd(CommandType type) { return std::make_shared<CommonCommand>(type); }
std::shared_ptr<const ICommand> Wait(float seconds) {
  auto w = std::make_shared<WaitIntervalCommand>();
  w->interval = seconds;
  return w;
}

// Completes once the game clock has run the command's interval.
class ClockWait : public ICommandDispose {
 public:
  explicit ClockWait(Engine& engine) : engine_(engine) {}
  CommandType commandType() const override { return CommandType::WaitInterval; }
  // The end of the wait is held as an absolute clock time, so no per-frame update is needed here.
  bool complete() const override { return engine_.time().time() >= until_; }
  void Excute(const ICommand& command) override {
    // The cast is valid only while the director passes this handler commands of the type it
    // reports above.
    until_ = engine_.time().time() + static_cast<const WaitIntervalCommand&>(command).interval;
  }

 private:
  Engine& engine_;
  double until_ = 0;
};

class CommandDirectorTest : public EngineFixture {
 protected:
  CommandDirector* director = nullptr;
  std::shared_ptr<TraceDispose> pause = std::make_shared<TraceDispose>(CommandType::PauseGame, t);
  std::shared_ptr<TraceDispose> resume = std::make_shared<TraceDispose>(CommandType::ContinueGame, t);
  // The last argument makes this handler wait for Finish(); pause and resume complete inside
  // Excute.
  std::shared_ptr<TraceDispose> waitClean = std::make_shared<TraceDispose>(CommandType::WaitCarClean, t, true);
  std::shared_ptr<ClockWait> interval = std::make_shared<ClockWait>(engine);
  int completes = 0;
  // Declared after completes, so it is destroyed before the counter its listener writes to.
  ScopedConnection completed;

  void SetUp() override {
    director = engine.CreateGameObject("Tutorial")->AddComponent<CommandDirector>();
    director->InitDP(std::vector<std::shared_ptr<ICommandDispose>>{pause, resume, waitClean, interval});
    completed = director->completeEvent.Subscribe([this] {
      ++completes;
      t.Add("complete");
    });
    Frames(1);
  }
};

TEST_F(CommandDirectorTest, EmptyAndImmediateArraysCompleteInsidePlay) {
  // No frame is stepped in this test, so both completions must come before Play returns, even for
  // an empty array.
  director->Play({});
  EXPECT_EQ(completes, 1);
  director->Play({Cmd(CommandType::PauseGame), Cmd(CommandType::ContinueGame), Cmd(CommandType::PauseGame)});
  EXPECT_THAT(t.lines, ElementsAre("complete", "run:PauseGame", "run:ContinueGame", "run:PauseGame", "complete"));
}

TEST_F(CommandDirectorTest, AWaitHoldsTheNextCommandUntilTheFrameThatSeesItDone) {
  double start = engine.time().time();
  director->Play({Wait(1), Cmd(CommandType::PauseGame)});
  double ranAt = -1;
  // The cap of 120 steps turns a wait that never ends into a failed ASSERT, since ranAt then stays
  // at -1.
  for (int i = 0; i < 120 && ranAt < 0; ++i) {
    Frames(1);
    if (t.Has("run:PauseGame")) ranAt = engine.time().time();
  }
  ASSERT_GE(ranAt, 0);
  EXPECT_GE(ranAt - start, 1.0 - 1e-6);
  // The next command may run up to two frames late: for a wait of 1 second, between 1.0 and about
  // 1.033.
  EXPECT_LE(ranAt - start, 1.0 + 2.0 / 60);
  EXPECT_EQ(completes, 1);
}

TEST_F(CommandDirectorTest, ACommandWithoutAHandlerIsSkippedWithAWarningInTheSameCall) {
  director->Play({Cmd(CommandType::OpenMenu), Cmd(CommandType::PauseGame)});
  EXPECT_EQ(log::LastWarning(), "[CommandDirector] [PlayHandle]: Not find command type(OpenMenu) dispose");
  EXPECT_THAT(t.lines, ElementsAre("run:PauseGame", "complete"));
}

TEST_F(CommandDirectorTest, AChainedNextArrayRunsEachCommandOnce) {
  int played = 0;
  auto chain = director->completeEvent.Subscribe([&] {
    // This plays again from inside the completion notice. The count lets only the first completion
    // do so; the second array's own completion would otherwise start a third.
    if (++played == 1) director->Play({Cmd(CommandType::ContinueGame), Cmd(CommandType::WaitCarClean)});
  });
  director->Play({Cmd(CommandType::PauseGame)});
  Frames(3);
  waitClean->Finish();
  Frames(3);
  EXPECT_THAT(t.lines, ElementsAre("run:PauseGame", "complete", "run:ContinueGame", "run:WaitCarClean", "complete"));
}

TEST_F(CommandDirectorTest, PlayingDuringAPlayDropsTheOldArray) {
  director->Play({Cmd(CommandType::WaitCarClean), Cmd(CommandType::PauseGame)});
  director->Play({Cmd(CommandType::ContinueGame)});
  // The dropped array was waiting on this handler, so finishing it now must not bring its
  // PauseGame back.
  waitClean->Finish();
  Frames(2);
  EXPECT_THAT(t.lines, ElementsAre("run:WaitCarClean", "run:ContinueGame", "complete"));
}

TEST_F(CommandDirectorTest, ASecondHandlerOfOneTypeIsRefusedAndTheFirstKept) {
  auto other = std::make_shared<TraceDispose>(CommandType::PauseGame, t);
  // pause is already registered by SetUp and also comes first in this list, so other must not
  // replace it.
  director->InitDP(std::vector<std::shared_ptr<ICommandDispose>>{pause, other});
  EXPECT_EQ(director->commandDisposeMap().at(CommandType::PauseGame), pause);
}

TEST_F(CommandDirectorTest, TheRoutineEndsWithItsScene) {
  director->Play({Cmd(CommandType::WaitCarClean), Cmd(CommandType::PauseGame)});
  engine.Destroy(&director->gameObject());
  Frames(1);
  // The wait ends after the director's object is gone, so neither PauseGame nor "complete" may
  // follow.
  waitClean->Finish();
  Frames(2);
  EXPECT_THAT(t.lines, ElementsAre("run:WaitCarClean"));
}

}  // namespace
}  // namespace hw::test
