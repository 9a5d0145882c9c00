#pragma once
// The channel's answer to a shown ad: {"adAwardSuccess":true} when the reward was earned.
#include <string>

namespace hw {

struct ADAwardSuccessMsgZelvo {
  bool adAwardSuccess = false;

  // A missing member, a wrong type or a text that is not JSON reads as not rewarded, so a
  // garbled answer still ends the placement.
  static ADAwardSuccessMsgZelvo Parse(const std::string& text);
};

}  // namespace hw
