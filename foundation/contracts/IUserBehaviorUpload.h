#pragma once
// The analytics uploader as the run calls it. Callers never depend on a result. The
// uploader's other reports join this contract when the uploader itself is built.
namespace hw {

class IUserBehaviorUpload {
 public:
  virtual ~IUserBehaviorUpload() = default;
  // The new highest day, when the next day is unlocked.
  virtual void SetUserDay(int level) = 0;
};

}  // namespace hw
