#pragma once
// Stands in for the tutorial progress service until it is built: no tutorial is done and
// nothing is saved. Completing one only raises the finish notice, so its listeners run.
#include <optional>
#include <string>

#include "foundation/contracts/ITutorialMgr.h"

namespace hw {

class TutorialMgrStandIn : public ITutorialMgr {
 public:
  std::optional<RecurTutorialData> recurTutorial() const override { return recur_; }
  void SaveRecurIndex(const std::string& tutorialName, int idx, bool hasCache) override;
  void CancelRecurIndex() override;
  bool HasCompleteGuide(const std::string& tutorialName) const override;
  void CompleteGuide(const std::string& tutorialName) override;
  void StartTutorial(const std::string& tutorialName) override;

 private:
  std::optional<RecurTutorialData> recur_;
};

}  // namespace hw
