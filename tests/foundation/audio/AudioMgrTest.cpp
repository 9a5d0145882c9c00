// The player's switches, the ad's temporary mute, the music by level scene and the timeline
// hook, against the shipped sound bank and a recording backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/timeline/TimelinePlayer.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "foundation/audio/AudioEventTimelineHandle.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/audio/BgmPlayer.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/store/LocalStore.h"

namespace hw {
namespace {

using E = SoundIds::EVENTS;
using S = SoundIds::STATES::GAMEMODE::STATE;

// Emitters are compared by address; null marks an event posted without an object.
struct Posted {
  std::uint32_t id;
  const GameObject* emitter;
  bool operator==(const Posted&) const = default;
};

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty store in memory keeps the tests apart from each other and from saved settings. A
    // test that needs a stored switch writes it before the manager starts.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    auto rec = std::make_unique<RecordingAudioBackend>();
    // The raw pointer is taken before the move, since the audio engine owns the backend from then
    // on. It is good only while that engine lives.
    recorder = rec.get();
    Resources assets;
    audio =
        &AudioEngine::Install(engine, std::move(rec), AudioBank::FromText(*assets.LoadText(AudioEngine::kBankPath)));
    conn = audio->onEventPosted.Subscribe([this](std::uint32_t id, GameObject* g) { posted.push_back({id, g}); });
  }
  // The store is global, so it is detached here and does not carry over into the next test.
  void TearDown() override { LocalStore::SetStore(nullptr); }
  // The step runs the manager's first start, which stores the switches and starts the music. Tests
  // that need the state before that add the component themselves.
  AudioMgr* StartManager() {
    GameObject* g = engine.CreateGameObject("AudioMgr");
    auto* mgr = g->AddComponent<AudioMgr>();
    engine.Step();
    return mgr;
  }
  std::vector<std::uint32_t> Ids() const {
    std::vector<std::uint32_t> out;
    for (auto& p : posted) out.push_back(p.id);
    return out;
  }

  // Members are destroyed in reverse order: the connection goes first, then the list it fills, and
  // the engine last.
  Engine engine{1};
  RecordingAudioBackend* recorder = nullptr;
  AudioEngine* audio = nullptr;
  std::vector<Posted> posted;
  ScopedConnection conn;
};

TEST_F(SoundFixture, FreshStoreReadsOnAndTheFirstStartStoresBothSwitches) {
  AudioMgr* mgr = StartManager();
  EXPECT_TRUE(mgr->soundSwitch());
  EXPECT_TRUE(mgr->musicSwitch());
  // The fallback -1 tells a missing key from a stored 0.
  EXPECT_EQ(LocalStore::GetInt("SOUND_PLAYER", -1), 1);
  EXPECT_EQ(LocalStore::GetInt("MUSIC_PLAYER", -1), 1);
  EXPECT_EQ(posted, (std::vector<Posted>{{E::PLAY_BGM, &mgr->gameObject()}}));
}

TEST_F(SoundFixture, MusicOffMutesBeforeTheMusicStarts) {
  LocalStore::SetInt("MUSIC_PLAYER", 0);
  AudioMgr* mgr = StartManager();
  // The order matters: with the mute second, the music would be heard for a moment. The music
  // still starts, so that it only needs unmuting later.
  EXPECT_EQ(posted, (std::vector<Posted>{{E::MUTE_BGM, nullptr}, {E::PLAY_BGM, &mgr->gameObject()}}));
  EXPECT_TRUE(audio->IsBusMuted("BGM"));
  EXPECT_TRUE(audio->musicStarted());
}

TEST_F(SoundFixture, TemporaryMuteRestoresOnlyWhatTheSwitchesAllow) {
  LocalStore::SetInt("MUSIC_PLAYER", 0);
  AudioMgr* mgr = StartManager();
  posted.clear();
  mgr->MuteByTemp();
  // The switch reads as off during the temporary mute, whatever the store says.
  EXPECT_FALSE(mgr->soundSwitch());
  mgr->UnmuteByTemp();
  // Both buses are muted, but only the effects come back, because the stored music switch is 0.
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{E::MUTE_BGM, E::MUTE_EFFECT, E::UNMUTE_EFFECT}));
  EXPECT_TRUE(audio->IsBusMuted("BGM"));
  EXPECT_FALSE(audio->IsBusMuted("EFFECT"));
}

TEST_F(SoundFixture, SettingASwitchToItsValueDoesNothing) {
  GameObject* g = engine.CreateGameObject("AudioMgr");
  auto* mgr = g->AddComponent<AudioMgr>();  // not started: the keys are still absent
  mgr->SetSoundSwitch(true);
  mgr->SetMusicSwitch(true);
  EXPECT_FALSE(LocalStore::HasKey("SOUND_PLAYER"));
  EXPECT_FALSE(LocalStore::HasKey("MUSIC_PLAYER"));
  // A missing key already reads as on, so switching on is no change: nothing is stored and no
  // event is posted.
  EXPECT_TRUE(posted.empty());
  mgr->SetSoundSwitch(false);
  EXPECT_EQ(LocalStore::GetInt("SOUND_PLAYER", -1), 0);
  mgr->SetMusicSwitch(false);
  mgr->SetMusicSwitch(true);
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{E::MUTE_EFFECT, E::MUTE_BGM, E::UNMUTE_BGM}));
}

