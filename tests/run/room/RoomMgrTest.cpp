/*
 * Checks a streamer that lays rooms in a row ahead of the father, puts an end room at the level's
 * length and removes rooms far behind. Tests place the father by hand and run frames; the level
 * source supplies the room count and the start event, on which a pre-placed room may be swapped
 * for the end room. Rooms are 40 wide, so room n sits at local x = 40 n. Most tests turn removal
 * off, which keeps positions in roomList stable while they look rooms up by number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "run/room/RoomMgr.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// An empty optional stands for a level without room data, which differs from a level with a count
// of zero.
class FakeLevel : public Component, public IRoomLevelSource {
 public:
  std::optional<LevelRoom> room;
  Event<> onStartLevelEvent;
  std::optional<LevelRoom> getCurrLevelRoom() const override { return room; }
  Event<>& StartLevelEvent() override { return onStartLevelEvent; }
};

// Records the container each room component was injected with.
class InjectProbe : public Component {
 public:
  Container* injectedBy = nullptr;
  void InitDP(Container& c) override { injectedBy = &c; }
};

class RoomMgrTest : public test::EngineFixture {
 protected:
  GameObject* streamerObject = nullptr;
  GameObject* father = nullptr;
  FakeLevel* level = nullptr;
  std::shared_ptr<Container> container = std::make_shared<Container>();

  void SetUp() override {
    // Spawned objects carry the prefab key as their name, which is how the tests tell end rooms
    // from ordinary ones.
    engine.RegisterPrefab("test/Room", [](GameObject& g) { g.AddComponent<InjectProbe>(); });
    engine.RegisterPrefab("test/End", [](GameObject& g) { g.AddComponent<InjectProbe>(); });
    level = engine.CreateGameObject("LevelControl")->AddComponent<FakeLevel>();
    father = engine.CreateGameObject("Father");
    streamerObject = engine.CreateGameObject("Rooms");
  }

  // Pre-placed rooms first, then the streamer (so its first start sees them).
  RoomMgr* MakeStreamer(int preplaced, std::optional<int> roomCount, int otherChildren = 0) {
    level->room = roomCount ? std::optional<LevelRoom>(LevelRoom{"NightScene", *roomCount, 1, 1}) : std::nullopt;
    // Other children go in ahead of the rooms, which shifts child positions against room numbers.
    for (int i = 0; i < otherChildren; ++i) engine.CreateGameObject("Decor", &streamerObject->transform());
    for (int i = 0; i < preplaced; ++i) {
      GameObject* room = engine.CreateGameObject("Preplaced" + std::to_string(i), &streamerObject->transform());
      room->transform().SetLocalPosition({40.0f * static_cast<float>(i), 0, 0});
    }
    auto* rooms = streamerObject->AddComponent<RoomMgr>();
    rooms->roomPrefabs = {"test/Room"};
    rooms->endRoomPrefab = "test/End";
    // Tells the streamer how many of the children are rooms; the others are not counted.
    rooms->alreadyRoomNum = preplaced;
    rooms->SetTarget(father);
    // Hands over the container for spawned rooms and the level whose start event it follows. No
    // frame has run yet, so tests can still adjust fields.
    rooms->InitDP(*container, level->GetHandle<IRoomLevelSource>());
    return rooms;
  }

  void MoveFatherTo(float x) { father->transform().SetPosition({x, 0, 0}); }

  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < streamerObject->transform().childCount(); ++i)
      names.push_back(streamerObject->transform().GetChild(i)->gameObject().name());
    return names;
  }
  int CountNamed(const std::string& name) const {
    int n = 0;
    // Each match adds one, as a true comparison converts to 1.
    for (const auto& s : ChildNames()) n += s == name;
    return n;
  }
  GameObject* Room(const Handle<GameObject>& h) const { return h.Get(); }
};

// Room n comes when the father passes x = 40 n - 24 relative to the streamer.
TEST_F(RoomMgrTest, RoomsAppearAheadAtMultiplesOfTheWidth) {
  // An offset origin shows that thresholds and positions are measured from the streamer: room 1
  // comes at 100 + 40 - 24 = 116, not at 16.
  streamerObject->transform().SetPosition({100, 0, 0});
  RoomMgr* rooms = MakeStreamer(1, 20);
  rooms->hasDestoryRoom = false;
  MoveFatherTo(100);
  Frames(3);
  ASSERT_EQ(rooms->roomNum, 1);
  for (int n = 1; n <= 4; ++n) {
    float threshold = 100 + 40.0f * static_cast<float>(n) - 24;
    // Just short of the threshold nothing may appear, even over two frames; at the exact value one
    // frame is enough.
    MoveFatherTo(threshold - 0.01f);
    Frames(2);
    EXPECT_EQ(rooms->roomNum, n) << "before room " << n;
    MoveFatherTo(threshold);
    Frames(1);
    EXPECT_EQ(rooms->roomNum, n + 1) << "at room " << n;
  }
  // Starts at 1 because room 0 was pre-placed and so was neither spawned nor injected by the
  // streamer.
  for (int i = 1; i < 5; ++i) {
    GameObject* room = Room(rooms->roomList[static_cast<std::size_t>(i)]);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->transform().parent(), &streamerObject->transform());
    EXPECT_FLOAT_EQ(room->transform().localPosition().x, 40.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(room->transform().position().x, 100 + 40.0f * static_cast<float>(i));
    EXPECT_EQ(room->GetComponent<InjectProbe>()->injectedBy, container.get());
  }
}

TEST_F(RoomMgrTest, AtMostOneRoomPerFrame) {
  RoomMgr* rooms = MakeStreamer(0, 20);
  rooms->hasDestoryRoom = false;
  // Far past many thresholds at once, so one frame could otherwise spawn a whole batch.
  MoveFatherTo(1000);
  Frames(1);  // first start
  // Counted after the first start, which leaves out whatever that start itself contributed.
  int before = rooms->roomNum;
  Frames(3);
  EXPECT_EQ(rooms->roomNum - before, 3);
}

TEST_F(RoomMgrTest, SevenRoomLevelWithTwoPreplacedEndsWithTheEndRoomAsRoomSix) {
  RoomMgr* rooms = MakeStreamer(2, 7);
  rooms->hasDestoryRoom = false;
  // Small steps stop the one-room-per-frame limit from holding rooms back; by x = 256 room 7 is
  // due.
  for (float x = 0; x <= 400; x += 2) {
    MoveFatherTo(x);
    Frames(1);
  }
  EXPECT_EQ(rooms->roomMaxNum, 7);
  ASSERT_GE(rooms->roomNum, 8);
  ASSERT_GE(rooms->roomList.size(), 8u);
  // Rooms 0 and 1 were pre-placed. Counting from 0, the last of seven is room 6, and ordinary
  // rooms go on after it so the row does not stop at the end room.
  for (int i = 2; i < 8; ++i) {
    GameObject* room = Room(rooms->roomList[static_cast<std::size_t>(i)]);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name(), i == 6 ? "test/End" : "test/Room") << i;
  }
  EXPECT_EQ(CountNamed("test/End"), 1);
}

TEST_F(RoomMgrTest, LevelStartSwapsTheLastPreplacedRoomWhenTheyReachTheLevelsLength) {
  RoomMgr* rooms = MakeStreamer(3, 2, /*otherChildren=*/1);
  rooms->hasDestoryRoom = false;
  MoveFatherTo(-100);  // far from the row's end: nothing streams
  Frames(2);
  // One child in front of the rooms is not a room, so lookups by room number must be shifted by
  // one.
  ASSERT_EQ(rooms->preRoomNum, 1);
  level->onStartLevelEvent.Raise();
  // A two-room level ends at room 1, so Preplaced1 goes. The end room takes its place at x = 40
  // but is appended as the last child.
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Decor", "Preplaced0", "Preplaced2", "test/End"}));
  // Index 2 is the one leading child plus room number 1.
  GameObject* end = Room(rooms->roomList[2]);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->name(), "test/End");
  EXPECT_FLOAT_EQ(end->transform().localPosition().x, 40);
  // A second level start does not add another end room.
  level->onStartLevelEvent.Raise();
  EXPECT_EQ(CountNamed("test/End"), 1);
}

