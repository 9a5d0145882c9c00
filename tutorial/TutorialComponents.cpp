/*
 * Enters the tutorial's components into the shared ComponentRegistry, so that they can be found by
 * name and their listed fields reached by name. A Register call ties a type to a string, and the
 * Field calls chained to it tie strings to member pointers of that type. The function has to run
 * before these components are looked up through the registry.
 */
#include "tutorial/TutorialComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/room/RoomMgr.h"
#include "tutorial/control/TutorialControl.h"
#include "tutorial/control/TutorialEnv.h"
#include "tutorial/control/TutorialInstaller.h"
#include "tutorial/control/TutorialKinds.h"
#include "tutorial/dialog/HandTutorialNote.h"
#include "tutorial/dialog/NPCDialog.h"
#include "tutorial/effect/DarkEffect.h"
#include "tutorial/effect/Guide.h"
#include "tutorial/effect/RectMask.h"

namespace hw {

// The strings are separate from the C++ names. Renaming a member breaks the build at its pointer,
// but nothing checks the string beside it, and data that uses the old string depends on it staying
// the same.
void RegisterTutorialComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<TutorialInstaller>("TutorialInstaller")
      .Field("enableGrandmaShopEnv", &TutorialInstaller::enableGrandmaShopEnv)
      .Field("enableBaseActionEnv", &TutorialInstaller::enableBaseActionEnv)
      .Field("enableStoreAndBagEnv", &TutorialInstaller::enableStoreAndBagEnv)
      .Field("enablePlaneEvent", &TutorialInstaller::enablePlaneEvent);
  // The strings repeat the member names letter for letter, playablrArr included.
  r.Register<TutorialEnv>("TutorialEnv")
      .Field("sceneRooms", &TutorialEnv::sceneRooms)
      .Field("prefabArr", &TutorialEnv::prefabArr)
      .Field("playablrArr", &TutorialEnv::playablrArr)
      .Field("hideEntityArr", &TutorialEnv::hideEntityArr)
      .Field("playableNode", &TutorialEnv::playableNode)
      .Field("tutorialCanvas", &TutorialEnv::tutorialCanvas);
  // This type and the two after it list no fields, so the registry knows them by name alone.
  r.Register<BaseActionTutorial>("BaseActionTutorial");
  r.Register<GrandmaShopTutorial>("GrandmaShopTutorial");
  r.Register<PlaneTutorial>("PlaneTutorial");
  // The leading underscore of _tutorialClass is part of the registered string. The field is listed
  // again for the two common kinds below, as a chain of Field calls belongs to the Register call
  // it starts from.
  r.Register<EnableFunctionTutorial>("EnableFunctionTutorial")
      .Field("_tutorialClass", &EnableFunctionTutorial::_tutorialClass)
      .Field("hasEnable", &EnableFunctionTutorial::hasEnable)
      .Field("functionSwitch", &EnableFunctionTutorial::functionSwitch);
  // The start and level switches are fields here, so two objects of this type can differ in them.
  // CommonSceneStoryTutorial below lists only its class name.
  r.Register<CommonTutorial>("CommonTutorial")
      .Field("_tutorialClass", &CommonTutorial::_tutorialClass)
      .Field("_autoStart", &CommonTutorial::_autoStart)
      .Field("_enableByLevel", &CommonTutorial::_enableByLevel);
  r.Register<CommonSceneStoryTutorial>("CommonSceneStoryTutorial")
      .Field("_tutorialClass", &CommonSceneStoryTutorial::_tutorialClass);
  r.Register<NPCDialog>("NPCDialog")
      .Field("avatarArr", &NPCDialog::avatarArr)
      .Field("avatarImg", &NPCDialog::avatarImg)
      .Field("node", &NPCDialog::node)
      .Field("dialogText", &NPCDialog::dialogText)
      .Field("dialogNode", &NPCDialog::dialogNode)
      .Field("clickNote", &NPCDialog::clickNote)
      .Field("clickImg", &NPCDialog::clickImg)
      .Field("canvas", &NPCDialog::canvas)
      .Field("worldSpeed", &NPCDialog::worldSpeed)
      .Field("defaultClickCloseDelay", &NPCDialog::defaultClickCloseDelay);
  r.Register<HandTutorialNote>("HandTutorialNote")
      .Field("sizeText", &HandTutorialNote::sizeText)
      .Field("showText", &HandTutorialNote::showText)
      .Field("textNodeAnimator", &HandTutorialNote::textNodeAnimator)
      .Field("animationTrigger", &HandTutorialNote::animationTrigger);
  // The list of holes, _items, is not among the fields, so it has to be filled by code.
  r.Register<DarkEffect>("DarkEffect")
      .Field("_smoothLength", &DarkEffect::_smoothLength)
      .Field("_darkColor", &DarkEffect::_darkColor)
      .Field("canvasOrder", &DarkEffect::canvasOrder);
  // The left and right names have a capital G in BackGround, the top and bottom ones do not. The
  // strings follow the members, so take care when copying an entry. hasFinish is left out, being a
  // result of the glide and not a setting.
  r.Register<RectMask>("RectMask")
      .Field("sceneSizeRT", &RectMask::sceneSizeRT)
      .Field("borderRadiusImage", &RectMask::borderRadiusImage)
      .Field("topBackgroundImage", &RectMask::topBackgroundImage)
      .Field("bottomBackgroundImage", &RectMask::bottomBackgroundImage)
      .Field("leftBackGroundImage", &RectMask::leftBackGroundImage)
      .Field("rightBackGroundImage", &RectMask::rightBackGroundImage)
      .Field("smooth", &RectMask::smooth);
  r.Register<Guide>("Guide");
}

}  // namespace hw
