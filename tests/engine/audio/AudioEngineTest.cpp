// The audio middleware stand-in: ids, the bank's actions, emitters, states and music.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioHash.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace hw {
namespace {

using Lines = std::vector<std::string>;

// STOP_SAY names the event whose sounds it stops, while STOP_ALL names none and so covers all of
// an emitter's sounds. BROKEN has an action the bank does not know, which the test of unknown
// events relies on.
constexpr const char* kBank = R"({
  "sounds": {
    "beep": {"tone": 880, "duration": 0.1},
    "chatter": {"waveform": "square", "notes": [500, 600], "duration": 0.05, "loop": true},
    "calm": {"notes": [262, 330], "duration": 0.3},
    "wild": {"notes": [440, 554], "duration": 0.3}
  },
  "events": {
    "PLAY_BEEP": {"action": "play", "sound": "beep", "bus": "EFFECT"},
    "PLAY_SAY": {"action": "play", "sound": "chatter", "bus": "EFFECT"},
    "STOP_SAY": {"action": "stop", "event": "PLAY_SAY"},
    "STOP_ALL": {"action": "stop"},
    "MUTE_BGM": {"action": "mute", "bus": "BGM"},
    "UNMUTE_BGM": {"action": "unmute", "bus": "BGM"},
    "PLAY_BGM": {"action": "playMusic"},
    "SET_STATE_WILD": {"action": "setState", "group": "MOOD", "state": "WILD"},
    "BROKEN": {"action": "explode"}
  },
  "music": {"group": "MOOD", "bus": "BGM", "states": {"CALM": "calm", "WILD": "wild"}}
})";

class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() {
    auto rec = std::make_unique<RecordingAudioBackend>();
    // The raw pointer is taken before the move hands the backend to the audio engine, which owns
    // it from then on. It is only for reading what was recorded.
    recorder = rec.get();
    audio = &AudioEngine::Install(engine, std::move(rec), AudioBank::FromText(kBank));
  }
  Engine engine{1};
  RecordingAudioBackend* recorder = nullptr;
  AudioEngine* audio = nullptr;
};

// The static_asserts make the build itself fail on a wrong hash, and need Of to work at compile
// time. Names are lower-cased first, so END_GAME and end_game share an id.
TEST(AudioHash, FnvOneOfTheLowerCasedName) {
  static_assert(AudioHash::Of("END_GAME") == 0xDD99DC31u);
  static_assert(AudioHash::Of("PLAY_BGM") == 0xBA5EA5ECu);
  EXPECT_EQ(AudioHash::Of("end_game"), AudioHash::Of("END_GAME"));
  // Worked out separately from the rule; spaces are bytes like any other.
  EXPECT_EQ(AudioHash::Of("Master Audio Bus"), 0xE2B7BC37u);
  // Differs from the id above although only the spaces became underscores, since case makes no
  // difference.
  EXPECT_EQ(AudioHash::Of("MASTER_AUDIO_BUS"), 0x8E9EFDA3u);
  EXPECT_EQ(AudioHash::Of("GAMEMODE"), 0x0F8FE776u);
  EXPECT_EQ(AudioHash::Of(""), 2166136261u);
}

TEST_F(AudioFixture, NameAndIdAddressTheSameEvent) {
  std::vector<std::uint32_t> posted;
  // Declared after posted, so the connection is destroyed first and the callback never outlives
  // the vector it writes to.
  ScopedConnection c = audio->onEventPosted.Subscribe([&](std::uint32_t id, GameObject*) { posted.push_back(id); });
  EXPECT_TRUE(audio->PostEvent("PLAY_BEEP"));
  EXPECT_TRUE(audio->PostEvent(AudioHash::Of("PLAY_BEEP")));
  EXPECT_TRUE(audio->PostEvent("play_beep"));
  EXPECT_EQ(recorder->lines(), (Lines{"play beep on EFFECT", "play beep on EFFECT", "play beep on EFFECT"}));
  // Listeners get the id even when the event was posted by name, and the same one for either case.
  EXPECT_EQ(posted, std::vector<std::uint32_t>(3, AudioHash::Of("PLAY_BEEP")));
}

