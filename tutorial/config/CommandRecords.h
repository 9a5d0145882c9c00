/*
 * Gathers the record types into one compile-time list, so that code can expand the pack and handle
 * each type in turn. CommonCommand is left out because it has neither a fixed kType nor Fields().
 * A new record derived from CommandRecord has to be added here as well, or code working from this
 * list will not see it.
 */
#pragma once
// Every command record type, for the command-type map.
#include "tutorial/config/Commands.h"

namespace hw {

// Holds no data: the types live only in the template arguments, and an empty object is enough to
// deduce them.
template <class... T>
struct CommandRecordList {};

using AllCommandRecords =
    CommandRecordList<ChangeChildMoveRuleCommand, PlayerControlCommand, CrateEntityCommand, ChangeEntityVisableCommand,
                      CreateChildMoveRangeCommand, WaitChildMoveToTargetCommand, WaitKickBlockCommand,
                      ShowControlUICommand, FatherEventCommand, DestoryEntityCommand, MoveEntityCommand,
                      ChangeFatherAnimationCommand, CreateCarCommand, PlayTimelineCommand, WaitIntervalCommand,
                      WaitFatherEventCompleteCommand, InfinitePowerCommand, CreateCarNestCommand,
                      ForceRecordFatherMoveCommand, ChangeFatherMoveDistanceCommand, EndRatingBrunmoorCommand,
                      EnableBrunmoorHighlightCommand, WaitPrefactBrunmoorCommand, WaitChildFoceMoveChangeCommand,
                      SwitchCameraCommand, ChangeFatherSpeedCommand, GrandmaSayByShopCommand, ShopGoodsDiscountCommand,
                      NPCSayCommand, SetNPCDialogSizeDeltaCommand, SwitchNPCAvatarCommand, CreateHandTutorialCommand,
                      CreateRectMaskCommand, UnlockEquipCommand, WaitClickButtonCommand, ChangeRectMaskCommand,
                      SaveRecurDataCommand, FinishTheTutorialAheadOfTimeCommand, LockLoopListCommand,
                      WaitEntityToActiveCommand, CreatePlaneCommand, EnableEntityHighlightCommand>;

}  // namespace hw