TEST_F(SoundFixture, DuringTheTemporaryMuteSwitchingOnStoresAndOffDoesNot) {
  LocalStore::SetInt("SOUND_PLAYER", 1);
  LocalStore::SetInt("MUSIC_PLAYER", 1);
  GameObject* g = engine.CreateGameObject("AudioMgr");
  auto* mgr = g->AddComponent<AudioMgr>();
  mgr->MuteByTemp();
  posted.clear();
  mgr->SetMusicSwitch(false);
  // During the mute the music already reads as off, so switching it off counts as no change and
  // the stored 1 stays.
  EXPECT_EQ(LocalStore::GetInt("MUSIC_PLAYER", -1), 1);
  mgr->SetSoundSwitch(true);
  EXPECT_EQ(LocalStore::GetInt("SOUND_PLAYER", -1), 1);
  // Switching on differs from the muted reading, so it goes through: the 1 is stored and the
  // effects are unmuted at once, before the temporary mute ends.
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{E::UNMUTE_EFFECT}));
}

// Stands in for the level controller: raises its start at its own first start, as a level
// started while the run is already playing does.
class FakeLevel : public Component, public IBgmLevel {
 public:
  int sceneType = 0;
  Event<> onStartLevelEvent;
  Event<>& StartLevelEvent() override { return onStartLevelEvent; }
  int SceneTypeValue() const override { return sceneType; }

 protected:
  void Start() override { onStartLevelEvent.Raise(); }
};

// Each parameter pairs a scene number with the music state expected for it.
class BgmByScene : public SoundFixture, public ::testing::WithParamInterface<std::pair<int, std::uint32_t>> {};

TEST_P(BgmByScene, LevelStartSetsTheScenesState) {
  auto [scene, state] = GetParam();
  GameObject* levelObj = engine.CreateGameObject("Level");
  auto* level = levelObj->AddComponent<FakeLevel>();  // added first, started second
  level->sceneType = scene;
  auto* bgm = engine.CreateGameObject("Bgm")->AddComponent<BgmPlayer>();
  // Set before the step, because the level raises its event during that step and the player must
  // know the level by then.
  bgm->levelCtl = level->GetHandle<IBgmLevel>();
  engine.Step();
  EXPECT_EQ(audio->GetState(SoundIds::STATES::GAMEMODE::GROUP), state);
}

// Scenes 1 and 4 share the daytime music, and a number without an entry, such as 999, falls back
// to the start state.
INSTANTIATE_TEST_SUITE_P(Scenes, BgmByScene,
                         ::testing::Values(std::pair{0, S::INPLAY}, std::pair{1, S::DAYTIMEMUSIC},
                                           std::pair{2, S::INSTORE}, std::pair{3, S::FOREST},
                                           std::pair{4, S::DAYTIMEMUSIC}, std::pair{5, S::HALLOWEEN},
                                           std::pair{999, S::INSTART}));

TEST_F(SoundFixture, EachNewLevelStartsWithTheStartScreenMusic) {
  StartManager();
  auto* level = engine.CreateGameObject("Level")->AddComponent<FakeLevel>();
  level->sceneType = 3;
  auto* bgm = engine.CreateGameObject("Bgm")->AddComponent<BgmPlayer>();
  bgm->levelCtl = level->GetHandle<IBgmLevel>();
  engine.Step();
  // The manager has to run here, as a state alone plays nothing until PLAY_BGM has started the
  // music.
  EXPECT_EQ(audio->currentMusic(), "music_forest");
  auto* next = engine.CreateGameObject("Level2")->AddComponent<FakeLevel>();
  next->sceneType = 4;
  auto* bgm2 = engine.CreateGameObject("Bgm2")->AddComponent<BgmPlayer>();
  bgm2->levelCtl = next->GetHandle<IBgmLevel>();
  engine.Step();
  EXPECT_EQ(audio->currentMusic(), "music_daytimemusic");
  auto lines = recorder->lines();
  // currentMusic shows only the last track, so the backend's log is searched for what came
  // between. The second entry can only stem from the second level, which passes through the start
  // music on the way from forest to daytime.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "play music_instart on BGM"), 2);
}

TEST_F(SoundFixture, TimelineSignalPostsTheNamedEvent) {
  GameObject* g = engine.CreateGameObject("Cutscene");
  g->AddComponent<AudioEventTimelineHandle>();
  auto* player = g->AddComponent<TimelinePlayer>();
  player->SetAsset(*TimelineAsset::FromJson(nlohmann::json::parse(
      R"({"tracks": [{"type": "signal", "markers": [{"time": 0.5, "name": "PostEvent", "argument": "PLAY_DROP"}]}]})")));
  engine.Step();
  player->Play();
  // One step of a whole second jumps over the marker at 0.5 s, which must still fire, and just
  // once.
  engine.Step(1);
  // The argument is the event's name as text, turned into its id; the timeline's object is not
  // passed as emitter.
  EXPECT_EQ(posted, (std::vector<Posted>{{E::PLAY_DROP, nullptr}}));
  EXPECT_EQ(recorder->lines(), (std::vector<std::string>{"play drop on EFFECT"}));
}

}  // namespace
}  // namespace hw
