#pragma once
// The analytics uploader of builds without the channel: accepts every report and sends
// nothing.
#include "foundation/contracts/IUserBehaviorUpload.h"

namespace hw {

class UserBehaviorUpload : public IUserBehaviorUpload {
 public:
  void SetUserDay(int) override {}
};

}  // namespace hw
