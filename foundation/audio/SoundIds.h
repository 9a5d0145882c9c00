/*
 * Computes the numeric ids that the audio engine is given for events and states, at compile time
 * from their names. AudioMgr posts ids from EVENTS, and BgmPlayer pairs the GAMEMODE group with
 * one of its states. The nested structs only sort the names by kind, and the assertions at the end
 * pin two known results of the hash.
 */
#pragma once
// The sound project's vocabulary: every id is the FNV-1 hash of the object's name (see
// AudioHash). The game posts EVENTS and sets STATES::GAMEMODE; the rest is listed so the
// code and the sound project keep one table of names.
#include <cstdint>

#include "engine/audio/AudioHash.h"

namespace hw {

// Used as a scope for constants, with no data of its own. The hash sees only the string, not the
// struct around it, so the same name under two kinds would give the same number; the engine call
// it is passed to decides what it means.
class SoundIds {
 public:
  // The string is what gives an id its value; the constant's name matters only to C++ code.
  // Renaming a constant is harmless to the sound project, but changing its string yields another
  // id. Timelines can also post events by name through AudioEventTimelineHandle, without a
  // constant from here.
  struct EVENTS {
    static constexpr std::uint32_t END_GAME = AudioHash::Of("END_GAME");
    // Posted by AudioMgr for the music switch and the temporary mute, and undone by UNMUTE_BGM.
    // MUTE_EFFECT and UNMUTE_EFFECT form the same kind of pair for the sound switch.
    static constexpr std::uint32_t MUTE_BGM = AudioHash::Of("MUTE_BGM");
    static constexpr std::uint32_t MUTE_EFFECT = AudioHash::Of("MUTE_EFFECT");
    static constexpr std::uint32_t PLAY_BALANCE_CAR_VOICE = AudioHash::Of("PLAY_BALANCE_CAR_VOICE");
    static constexpr std::uint32_t PLAY_BEAT_BACK = AudioHash::Of("PLAY_BEAT_BACK");
    // Posted from AudioMgr::Start with the manager's own object as emitter. Later music changes go
    // through the GAMEMODE states, not through a second post of this event.
    static constexpr std::uint32_t PLAY_BGM = AudioHash::Of("PLAY_BGM");
    static constexpr std::uint32_t PLAY_BIG_CAR_DEAD_FLY = AudioHash::Of("PLAY_BIG_CAR_DEAD_FLY");
    // Underscores are hashed too: BIGCAR here and BIG_CAR in the entry above are different
    // strings, so keep each as it stands.
    static constexpr std::uint32_t PLAY_BIGCAR_DEAD = AudioHash::Of("PLAY_BIGCAR_DEAD");
    static constexpr std::uint32_t PLAY_BOY_SCREAM = AudioHash::Of("PLAY_BOY_SCREAM");
    // Hashed letter for letter as written; changing the spelling inside the string would produce a
    // different id.
    static constexpr std::uint32_t PLAY_CAR_VOCIE = AudioHash::Of("PLAY_CAR_VOCIE");
    static constexpr std::uint32_t PLAY_CHANGE_DAY_LEVEL = AudioHash::Of("PLAY_CHANGE_DAY_LEVEL");
    static constexpr std::uint32_t PLAY_CHILD_BOOM = AudioHash::Of("PLAY_CHILD_BOOM");
    static constexpr std::uint32_t PLAY_CLICK_UI_COMMON = AudioHash::Of("PLAY_CLICK_UI_COMMON");
    static constexpr std::uint32_t PLAY_DAD_TRAFFIC_ACCIDENT = AudioHash::Of("PLAY_DAD_TRAFFIC_ACCIDENT");
    static constexpr std::uint32_t PLAY_DOG_KICK = AudioHash::Of("PLAY_DOG_KICK");
    static constexpr std::uint32_t PLAY_DOG_VOICE = AudioHash::Of("PLAY_DOG_VOICE");
    static constexpr std::uint32_t PLAY_DRESS_EQUIP = AudioHash::Of("PLAY_DRESS_EQUIP");
    static constexpr std::uint32_t PLAY_DROP = AudioHash::Of("PLAY_DROP");
    // Not the same event as PLAY_FAKE_DROP: the hash depends on the order of the characters, so
    // the two names give separate ids.
    static constexpr std::uint32_t PLAY_DROP_FAKE = AudioHash::Of("PLAY_DROP_FAKE");
    static constexpr std::uint32_t PLAY_EAT_COIN_SOUND = AudioHash::Of("PLAY_EAT_COIN_SOUND");
    static constexpr std::uint32_t PLAY_EAT_ITEM = AudioHash::Of("PLAY_EAT_ITEM");
    static constexpr std::uint32_t PLAY_FAKE_DROP = AudioHash::Of("PLAY_FAKE_DROP");
    static constexpr std::uint32_t PLAY_GHOST_DEAD = AudioHash::Of("PLAY_GHOST_DEAD");
    static constexpr std::uint32_t PLAY_GLASS_BOTTLE_DROP_NO_BREAK = AudioHash::Of("PLAY_GLASS_BOTTLE_DROP_NO_BREAK");
    static constexpr std::uint32_t PLAY_HIGHER_BLOW = AudioHash::Of("PLAY_HIGHER_BLOW");
    // Hashed from its name like its neighbours, not a reserved number to test for.
    static constexpr std::uint32_t PLAY_INVALID = AudioHash::Of("PLAY_INVALID");
    static constexpr std::uint32_t PLAY_JING_ATTACK = AudioHash::Of("PLAY_JING_ATTACK");
    static constexpr std::uint32_t PLAY_KICK_BALANCE_CAR = AudioHash::Of("PLAY_KICK_BALANCE_CAR");
    static constexpr std::uint32_t PLAY_KICK_BIG_CAR = AudioHash::Of("PLAY_KICK_BIG_CAR");
    // The digit is part of the name, so this is an event of its own beside PLAY_KICK_BIG_CAR.
    static constexpr std::uint32_t PLAY_KICK_BIG_CAR2 = AudioHash::Of("PLAY_KICK_BIG_CAR2");
    static constexpr std::uint32_t PLAY_KICK_BLOCK_SOUND = AudioHash::Of("PLAY_KICK_BLOCK_SOUND");
    static constexpr std::uint32_t PLAY_KICK_CAR_SOUND = AudioHash::Of("PLAY_KICK_CAR_SOUND");
    static constexpr std::uint32_t PLAY_KICK_OBSTACLE = AudioHash::Of("PLAY_KICK_OBSTACLE");
    static constexpr std::uint32_t PLAY_KICK_PLUMBER_SOUND = AudioHash::Of("PLAY_KICK_PLUMBER_SOUND");
    static constexpr std::uint32_t PLAY_KICK_TRACTOR = AudioHash::Of("PLAY_KICK_TRACTOR");
    static constexpr std::uint32_t PLAY_KICK_TRACTOR_TAIL = AudioHash::Of("PLAY_KICK_TRACTOR_TAIL");
    static constexpr std::uint32_t PLAY_MONKEY_HURT = AudioHash::Of("PLAY_MONKEY_HURT");
    static constexpr std::uint32_t PLAY_MONKEY_WARNING = AudioHash::Of("PLAY_MONKEY_WARNING");
    static constexpr std::uint32_t PLAY_MUMMY_DANGER = AudioHash::Of("PLAY_MUMMY_DANGER");
    static constexpr std::uint32_t PLAY_MUMMY_JUMP = AudioHash::Of("PLAY_MUMMY_JUMP");
    static constexpr std::uint32_t PLAY_MUMMY_KICK = AudioHash::Of("PLAY_MUMMY_KICK");
    static constexpr std::uint32_t PLAY_PIGKING_HIT = AudioHash::Of("PLAY_PIGKING_HIT");
    static constexpr std::uint32_t PLAY_PURCHASE_ITEM = AudioHash::Of("PLAY_PURCHASE_ITEM");
    static constexpr std::uint32_t PLAY_PURCHASE_UPGRADE = AudioHash::Of("PLAY_PURCHASE_UPGRADE");
    static constexpr std::uint32_t PLAY_PUSH = AudioHash::Of("PLAY_PUSH");
    static constexpr std::uint32_t PLAY_SAY = AudioHash::Of("PLAY_SAY");
    static constexpr std::uint32_t PLAY_SPIT = AudioHash::Of("PLAY_SPIT");
    static constexpr std::uint32_t PLAY_TRACTOR_VOICE = AudioHash::Of("PLAY_TRACTOR_VOICE");
    static constexpr std::uint32_t PLAY_WIN_VOICE = AudioHash::Of("PLAY_WIN_VOICE");
    static constexpr std::uint32_t PLAY_ZOMBIE_DANGER = AudioHash::Of("PLAY_ZOMBIE_DANGER");
    static constexpr std::uint32_t PLAY_ZOMBIE_KICK = AudioHash::Of("PLAY_ZOMBIE_KICK");
    // The SET_STATE entries are events, to be posted. They are not the ids under STATES, which go
    // to SetState together with a group: SET_STATE_FOREST and FOREST are different strings and
    // hash differently.
    static constexpr std::uint32_t SET_STATE_FOREST = AudioHash::Of("SET_STATE_FOREST");
    static constexpr std::uint32_t SET_STATE_INPLAY = AudioHash::Of("SET_STATE_INPLAY");
    static constexpr std::uint32_t SET_STATE_INSTART = AudioHash::Of("SET_STATE_INSTART");
    static constexpr std::uint32_t SET_STATE_STORE = AudioHash::Of("SET_STATE_STORE");
    static constexpr std::uint32_t STOP_SAY = AudioHash::Of("STOP_SAY");
    static constexpr std::uint32_t UNMUTE_BGM = AudioHash::Of("UNMUTE_BGM");
    static constexpr std::uint32_t UNMUTE_EFFECT = AudioHash::Of("UNMUTE_EFFECT");
  };

