#pragma once

namespace hw {

// One logical button as sampled this frame.
struct ActionInfo {
  bool state = false;  // held in this frame
  bool up = false;     // released in this frame
  bool down = false;   // pressed in this frame
};

}  // namespace hw
