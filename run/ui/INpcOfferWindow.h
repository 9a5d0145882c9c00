#pragma once
// The hidden-NPC offer window as the screen controller hands it an offer.
#include <string>

namespace hw {

class INpcOfferWindow {
 public:
  virtual ~INpcOfferWindow() = default;
  virtual void setInfo(const std::string& buffId, const std::string& intro) = 0;
};

}  // namespace hw