  struct STATES {
    struct GAMEMODE {
      // First argument of SetState, with a member of STATE as the second. Its value comes from
      // "GAMEMODE", the group's name, not from the word GROUP.
      static constexpr std::uint32_t GROUP = AudioHash::Of("GAMEMODE");
      struct STATE {
        // Serves two scene types in BgmPlayer::StateForScene, 1 and 4; the other scene states
        // serve one each.
        static constexpr std::uint32_t DAYTIMEMUSIC = AudioHash::Of("DAYTIMEMUSIC");
        static constexpr std::uint32_t FOREST = AudioHash::Of("FOREST");
        static constexpr std::uint32_t HALLOWEEN = AudioHash::Of("HALLOWEEN");
        static constexpr std::uint32_t INPLAY = AudioHash::Of("INPLAY");
        // Set by BgmPlayer::Start before a level begins, so StateForScene does not return it.
        static constexpr std::uint32_t INSTART = AudioHash::Of("INSTART");
        static constexpr std::uint32_t INSTORE = AudioHash::Of("INSTORE");
      };
    };
  };

  // Ids of parameters, which are neither posted as events nor set as states.
  struct GAME_PARAMETERS {
    static constexpr std::uint32_t PLAYBACK_RATE = AudioHash::Of("PLAYBACK_RATE");
    static constexpr std::uint32_t RPM = AudioHash::Of("RPM");
    static constexpr std::uint32_t SS_AIR_FEAR = AudioHash::Of("SS_AIR_FEAR");
    static constexpr std::uint32_t SS_AIR_FREEFALL = AudioHash::Of("SS_AIR_FREEFALL");
    static constexpr std::uint32_t SS_AIR_FURY = AudioHash::Of("SS_AIR_FURY");
    static constexpr std::uint32_t SS_AIR_MONTH = AudioHash::Of("SS_AIR_MONTH");
    static constexpr std::uint32_t SS_AIR_PRESENCE = AudioHash::Of("SS_AIR_PRESENCE");
    static constexpr std::uint32_t SS_AIR_RPM = AudioHash::Of("SS_AIR_RPM");
    static constexpr std::uint32_t SS_AIR_SIZE = AudioHash::Of("SS_AIR_SIZE");
    static constexpr std::uint32_t SS_AIR_STORM = AudioHash::Of("SS_AIR_STORM");
    static constexpr std::uint32_t SS_AIR_TIMEOFDAY = AudioHash::Of("SS_AIR_TIMEOFDAY");
    static constexpr std::uint32_t SS_AIR_TURBULENCE = AudioHash::Of("SS_AIR_TURBULENCE");
  };

