#pragma once
// The analytics uploader as the run calls it. Callers never depend on a result. The
// uploader's other reports join this contract when the uploader itself is built.
#include <string>

namespace hw {

class IUserBehaviorUpload {
 public:
  virtual ~IUserBehaviorUpload() = default;
  // The new highest day, when the next day is unlocked.
  virtual void SetUserDay(int level) = 0;
  // The tutorial's reports: started, a level ended during scene `step`, completed.
  virtual void StartTuition(const std::string& tutorialName) { (void)tutorialName; }
  virtual void FailTuotion(const std::string& tutorialName, int step) { (void)tutorialName, (void)step; }
  virtual void FinishTuition(const std::string& tutorialName) { (void)tutorialName; }
};

}  // namespace hw
