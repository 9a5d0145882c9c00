#pragma once
// Whether the player has read the game's one notice.
namespace hw {

class INotifyMgr {
 public:
  virtual ~INotifyMgr() = default;
  virtual bool hasNewMail() = 0;
  virtual void readMail() = 0;
};

}  // namespace hw
