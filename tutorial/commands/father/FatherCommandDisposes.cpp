/*
 * Applies tutorial commands to the father by looking up his components anew at each call, so no
 * pointer to him is kept between commands. The handlers mark themselves complete before doing
 * their work, so a missing component costs a warning and not a stalled tutorial. The exception is
 * the wait for an event, which stays open until the father reports that very event, and completes
 * at once if its data or the father is missing.
 */
#include "tutorial/commands/father/FatherCommandDisposes.h"

#include <cctype>

#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "actors/father/FatherStatus.h"
#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "run/event/OccurDadEvent.h"

namespace hw {

namespace {
// Compares whole texts, so a prefix does not match. Case folding works byte by byte and suits
// plain ASCII names.
bool SameText(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (ignoreCase) {
      // The cast is needed because tolower is undefined for negative values, which a plain char
      // can hold.
      x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
      y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
    }
    if (x != y) return false;
  }
  return true;
}
}  // namespace

// Walks the name table and returns the first match; unknown or misspelt text gives no value, and
// callers must check for that.
std::optional<DadEvent> ParseDadEvent(std::string_view text, bool ignoreCase) {
  for (const auto& entry : EnumNames<DadEvent>::entries)
    if (SameText(entry.name, text, ignoreCase)) return entry.value;
  return std::nullopt;
}

void FatherEventCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  const std::string text = Text(RecordOf<FatherEventCommand>(command).eventType);
  // Letter case is ignored here, whereas the waiting handler below demands the exact spelling; the
  // same text can start an event and still be rejected there.
  std::optional<DadEvent> event = ParseDadEvent(text, true);
  if (!event) {
    log::Warn("[CommandDispose] [FatherEvent]: not find event type(", text, ")");
    return;
  }
  FatherGameControl* father = lookup_.Get<FatherGameControl>();
  if (!father) {
    log::Warn("[CommandDispose] [FatherEvent]: not find FatherGameControl");
    return;
  }
  father->addDadEvent(OccurDadEvent{0, *event});
}

void ChangeFatherAnimationCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  const std::string state = Text(RecordOf<ChangeFatherAnimationCommand>(command).stateName);
  // An empty state name is skipped without a warning, before the father is even looked up.
  if (state.empty()) return;
  FatherGameControl* father = lookup_.Get<FatherGameControl>();
  // Both a missing father and a father without a state control end in the same warning.
  FatherStateControl* animation = father ? father->stateControl.Get() : nullptr;
  if (!animation) {
    log::Warn("[CommandDispose] [ChangeFatherAnimation]: not find the father's animation");
    return;
  }
  animation->PlayAnimationByName(state);
}

void WaitFatherEventCompleteCommandDispose::Excute(const ICommand& command) {
  // The handler can run again, so the old subscription and target are cleared before the new data
  // is read. If that data proves invalid, the target stays None.
  completed_.Disconnect();
  complete_ = false;
  targetEvent_ = DadEvent::None;
  const std::optional<std::string>& text = RecordOf<WaitFatherEventCompleteCommand>(command).eventType;
  std::optional<DadEvent> event = text && !text->empty() ? ParseDadEvent(*text, false) : std::nullopt;
  FatherGameControl* father = lookup_.Get<FatherGameControl>();
  if (!event || !father) {
    if (!event)
      log::Warn("[CommandDispose] [WaitFatherEventComplete]: event type(", Text(text), ") invalid");
    else
      log::Warn("[CommandDispose] [WaitFatherEventComplete]: not find FatherGameControl");
    // Nothing could ever end this wait, so it is declared over straight away.
    complete_ = true;
    return;
  }
  // Set before subscribing, because the callback compares against it. It keeps its value after
  // completion, until the next run.
  targetEvent_ = *event;
  completed_ = father->onCompleteEvent.Subscribe([this](DadEvent done) {
    // Other events finishing in the meantime leave the subscription in place; only the matching
    // one ends it.
    if (done != targetEvent_) return;
    completed_.Disconnect();
    complete_ = true;
  });
}

void ForceRecordFatherMoveCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  if (FatherGameControl* father = lookup_.Get<FatherGameControl>())
    father->forceRecordMove = RecordOf<ForceRecordFatherMoveCommand>(command).recordStatus;
  else
    log::Warn("[CommandDispose] [ForceRecordFatherMove]: not find FatherGameControl");
}

void ChangeFatherMoveDistanceCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  if (FatherGameControl* father = lookup_.Get<FatherGameControl>())
    father->ChangeLevelDistance(RecordOf<ChangeFatherMoveDistanceCommand>(command).moveDistance);
  else
    log::Warn("[CommandDispose] [ChangeFatherMoveDistance]: not find FatherGameControl");
}

void ResetFatherDropCountCommandDispose::Excute(const ICommand&) {
  complete_ = true;
  // The count lives in the father's status object, so this works even when his game control cannot
  // be found.
  if (FatherStatus* status = lookup_.Get<FatherStatus>())
    status->dropCount = 0;
  else
    log::Warn("[CommandDispose] [ResetFatherDropCount]: not find FatherStatus");
}

void ChangeFatherSpeedCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  if (FatherGameControl* father = lookup_.Get<FatherGameControl>())
    father->ResetBaseSpeed(RecordOf<ChangeFatherSpeedCommand>(command).fatherSpeed);
  else
    log::Warn("[CommandDispose] [ChangeFatherSpeed]: not find FatherGameControl");
}

}  // namespace hw