  // Bank names go through the same hash, so a bank can be referred to by number as well.
  struct BANKS {
    static constexpr std::uint32_t INIT = AudioHash::Of("INIT");
    static constexpr std::uint32_t MAIN = AudioHash::Of("MAIN");
  };

  // Two busses are named with spaces in the sound project.
  struct BUSSES {
    static constexpr std::uint32_t BGM = AudioHash::Of("BGM");
    static constexpr std::uint32_t EFFECT = AudioHash::Of("EFFECT");
    // A C++ identifier cannot hold spaces, so the constant has underscores while the string keeps
    // the spaces. Writing underscores in the string would hash a different name.
    static constexpr std::uint32_t MASTER_AUDIO_BUS = AudioHash::Of("MASTER AUDIO BUS");
    static constexpr std::uint32_t MOTION_FACTORY_BUS = AudioHash::Of("MOTION FACTORY BUS");
  };

  // As with the other kinds, the constant and its string match here, so a new entry needs its name
  // written twice, the same both times.
  struct AUDIO_DEVICES {
    static constexpr std::uint32_t DEFAULT_MOTION_DEVICE = AudioHash::Of("DEFAULT_MOTION_DEVICE");
    static constexpr std::uint32_t NO_OUTPUT = AudioHash::Of("NO_OUTPUT");
    static constexpr std::uint32_t SYSTEM = AudioHash::Of("SYSTEM");
  };
};

// Stops the build if AudioHash::Of changes its result for this name. Since every id above comes
// from that function, a change to the hash would otherwise show up only as events and states that
// the sound project does not recognise.
static_assert(SoundIds::EVENTS::END_GAME == 0xDD99DC31u);
// A second name of a different length and content, so a changed hash is unlikely to pass both
// checks.
static_assert(SoundIds::EVENTS::PLAY_BGM == 0xBA5EA5ECu);

}  // namespace hw
