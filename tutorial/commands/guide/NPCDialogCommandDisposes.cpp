/*
 * Drives the speech box for the show, say, hide, resize and avatar commands. Show, hide and avatar
 * change hand an action to TimedCompletion, which runs it and counts down the seconds it returns;
 * saying a line waits for the box's click event instead. A missing box is logged and leaves the
 * command complete.
 */
#include "tutorial/commands/guide/NPCDialogCommandDisposes.h"

#include "engine/core/Log.h"
#include "tutorial/dialog/NPCDialog.h"

namespace hw {

namespace {
void WarnNoBox(const char* command) { log::Warn("[CommandDispose] [", command, "]: not find NPCDialog"); }
void WarnNoHost(const char* command) { log::Warn("[CommandDispose] [", command, "]: not find LevelShareCoroutine"); }
}  // namespace

void ShowNPCDialogCommandDispose::Excute(const ICommand&) {
  NPCDialog* box = lookup_.Get<NPCDialog>();
  if (!box) {
    // Stop marks the wait done, so complete() is true although nothing was shown.
    wait_.Stop();
    return WarnNoBox("ShowNPCDialog");
  }
  Handle<NPCDialog> target = box->GetHandle<NPCDialog>();
  // A false result comes after the action has run: the box is already showing, only the wait is
  // dropped.
  if (!wait_.Start(lookup_, [target] {
        NPCDialog* b = target.Get();
        return b ? b->Show() : 0.f;
      }))
    WarnNoHost("ShowNPCDialog");
}

void NPCSayCommandDispose::Excute(const ICommand& command) {
  // Drops the subscription of an earlier line so that its click cannot complete this one.
  clicked_.Disconnect();
  complete_ = false;
  const auto& say = RecordOf<NPCSayCommand>(command);
  NPCDialog* box = lookup_.Get<NPCDialog>();
  if (!box) {
    complete_ = true;
    return WarnNoBox("NPCDialog");
  }
  if (say.skip) {
    complete_ = true;
  } else {
    // Subscribed before Say, so a click event raised during that call is heard too.
    clicked_ = box->onClickEvent.Subscribe([this] {
      clicked_.Disconnect();
      complete_ = true;
    });
  }
  box->Say(Text(say.dialog), say.timeLimit, !say.auto_, say.autoClickDelay, -1, true);
}

void HideNPCDialogCommandDispose::Excute(const ICommand&) {
  NPCDialog* box = lookup_.Get<NPCDialog>();
  if (!box) {
    wait_.Stop();
    return WarnNoBox("HideNPCDialog");
  }
  Handle<NPCDialog> target = box->GetHandle<NPCDialog>();
  if (!wait_.Start(lookup_, [target] {
        if (NPCDialog* b = target.Get()) b->Hide();
        // Hide gives no duration of its own here, so a fixed 0.2 seconds is waited.
        return kHideSeconds;
      }))
    WarnNoHost("HideNPCDialog");
}

void SetNPCDialogSizeDeltaCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  const auto& size = RecordOf<SetNPCDialogSizeDeltaCommand>(command);
  if (NPCDialog* box = lookup_.Get<NPCDialog>())
    box->SetSizeDelta(size.width, size.height);
  else
    WarnNoBox("SetNPCDialogSizeDelta");
}

void SwitchNPCAvatarCommandDispose::Excute(const ICommand& command) {
  NPCDialog* box = lookup_.Get<NPCDialog>();
  if (!box) {
    wait_.Stop();
    return WarnNoBox("SwitchNPCAvatar");
  }
  Handle<NPCDialog> target = box->GetHandle<NPCDialog>();
  // Copied into the action, which then does not depend on the command record; a missing avatar
  // becomes an empty string.
  std::string avatar = Text(RecordOf<SwitchNPCAvatarCommand>(command).targetAvatar);
  if (!wait_.Start(lookup_, [target, avatar] {
        NPCDialog* b = target.Get();
        return b ? b->SwitchAvatar(avatar) : 0.f;
      }))
    WarnNoHost("SwitchNPCAvatar");
}

}  // namespace hw
