#pragma once
// The tutorial progress service: completed tutorials, the resume point, and the notices
// that a tutorial has started and finished (each with the tutorial class).
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/contracts/RecurTutorialData.h"

namespace hw {

class ITutorialMgr {
 public:
  virtual ~ITutorialMgr() = default;

  Event<const std::string&> onStartTutorialEvent;
  Event<const std::string&> onFinishTutorialEvent;

  virtual std::optional<RecurTutorialData> recurTutorial() const = 0;
  virtual void SaveRecurIndex(const std::string& tutorialName, int idx, bool hasCache) = 0;
  virtual void CancelRecurIndex() = 0;
  virtual bool HasCompleteGuide(const std::string& tutorialName) const = 0;
  virtual void CompleteGuide(const std::string& tutorialName) = 0;
  virtual void StartTutorial(const std::string& tutorialName) = 0;
};

}  // namespace hw
