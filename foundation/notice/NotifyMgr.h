#pragma once
// The notice flag in the preference store: new until read, and new again after the
// save-version reset empties the store.
#include "foundation/contracts/INotifyMgr.h"

namespace hw {

class NotifyMgr : public INotifyMgr {
 public:
  static constexpr const char* NotifyHalloween = "NotifyHalloween";

  bool hasNewMail() override;
  void readMail() override;
};

}  // namespace hw
