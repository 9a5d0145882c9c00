#pragma once
// Shared key names and two shared texts.

namespace hw {

class ConstValue {
 public:
  static constexpr const char* SOUND_PLAYER = "SOUND_PLAYER";
  static constexpr const char* MUSIC_PLAYER = "MUSIC_PLAYER";
  static constexpr const char* WALK_HIGHEST_RECORD = "WALK_HIGHEST_RECORD";
  static constexpr const char* SUM_COIN = "SUM_COIN";
  static constexpr const char* SUM_CANDY = "SUM_CANDY";
  static constexpr const char* LIBAO_LEVEL = "LIBAO_LEVEL";
  static constexpr const char* SB_LEVEL = "SB_LEVEL";
  static constexpr const char* CART_LEVEL = "CART_LEVEL";
  static constexpr const char* MIMI_LEVEL = "MIMI_LEVEL";
  static constexpr const char* LIBAO_EXP = "LIBAO_EXP";
  static constexpr const char* SB_EXP = "SB_EXP";
  static constexpr const char* MIMI_EXP = "MIMI_EXP";
  static constexpr const char* DAY_COUNT = "DAY_COUNT";
  static constexpr const char* CHOSEN_DAY = "CHOSEN_DAY";
  // Localisation key of the shopkeeper's question about the TV.
  static constexpr const char* APO_TV_ASK = "ui/grandmashop/tvtip";
  // Caption the reward popup shows for an unlock reward instead of a count.
  static constexpr const char* SHOP_UNLOCK = "商店解锁";
};

}  // namespace hw