TEST_F(RoomMgrTest, NoSwapOnceRoomsHaveStreamedOrForALevelWithoutRooms) {
  RoomMgr* rooms = MakeStreamer(1, 7);
  rooms->hasDestoryRoom = false;
  // Past room 1's threshold of 16 but short of room 2's at 56, so exactly one room is streamed.
  MoveFatherTo(20);
  Frames(3);
  ASSERT_EQ(rooms->roomNum, 2);
  // The count now equals the single pre-placed room, which would call for a swap had nothing been
  // streamed.
  level->room->roomCount = 1;
  level->onStartLevelEvent.Raise();
  EXPECT_EQ(CountNamed("test/End"), 0);
  EXPECT_EQ(CountNamed("Preplaced0"), 1);
}

TEST_F(RoomMgrTest, TunnelLevelOfZeroRoomsKeepsItsChildrenAndNeverEnds) {
  RoomMgr* rooms = MakeStreamer(2, 0, /*otherChildren=*/1);
  rooms->hasDestoryRoom = false;
  MoveFatherTo(-100);
  Frames(2);
  level->onStartLevelEvent.Raise();
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Decor", "Preplaced0", "Preplaced1"}));
  // Up to x = 200 rooms 2 to 5 fall due, at 56, 96, 136 and 176: four ordinary rooms and no end,
  // since a length of zero matches no room number.
  for (float x = 0; x <= 200; x += 4) {
    MoveFatherTo(x);
    Frames(1);
  }
  EXPECT_EQ(CountNamed("test/End"), 0);
  EXPECT_GT(CountNamed("test/Room"), 3);
}

