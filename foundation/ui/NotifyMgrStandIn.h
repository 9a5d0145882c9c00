#pragma once
// Stands in for the notices until they are built: one notice, unread until read, in memory.
#include "foundation/contracts/INotifyMgr.h"

namespace hw {

class NotifyMgrStandIn : public INotifyMgr {
 public:
  bool hasNewMail() override { return !read_; }
  void readMail() override { read_ = true; }

 private:
  bool read_ = false;
};

}  // namespace hw
