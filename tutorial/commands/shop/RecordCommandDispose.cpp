/*
 * Turns three record commands into calls on the tutorial manager: save a resume point, cancel it,
 * or complete a named tutorial. These handlers report complete at all times, so a refused command
 * does not hold the list.
 */
#include "tutorial/commands/shop/RecordCommandDispose.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/ITutorialMgr.h"

namespace hw {

void SaveRecurDataCommandDispose::Excute(const ICommand& command) {
  const auto* save = dynamic_cast<const SaveRecurDataCommand*>(&command);
  // A missing manager or a record of another type is ignored without a warning.
  if (!mgr_ || !save) return;
  // A resume point without a tutorial would name no kind at the next start.
  if (!save->tutorialName || save->tutorialName->empty()) {
    log::Warn("[CommandDispose] [SaveRecurData]: no tutorialName; nothing saved");
    return;
  }
  mgr_->SaveRecurIndex(*save->tutorialName, save->setp, false);
}

void CancelRecurDataCommandDispose::Excute(const ICommand&) {
  if (mgr_) mgr_->CancelRecurIndex();
}

void FinishTheTutorialAheadOfTimeCommandDispose::Excute(const ICommand& command) {
  const auto* finish = dynamic_cast<const FinishTheTutorialAheadOfTimeCommand*>(&command);
  if (!mgr_ || !finish) return;
  // Without a name there is no tutorial to mark, so the manager is not called.
  if (!finish->tutorial || finish->tutorial->empty()) {
    log::Warn("[CommandDispose] [FinishTheTutorialAheadOfTime]: no tutorial; nothing completed");
    return;
  }
  mgr_->CompleteGuide(*finish->tutorial);
}

}  // namespace hw