TEST_F(AudioFixture, UnknownEventsWarnOnceAndDoNothing) {
  // The count is compared as a difference because reading the bank in the fixture has already had
  // BROKEN to deal with.
  int before = log::WarningCount();
  EXPECT_FALSE(audio->PostEvent("NOPE"));
  EXPECT_FALSE(audio->PostEvent("NOPE"));
  EXPECT_FALSE(audio->PostEvent("BROKEN"));  // its action was refused when the bank was read
  // Three failed posts give two warnings: one for both NOPE posts and one for BROKEN.
  EXPECT_EQ(log::WarningCount() - before, 2);
  EXPECT_TRUE(recorder->lines().empty());
}

TEST_F(AudioFixture, StopActsOnTheEmittersOwnSounds) {
  GameObject* a = engine.CreateGameObject("a");
  GameObject* b = engine.CreateGameObject("b");
  audio->PostEvent("PLAY_SAY", a);
  audio->PostEvent("PLAY_SAY", b);
  audio->PostEvent("PLAY_BEEP", a);
  // Drops the three play lines so that the next check sees only what STOP_SAY did.
  recorder->ClearLines();
  audio->PostEvent("STOP_SAY", a);
  EXPECT_EQ(recorder->lines(), (Lines{"stop chatter"}));
  // The beep is still playing on a, and b keeps its own chatter although the same event started
  // it.
  EXPECT_EQ(audio->PlayingCount(a), 1u);
  EXPECT_EQ(audio->PlayingCount(b), 1u);
  audio->PostEvent("STOP_ALL", a);
  EXPECT_EQ(audio->PlayingCount(a), 0u);
  audio->PostEvent("STOP_SAY");  // no emitter: only sounds posted without one
  EXPECT_EQ(audio->PlayingCount(b), 1u);
}

TEST_F(AudioFixture, SoundsDieWithTheirEmitter) {
  GameObject* a = engine.CreateGameObject("a");
  audio->PostEvent("PLAY_SAY", a);
  // The chatter loops and would not end by itself, so only the emitter's destruction can stop it
  // here.
  engine.Destroy(a);
  engine.Step();
  engine.Step();
  EXPECT_EQ(recorder->playingCount(), 0u);
  EXPECT_EQ(recorder->lines().back(), "stop chatter");
}

TEST_F(AudioFixture, MuteAndUnmuteABus) {
  audio->PostEvent("MUTE_BGM");
  // The engine and the backend are asked separately, so a mute that is noted but not passed on
  // would show.
  EXPECT_TRUE(audio->IsBusMuted("BGM"));
  EXPECT_TRUE(recorder->IsBusMuted("BGM"));
  audio->PostEvent("UNMUTE_BGM");
  EXPECT_FALSE(audio->IsBusMuted("BGM"));
  EXPECT_EQ(recorder->lines(), (Lines{"mute BGM", "unmute BGM"}));
}

TEST_F(AudioFixture, MusicFollowsTheStateGroup) {
  // The state is remembered while the music is off, and PLAY_BGM then starts with calm.
  audio->SetState("MOOD", "CALM");
  EXPECT_TRUE(recorder->lines().empty());  // music has not been started yet
  audio->PostEvent("PLAY_BGM");
  audio->PostEvent("PLAY_BGM");  // already playing
  audio->SetState("MOOD", "CALM");
  audio->PostEvent("SET_STATE_WILD");
  // No sound belongs to this state, so wild plays on, yet the group still takes the new value.
  audio->SetState("MOOD", "NONE_SUCH");
  EXPECT_EQ(audio->GetState("MOOD"), AudioHash::Of("NONE_SUCH"));
  audio->SetState(AudioHash::Of("MOOD"), AudioHash::Of("calm"));
  // Five lines from seven calls: setting CALM before the start, the second PLAY_BGM, the repeated
  // CALM and NONE_SUCH add none, while a change to a state with another sound stops the old one
  // before playing the new.
  EXPECT_EQ(recorder->lines(),
            (Lines{"play calm on BGM", "stop calm", "play wild on BGM", "stop wild", "play calm on BGM"}));
  EXPECT_EQ(audio->currentMusic(), "calm");
}

