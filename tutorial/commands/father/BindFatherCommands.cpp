/*
 * Registers the father and support lesson handlers with the container by passing their types,
 * together with the set of wanted command types, to the shared binding template.
 */
#include "tutorial/commands/father/BindFatherCommands.h"

#include "tutorial/commands/father/BrunmoorHighlightCommandDisposes.h"
#include "tutorial/commands/father/FatherCommandDisposes.h"
#include "tutorial/commands/father/RatingBrunmoorCommandDisposes.h"
#include "tutorial/commands/father/WaitPrefactBrunmoorCommandDispose.h"
#include "tutorial/commands/guide/BindDispose.h"

namespace hw {

void BindFatherCommands(Container& container, const std::set<CommandType>& bound) {
  // The list is fixed at compile time, so a new handler needs its header included above and its
  // type added here; naming its command in the set is not enough.
  BindDisposes<FatherEventCommandDispose, ChangeFatherAnimationCommandDispose, WaitFatherEventCompleteCommandDispose,
               ForceRecordFatherMoveCommandDispose, ChangeFatherMoveDistanceCommandDispose,
               ResetFatherDropCountCommandDispose, ChangeFatherSpeedCommandDispose, StartRatingBrunmoorCommandDispose,
               EndRatingBrunmoorCommandDispose, WaitPrefactBrunmoorCommandDispose,
               EnableBrunmoorHighlightCommandDispose, DisableBrunmoorHighlightCommandDisopse,
               WaitClickTutorialDoBtnCommandDisopse>(container, bound);
}

}  // namespace hw
