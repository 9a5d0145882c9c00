/*
 * Pins the numeric sound ids that the game passes to the audio engine. The first test compares
 * chosen events, states and busses with fixed numbers, and the second makes sure that no two
 * events share an id. Together they catch a changed name or hash rule, which would still compile
 * but post an id the sound bank does not know.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/audio/SoundIds.h"

namespace hw {
namespace {

// The sample spans the event, state group, state and bus ids, so a slip in one kind shows up. An
// id follows from the text that is hashed, not from the C++ name: the bus MASTER_AUDIO_BUS comes
// from a text with spaces, and hashing the underscores instead would give another number. The same
// holds for odd spellings such as VOCIE, which belong to the id and cannot be tidied without
// changing it.
TEST(SoundIds, CheckValues) {
  struct Case {
    std::uint32_t id, expected;
  } cases[] = {
      {SoundIds::EVENTS::END_GAME, 0xDD99DC31u},
      {SoundIds::EVENTS::PLAY_BGM, 0xBA5EA5ECu},
      // Worked out by hand from the hash rule.
      {SoundIds::EVENTS::PLAY_CLICK_UI_COMMON, 0xA3617E09u},
      {SoundIds::EVENTS::STOP_SAY, 0x0A265919u},
      {SoundIds::EVENTS::PLAY_CAR_VOCIE, 0xB68ABB6Bu},
      {SoundIds::STATES::GAMEMODE::GROUP, 0x0F8FE776u},
      {SoundIds::STATES::GAMEMODE::STATE::INSTART, 0x778CEA98u},
      {SoundIds::STATES::GAMEMODE::STATE::DAYTIMEMUSIC, 0x2419925Bu},
      {SoundIds::BUSSES::MASTER_AUDIO_BUS, 0xE2B7BC37u},  // from "MASTER AUDIO BUS"
      {SoundIds::BUSSES::MOTION_FACTORY_BUS, 0x3AC4F827u},
  };
  // A failure prints both numbers but not the name, so look up the expected value in the table
  // above.
  for (auto& c : cases) EXPECT_EQ(c.id, c.expected);
}

// A set keeps equal values once, so its size shows a clash: if two of these events had the same
// id, the size would be 57.
TEST(SoundIds, FiftyEightDistinctEvents) {
  using E = SoundIds::EVENTS;
  // The list is written out by hand. A removed or renamed constant stops the build here, but a
  // newly added one goes unnoticed until it is entered as well.
  const std::set<std::uint32_t> ids{E::END_GAME,
                                    E::MUTE_BGM,
                                    E::MUTE_EFFECT,
                                    E::PLAY_BALANCE_CAR_VOICE,
                                    E::PLAY_BEAT_BACK,
                                    E::PLAY_BGM,
                                    E::PLAY_BIG_CAR_DEAD_FLY,
                                    E::PLAY_BIGCAR_DEAD,
                                    E::PLAY_BOY_SCREAM,
                                    E::PLAY_CAR_VOCIE,
                                    E::PLAY_CHANGE_DAY_LEVEL,
                                    E::PLAY_CHILD_BOOM,
                                    E::PLAY_CLICK_UI_COMMON,
                                    E::PLAY_DAD_TRAFFIC_ACCIDENT,
                                    E::PLAY_DOG_KICK,
                                    E::PLAY_DOG_VOICE,
                                    E::PLAY_DRESS_EQUIP,
                                    E::PLAY_DROP,
                                    E::PLAY_DROP_FAKE,
                                    E::PLAY_EAT_COIN_SOUND,
                                    E::PLAY_EAT_ITEM,
                                    E::PLAY_FAKE_DROP,
                                    E::PLAY_GHOST_DEAD,
                                    E::PLAY_GLASS_BOTTLE_DROP_NO_BREAK,
                                    E::PLAY_HIGHER_BLOW,
                                    E::PLAY_INVALID,
                                    E::PLAY_JING_ATTACK,
                                    E::PLAY_KICK_BALANCE_CAR,
                                    E::PLAY_KICK_BIG_CAR,
                                    E::PLAY_KICK_BIG_CAR2,
                                    E::PLAY_KICK_BLOCK_SOUND,
                                    E::PLAY_KICK_CAR_SOUND,
                                    E::PLAY_KICK_OBSTACLE,
                                    E::PLAY_KICK_PLUMBER_SOUND,
                                    E::PLAY_KICK_TRACTOR,
                                    E::PLAY_KICK_TRACTOR_TAIL,
                                    E::PLAY_MONKEY_HURT,
                                    E::PLAY_MONKEY_WARNING,
                                    E::PLAY_MUMMY_DANGER,
                                    E::PLAY_MUMMY_JUMP,
                                    E::PLAY_MUMMY_KICK,
                                    E::PLAY_PIGKING_HIT,
                                    E::PLAY_PURCHASE_ITEM,
                                    E::PLAY_PURCHASE_UPGRADE,
                                    E::PLAY_PUSH,
                                    E::PLAY_SAY,
                                    E::PLAY_SPIT,
                                    E::PLAY_TRACTOR_VOICE,
                                    E::PLAY_WIN_VOICE,
                                    E::PLAY_ZOMBIE_DANGER,
                                    E::PLAY_ZOMBIE_KICK,
                                    E::SET_STATE_FOREST,
                                    E::SET_STATE_INPLAY,
                                    E::SET_STATE_INSTART,
                                    E::SET_STATE_STORE,
                                    E::STOP_SAY,
                                    E::UNMUTE_BGM,
                                    E::UNMUTE_EFFECT};
  // Raise this number together with the list: one more event with an id of its own makes it 59.
  EXPECT_EQ(ids.size(), 58u);
}

}  // namespace
}  // namespace hw
