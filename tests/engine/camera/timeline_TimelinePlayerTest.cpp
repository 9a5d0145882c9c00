// Timeline playback: tracks act at their times, several per long frame, and stopping.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/camera/timeline/TimelinePlayer.h"
#include "engine/core/Engine.h"

namespace hw {
namespace {

// Writes down the messages it receives, with the time of the game clock.
class Listener : public Component {
 public:
  // Not owned. It may be set after AddComponent, because Awake just stores handlers and Write
  // reads the pointer when a message arrives.
  std::vector<std::string>* log = nullptr;
  void Awake() override {
    RegisterHandler("SetTrigger", [this](const std::any& a) { Write("trigger " + std::any_cast<std::string>(a)); });
    RegisterHandler("PostEvent", [this](const std::any& a) { Write("post " + std::any_cast<std::string>(a)); });
    RegisterHandler("Ping", [this] { Write("ping"); });
    // The argument must arrive as exactly a float, or any_cast throws. std::to_string prints six
    // decimals, so 2.5 is logged as "tip 2.500000".
    RegisterHandler("Tip", [this](const std::any& a) { Write("tip " + std::to_string(std::any_cast<float>(a))); });
  }
  void Write(const std::string& s) { log->push_back(s); }
};

// The trigger markers are listed with 1.0 before 0, so the expected logs also show that playback
// goes by time and not by list order.
constexpr const char* kTimeline = R"({
  "duration": 2.0,
  "tracks": [
    {"type": "activation", "target": "Door", "clips": [{"start": 0.5, "end": 1.5}]},
    {"type": "trigger", "target": "Actors/Dad", "markers": [{"time": 1.0, "name": "Jump"}, {"time": 0, "name": "Idle"}]},
    {"type": "signal", "name": "sound", "target": "Sound",
     "markers": [{"time": 1.25, "name": "PostEvent", "argument": "PLAY_DROP"}, {"time": 1.75, "name": "Ping"},
                   {"time": 1.8, "name": "Tip", "argument": 2.5}]}
  ]})";

class TimelineFixture : public ::testing::Test {
 protected:
  TimelineFixture() {
    root = engine.CreateGameObject("Cutscene");
    door = engine.CreateGameObject("Door", &root->transform());
    GameObject* actors = engine.CreateGameObject("Actors", &root->transform());
    engine.CreateGameObject("Dad", &actors->transform())->AddComponent<Listener>()->log = &log;
    engine.CreateGameObject("Sound")->AddComponent<Listener>()->log = &log;  // found by name
    player = root->AddComponent<TimelinePlayer>();
    player->SetAsset(*TimelineAsset::FromJson(nlohmann::json::parse(kTimeline)));
    conn = player->stopped.Subscribe([this] { log.push_back("stopped"); });
    engine.Step(0.25f);  // the player starts
  }
  Engine engine{1};
  GameObject* root = nullptr;
  GameObject* door = nullptr;
  TimelinePlayer* player = nullptr;
  std::vector<std::string> log;
  // Declared last so that it is destroyed first: the stopped handler is gone before log and the
  // engine are torn down.
  ScopedConnection conn;
};

// Play acts on time 0 at once: Idle is sent, and Door, whose clip begins at 0.5, goes off before a
// step is made. At 1.5 the door is off again, so a clip's end is exclusive. The last step reaches
// 2.0 and adds ping, tip and stopped to the three earlier lines, six in total.
TEST_F(TimelineFixture, TracksActAtTheirTimes) {
  player->Play();
  EXPECT_EQ(log, (std::vector<std::string>{"trigger Idle"}));
  EXPECT_FALSE(door->activeSelf());
  engine.Step(0.5f);  // 0.5
  EXPECT_TRUE(door->activeSelf());
  engine.Step(0.5f);  // 1.0
  engine.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"trigger Idle", "trigger Jump", "post PLAY_DROP"}));
  engine.Step(0.25f);  // 1.5
  EXPECT_FALSE(door->activeSelf());
  EXPECT_TRUE(player->isPlaying());
  engine.Step(0.5f);
  EXPECT_EQ(log.back(), "stopped");
  EXPECT_EQ(log.size(), 6u);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(TimelineFixture, OneLongFrameFiresEverythingInOrderThenStops) {
  player->Play();
  // One step passes the whole two seconds, so the markers at 1.0, 1.25, 1.75 and 1.8 are crossed
  // in a single frame.
  engine.Step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"trigger Idle", "trigger Jump", "post PLAY_DROP", "ping", "tip 2.500000",
                                           "stopped"}));
  engine.Step(10);
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(TimelineFixture, StopEndsPlaybackOnceAndRaisesStopped) {
  player->Play();
  // 1.125 lies between Jump at 1.0 and PLAY_DROP at 1.25, so the sound marker must stay unsent
  // after the stop.
  engine.Step(1.125f);
  player->Stop();
  player->Stop();
  engine.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"trigger Idle", "trigger Jump", "stopped"}));
  // Played again, it starts from the beginning.
  player->Play();
  EXPECT_EQ(log.back(), "trigger Idle");
}

TEST_F(TimelineFixture, TriggerHookAndBindingsReplaceTheDefaults) {
  std::vector<std::string> hooked;
  player->SetTriggerHook([&](GameObject& g, std::string_view t) { hooked.push_back(g.name() + ":" + std::string(t)); });
  GameObject* other = engine.CreateGameObject("Other");
  std::vector<std::string> otherLog;
  other->AddComponent<Listener>()->log = &otherLog;
  // The key is the track's name, "sound", not its default target, "Sound".
  player->SetBinding("sound", other->GetHandle());
  player->Play();
  engine.Step(10);
  EXPECT_EQ(hooked, (std::vector<std::string>{"Dad:Idle", "Dad:Jump"}));
  EXPECT_EQ(otherLog, (std::vector<std::string>{"post PLAY_DROP", "ping", "tip 2.500000"}));
}

TEST_F(TimelineFixture, DisablingThePlayerStopsIt) {
  player->Play();
  // No step follows: deactivation has to stop playback and raise stopped within the call itself.
  root->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(log.back(), "stopped");
}

// Without a given duration the latest marker counts, max(3, 1) = 3, and sorting puts B at 1 before
// A at 3. An unknown track type costs just that track, while a JSON array in place of an object
// yields no asset.
TEST(TimelineAsset, DurationDefaultsToTheLastEventAndBadTracksAreSkipped) {
  auto asset = TimelineAsset::FromJson(nlohmann::json::parse(R"({"tracks": [
      {"type": "signal", "markers": [{"time": 3, "name": "A"}, {"time": 1, "name": "B"}]},
      {"type": "wobble"}]})"));
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->duration, 3);
  ASSERT_EQ(asset->tracks.size(), 1u);
  EXPECT_EQ(asset->tracks[0].markers[0].name, "B");
  EXPECT_FALSE(TimelineAsset::FromJson(nlohmann::json::array()));
}

}  // namespace
}  // namespace hw
