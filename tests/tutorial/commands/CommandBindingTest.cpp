/*
 * Pins down which command types get a handler, with and without the base action switch. Bound asks
 * the installer for the wanted types, lets both bind functions fill a container and reads back the
 * types of the handlers it resolves. The test compares the result with two literal sets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/di/Container.h"
#include "tutorial/commands/father/BindFatherCommands.h"
#include "tutorial/commands/guide/BindGuideCommands.h"
#include "tutorial/control/TutorialInstaller.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {
namespace {

// Only the base action switch varies; the others keep the installer's defaults.
std::set<CommandType> Bound(bool baseAction) {
  TutorialInstaller switches;
  switches.enableBaseActionEnv = baseAction;
  auto container = std::make_shared<Container>();
  const std::set<CommandType> wanted = switches.BoundCommandTypes();
  BindFatherCommands(*container, wanted);
  BindGuideCommands(*container, wanted);
  std::set<CommandType> made;
  for (const auto& dispose : container->ResolveAll<ICommandDispose>()) {
    // insert reports false for a type already present, so two handlers for one command fail here.
    EXPECT_TRUE(made.insert(dispose->commandType()).second) << EnumName(dispose->commandType());
  }
  container->Dispose();
  return made;
}

TEST(CommandBindingTest, TheDrillHandlersComeOnlyWithTheBaseActionSwitch) {
  using C = CommandType;
  // Compared as a whole set: a handler missing and a handler too many both fail.
  const std::set<C> always{C::FatherEvent,
                           C::ChangeFatherAnimation,
                           C::WaitFatherEventComplete,
                           C::ForceRecordFatherMove,
                           C::ChangeFatherMoveDistance,
                           C::ResetFatherDropCount,
                           C::ChangeFatherSpeed,
                           C::ShowNPCDialog,
                           C::NPCDialog,
                           C::HideNPCDialog,
                           C::SetNPCDialogSizeDelta,
                           C::SwitchNPCAvatar,
                           C::CreateHandTutorial,
                           C::CreateRectMask,
                           C::ChangeRectMask,
                           C::WaitClickButton,
                           C::EnableEntityHighlight,
                           C::DisableEntityHighlight};
  const std::set<C> drill{C::StartRatingBrunmoor,      C::EndRatingBrunmoor,      C::EnableBrunmoorHighlight,
                          C::DisableBrunmoorHighlight, C::WaitClickTutorialDoBtn, C::WaitPrefactBrunmoor};
  // With the switch off, none of the six drill types may appear; with it on, they come on top of
  // the others.
  EXPECT_EQ(Bound(false), always);
  std::set<C> all = always;
  all.insert(drill.begin(), drill.end());
  EXPECT_EQ(Bound(true), all);
}

}  // namespace
}  // namespace hw