TEST_F(RoomMgrTest, LevelWithoutLevelRoomKeepsTheDefaultLengthWithAWarning) {
  RoomMgr* rooms = MakeStreamer(0, std::nullopt);
  rooms->hasDestoryRoom = false;
  // Keeps the row from streaming while the warning and the default length are checked.
  MoveFatherTo(-100);
  int before = log::WarningCount();
  Frames(2);
  EXPECT_EQ(log::WarningCount() - before, 1);
  EXPECT_NE(log::LastWarning().find("no LevelRoom"), std::string::npos) << log::LastWarning();
  EXPECT_EQ(rooms->roomMaxNum, 7);
  // Room 6 falls due at 216, so the walk goes far enough to meet the end room of the default
  // seven.
  for (float x = 0; x <= 300; x += 2) {
    MoveFatherTo(x);
    Frames(1);
  }
  GameObject* sixth = Room(rooms->roomList[6]);
  ASSERT_NE(sixth, nullptr);
  EXPECT_EQ(sixth->name(), "test/End");
}

TEST_F(RoomMgrTest, RoomsFarBehindAreDestroyedAndRoomsAheadNever) {
  RoomMgr* rooms = MakeStreamer(0, 20);
  // Removal stays at its default here, unlike in the tests that look rooms up by fixed index.
  for (float x = 0; x <= 200; x += 2) {
    MoveFatherTo(x);
    Frames(1);
  }
  Frames(1);
  // Rooms 0 to 5 were made; x + 100 < 200 takes those at 0, 40 and 80.
  ASSERT_FALSE(rooms->roomList.empty());
  for (const auto& handle : rooms->roomList) {
    GameObject* room = Room(handle);
    ASSERT_NE(room, nullptr);
    // Rooms are kept within two and a half widths, 100 units, behind the father at 200.
    EXPECT_GE(room->transform().position().x + 40 * 2.5f, 200.0f);
  }
  float first = Room(rooms->roomList.front())->transform().position().x;
  EXPECT_FLOAT_EQ(first, 120);
  // Removed rooms must leave both the list and the object tree, so the two counts agree.
  EXPECT_EQ(streamerObject->transform().childCount(), static_cast<int>(rooms->roomList.size()));
  // Walking back never removes what is ahead.
  std::size_t count = rooms->roomList.size();
  MoveFatherTo(-500);
  Frames(3);
  EXPECT_EQ(rooms->roomList.size(), count);
}

TEST_F(RoomMgrTest, StartsOnLevelStartEvenBeforeItsFirstStart) {
  GameObject* pre0 = engine.CreateGameObject("Preplaced0", &streamerObject->transform());
  GameObject* pre1 = engine.CreateGameObject("Preplaced1", &streamerObject->transform());
  pre1->transform().SetLocalPosition({40, 0, 0});
  level->room = LevelRoom{"NightScene", 1, 1, 1};
  auto* rooms = streamerObject->AddComponent<RoomMgr>();
  // Only the end prefab is set, because the swap is the single spawn this test causes.
  rooms->endRoomPrefab = "test/End";
  rooms->alreadyRoomNum = 2;
  rooms->InitDP(*container, level->GetHandle<IRoomLevelSource>());
  // The subscription made in InitDP must handle the event by itself, reading the children and the
  // level's length before the first start would have done so.
  level->onStartLevelEvent.Raise();  // same frame as creation: no Start yet
  EXPECT_EQ(rooms->roomMaxNum, 1);
  // A one-room level ends at room 0, so the first pre-placed room is swapped and the second one
  // stays.
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Preplaced1", "test/End"}));
  (void)pre0;
}

}  // namespace
}  // namespace hw
