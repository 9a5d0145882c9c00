#pragma once
// A father event (drop, fake drop, spit) due at a game-clock time.
#include "foundation/types/GameTypes.h"

namespace hw {

struct OccurDadEvent {
  double beginTime = 0;
  DadEvent dadEvent = DadEvent::None;

  OccurDadEvent() = default;
  OccurDadEvent(double beginTime, DadEvent dadEvent) : beginTime(beginTime), dadEvent(dadEvent) {}
  bool operator==(const OccurDadEvent&) const = default;
};

}  // namespace hw
