/*
 * Binds the dialogue and guidance handlers as transient ICommandDispose entries, leaving out those
 * whose kType is not in the bound set.
 */
#include "tutorial/commands/guide/BindGuideCommands.h"

#include "tutorial/commands/guide/BindDispose.h"
#include "tutorial/commands/guide/GuideCommandDisposes.h"
#include "tutorial/commands/guide/NPCDialogCommandDisposes.h"

namespace hw {

void BindGuideCommands(Container& container, const std::set<CommandType>& bound) {
  // A handler missing from this list is not bound here, even when its type is in the set.
  BindDisposes<ShowNPCDialogCommandDispose, NPCSayCommandDispose, HideNPCDialogCommandDispose,
               SetNPCDialogSizeDeltaCommandDispose, SwitchNPCAvatarCommandDispose, CreateHandTutorialCommandDispose,
               CreateRectMaskCommandDispose, ChangeRectMaskCommandDispose, WaitClickButtonCommandDispose,
               EnableEntityHighlightCommandDispose, DisableEntityHighlightCommandDispose>(container, bound);
}

}  // namespace hw
