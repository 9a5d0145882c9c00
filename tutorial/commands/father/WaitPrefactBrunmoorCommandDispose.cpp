/*
 * Runs the drill as a loop of callbacks: BeginDrop asks the father for a drop, his completion or
 * attack event starts a short timer, Judge scores the drop, and ScheduleDrop leads back to
 * BeginDrop until both counters reach their targets. lastEvent_ and dropOpen_ tie a judgement to
 * the drop under way, so Judge ignores an event of another kind or one that comes when no drop is
 * open.
 */
#include "tutorial/commands/father/WaitPrefactBrunmoorCommandDispose.h"

#include "actors/father/FatherGameControl.h"
#include "actors/father/FatherStateControl.h"
#include "engine/core/Log.h"
#include "foundation/store/CacheStore.h"
#include "foundation/timer/ITimer.h"
#include "foundation/timer/TimerUtil.h"
#include "run/event/OccurDadEvent.h"
#include "run/stats/GameDataMgr.h"
#include "tutorial/dialog/NPCDialog.h"

namespace hw {

namespace {
void CancelTimer(std::shared_ptr<ITimer>& timer) {
  if (timer) timer->Cancel();
  timer.reset();
}
int PerfectSupports(const CommandLookup& lookup) {
  const GameDataMgr* data = lookup.Get<GameDataMgr>();
  return data ? data->perfectSupportCount() : 0;
}
}  // namespace

WaitPrefactBrunmoorCommandDispose::~WaitPrefactBrunmoorCommandDispose() { Stop(); }

// The callbacks capture this, so the destructor has to end them too; Excute calls it first so that
// nothing from an earlier drill scores in the new one.
void WaitPrefactBrunmoorCommandDispose::Stop() {
  completed_.Disconnect();
  fell_.Disconnect();
  CancelTimer(judgeTimer_);
  CancelTimer(dropTimer_);
  dropOpen_ = false;
}

// A missing counter reads as 0, so a target of 0 is met without a single drop on that side.
bool WaitPrefactBrunmoorCommandDispose::FrontDone() const {
  return CacheStore::GetInt(kFrontSupportCountKey, 0) >= cmd_.frontPrefactCount;
}

bool WaitPrefactBrunmoorCommandDispose::BehindDone() const {
  return CacheStore::GetInt(kBehindSupportCountKey, 0) >= cmd_.behindPrefactCount;
}

void WaitPrefactBrunmoorCommandDispose::Excute(const ICommand& command) {
  Stop();
  cmd_ = RecordOf<WaitPrefactBrunmoorCommand>(command);
  lastEvent_ = DadEvent::None;
  if (cmd_.reset) {
    CacheStore::DeleteKey(kFrontSupportCountKey);
    CacheStore::DeleteKey(kBehindSupportCountKey);
  }
  complete_ = FrontDone() && BehindDone();
  if (complete_) return;
  FatherGameControl* father = lookup_.Get<FatherGameControl>();
  if (!father) {
    log::Warn("[CommandDispose] [WaitPrefactBrunmoor]: not find FatherGameControl");
    complete_ = true;
    return;
  }
  father_ = father->GetHandle<FatherGameControl>();
  BeginDrop();
  completed_ = father->onCompleteEvent.Subscribe([this](DadEvent event) {
    Handle<Component> owner = father_;
    CancelTimer(judgeTimer_);
    judgeTimer_ = TimerUtil::AttachTimer(owner, kJudgeDelay, [this, event] { Judge(event, false); });
  });
  // A drop that falls unsupported reports no completion; it is judged as a failed support.
  fell_ = father->onAttackPlayerEvent.Subscribe([this] {
    if (!dropOpen_) return;
    // The event names no drop, so the current one is copied now; sharing judgeTimer_ means the
    // later of fall and completion replaces the other if it is still pending.
    DadEvent event = lastEvent_;
    Handle<Component> owner = father_;
    CancelTimer(judgeTimer_);
    judgeTimer_ = TimerUtil::AttachTimer(owner, kJudgeDelay, [this, event] { Judge(event, true); });
  });
}

void WaitPrefactBrunmoorCommandDispose::BeginDrop() {
  FatherGameControl* father = father_.Get();
  if (!father) return;
  lastSupportCount_ = PerfectSupports(lookup_);
  const bool front = FrontDone();
  const bool behind = BehindDone();
  // With two wanted on each side and none missed, the order is behind, front, behind, front; with
  // one behind and two front it is behind, front, front. lastEvent_ changes only once a drop is
  // asked for, so a retry picks the same side.
  DadEvent drop;
  if (behind) {
    if (front) return;
    drop = DadEvent::FrontDrop;
  } else if (lastEvent_ == DadEvent::BehindDrop && !front) {
    drop = DadEvent::FrontDrop;
  } else {
    drop = DadEvent::BehindDrop;
  }
  // He begins a drop only while he walks and is free (not standing, spitting or still down
  // from the last fall); until then the drop is asked for again, or the drill would stall.
  const FatherStateControl* state = father->stateControl.Get();
  if (!state || !state->isRun()) {
    dropOpen_ = false;
    ScheduleDrop(kRetrySeconds);
    return;
  }
  lastEvent_ = drop;
  dropOpen_ = true;
  father->addDadEvent(OccurDadEvent{0, drop});
}

void WaitPrefactBrunmoorCommandDispose::ScheduleDrop(float seconds) {
  Handle<Component> owner = father_;
  CancelTimer(dropTimer_);
  dropTimer_ = TimerUtil::AttachTimer(owner, seconds, [this] {
    dropTimer_.reset();
    BeginDrop();
  });
}

void WaitPrefactBrunmoorCommandDispose::Judge(DadEvent event, bool fell) {
  judgeTimer_.reset();
  if (event != lastEvent_ || !dropOpen_) return;
  dropOpen_ = false;
  // A rise over the count taken in BeginDrop adds exactly one: from 4 to 5 or from 4 to 6 both
  // count once.
  if (!fell && PerfectSupports(lookup_) > lastSupportCount_) {
    const char* key = event == DadEvent::BehindDrop ? kBehindSupportCountKey : kFrontSupportCountKey;
    CacheStore::SetInt(key, CacheStore::GetInt(key, 0) + 1);
  } else if (NPCDialog* box = lookup_.Get<NPCDialog>()) {
    box->Say(Text(cmd_.failTipDialog), cmd_.dialogTimeLimit, false, 0, kFailTipSecondsPerChar, false);
  }
  if (FrontDone() && BehindDone()) {
    Stop();
    complete_ = true;
    return;
  }
  ScheduleDrop(cmd_.dropInterval);
}

}  // namespace hw