TEST(AudioBankAsset, EveryEventOfTheShippedBankIsUsable) {
  Resources assets;
  auto text = assets.LoadText(AudioEngine::kBankPath);
  ASSERT_TRUE(text);
  int before = log::WarningCount();
  AudioBank bank = AudioBank::FromText(*text);
  EXPECT_EQ(log::WarningCount(), before);
  // An exact count, so adding or removing an event in the shipped bank means changing this number
  // too.
  EXPECT_EQ(bank.EventCount(), 58u);
  for (const char* name : {"PLAY_CLICK_UI_COMMON", "PLAY_BGM", "STOP_SAY", "MUTE_EFFECT", "SET_STATE_STORE"})
    EXPECT_NE(bank.FindEvent(AudioHash::Of(name)), nullptr) << name;
  for (const char* state : {"DAYTIMEMUSIC", "FOREST", "HALLOWEEN", "INPLAY", "INSTART", "INSTORE"})
    EXPECT_TRUE(bank.music().soundByState.contains(AudioHash::Of(state))) << state;
}

// Sets an environment variable for the length of a scope and puts back the earlier value, or the
// absence of one, at the end. The name is kept as a pointer and must outlive the object, as a
// string literal does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv. had_ tells a variable that was set but empty from one that was not set.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(AudioBackends, NoDeviceFallsBackToSilenceWithAWarning) {
  // Has to be in place before the backend is created, as SDL reads the driver name when audio is
  // opened.
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  int before = log::WarningCount();
  auto backend = AudioEngine::CreateBackend(false);
  EXPECT_STREQ(backend->Name(), "silent");
  EXPECT_GT(log::WarningCount(), before);
  EXPECT_STREQ(AudioEngine::CreateBackend(true)->Name(), "silent");
}

TEST(AudioBackends, SdlMixerPlaysOnTheDummyDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto sdl = SdlMixerAudioBackend::Open();
  if (!sdl) GTEST_SKIP() << "SDL has no dummy audio driver here";
  SoundDesc tone;
  tone.name = "tone";
  // A looping sound keeps playing until Stop, so the IsPlaying checks do not depend on timing, and
  // muting the bus must not end it.
  tone.loop = true;
  sdl->Play(7, tone, "EFFECT");
  sdl->SetBusMuted("EFFECT", true);
  EXPECT_TRUE(sdl->IsPlaying(7));
  sdl->Stop(7);
  EXPECT_FALSE(sdl->IsPlaying(7));
}

TEST(SoundSynth, LengthAndLoudnessFollowTheDescription) {
  SoundDesc s;
  s.name = "x";
  s.waveform = Waveform::Square;
  s.volume = 0.5f;
  s.duration = 0.1f;
  s.notes = {440, 0, 660};
  auto pcm = SoundSynth::Render(s, 8000, 2);
  // The duration is per note: 0.1 s at 8000 Hz is 800 frames, times 3 notes and 2 channels makes
  // 4800 samples.
  ASSERT_EQ(pcm.size(), 3u * 800u * 2u);
  int peak = 0;
  for (auto v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // A volume of 0.5 puts the peak near 16383; the bounds accept 16184 to 16384.
  EXPECT_LE(peak, 32767 / 2 + 1);
  EXPECT_GT(peak, 32767 / 2 - 200);
  // The note of 0 is the second one, so its samples run from 1600 up to 3200.
  for (std::size_t i = 800 * 2; i < 1600 * 2; ++i) ASSERT_EQ(pcm[i], 0) << "the rest is silent";
}

}  // namespace
}  // namespace hw
