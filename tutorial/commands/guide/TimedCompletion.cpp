#include "tutorial/commands/guide/TimedCompletion.h"

#include "foundation/routine/LevelShareCoroutine.h"
#include "tutorial/commands/guide/CommandLookup.h"

namespace hw {

namespace {
Routine CompleteAfter(float seconds, std::weak_ptr<bool> done) {
  co_await WaitForSeconds(seconds);
  if (auto flag = done.lock()) *flag = true;
}
}  // namespace

TimedCompletion::~TimedCompletion() { Stop(); }

void TimedCompletion::Stop() {
  if (LevelShareCoroutine* host = host_.Get())
    if (routine_.IsRunning()) host->StopCoroutine(routine_);
  routine_ = {};
  // A routine that outlives the stop completes a flag nobody reads any more.
  done_ = std::make_shared<bool>(true);
}

bool TimedCompletion::Start(const CommandLookup& lookup, const std::function<float()>& action) {
  Stop();
  const float seconds = action();
  // Nothing to wait for (a picture changed while the box is hidden): done at once.
  if (seconds <= 0) return true;
  LevelShareCoroutine* host = lookup.Get<LevelShareCoroutine>();
  if (!host) return false;
  host_ = host->GetHandle<LevelShareCoroutine>();
  *done_ = false;
  routine_ = host->StartCoroutine(CompleteAfter(seconds, done_));
  // A host that could not run it (inactive) must not hold the list for ever.
  if (!routine_.IsRunning() && !routine_.state().lock()) *done_ = true;
  return true;
}

}  // namespace hw
