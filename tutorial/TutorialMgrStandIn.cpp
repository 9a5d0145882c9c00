/*
 * Keeps one resume point in memory and turns start and completion calls straight into events.
 */
#include "tutorial/TutorialMgrStandIn.h"

namespace hw {

// The cache flag is ignored: either kind of point replaces the one held.
void TutorialMgrStandIn::SaveRecurIndex(const std::string& tutorialName, int idx, bool) {
  recur_ = RecurTutorialData{tutorialName, idx};
}

void TutorialMgrStandIn::CancelRecurIndex() { recur_.reset(); }

bool TutorialMgrStandIn::HasCompleteGuide(const std::string&) const { return false; }

void TutorialMgrStandIn::CompleteGuide(const std::string& tutorialName) { onFinishTutorialEvent.Raise(tutorialName); }

void TutorialMgrStandIn::StartTutorial(const std::string& tutorialName) { onStartTutorialEvent.Raise(tutorialName); }

}  // namespace hw
