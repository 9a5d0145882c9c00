/*
 * Tells the component registry which trigger types exist and which members a document may set, and
 * under which names. Plain members are bound with Field. Layer masks, eases and directions go
 * through Custom readers built on TriggerFields, because those accept names as well as numbers. A
 * value such a reader rejects is logged with its type and field.
 */
#include "run/trigger/TriggerComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/camera/CameraEntity.h"
#include "run/director/EndLevelDirector.h"
#include "run/trigger/ActiveFlipTrigger.h"
#include "run/trigger/ActiveSwitchCameraTrigger.h"
#include "run/trigger/BackHomeTrigger.h"
#include "run/trigger/BaseTrigger.h"
#include "run/trigger/ChangeSpeedTrigger.h"
#include "run/trigger/ChildAirWallTrigger.h"
#include "run/trigger/ChildEnterTrigger.h"
#include "run/trigger/CommonPlayerInteractTrigger.h"
#include "run/trigger/CompleteLevelTrigger.h"
#include "run/trigger/DelayPassLevelTrigger.h"
#include "run/trigger/EntityEnterTrigger.h"
#include "run/trigger/FatherSpeedControlTrigger.h"
#include "run/trigger/HidUITrigger.h"
#include "run/trigger/InvincibilityTrigger.h"
#include "run/trigger/TriggerFields.h"

namespace hw {

namespace {
// ReadLayerMask and ReadDirect write nothing when they return false, so after this warning the
// member still holds the value it had before.
void Bad(const char* type, const char* field, const nlohmann::json& value) {
  log::Warn("[TriggerComponents].[", type, "]: bad ", field, " ", value.dump(), ", default kept");
}

// Builds the Custom reader for a layer mask. The pointer to member selects the field, so one
// template serves trigger types that have no common base for their masks. The lambda keeps type as
// a bare pointer, so pass a string literal or something else that outlives the registration.
template <class T>
auto LayerMask(const char* type, unsigned T::*member) {
  return [type, member](T& t, const nlohmann::json& j) {
    if (!TriggerFields::ReadLayerMask(j, t.*member)) Bad(type, "layer mask", j);
  };
}
// The ease counterpart of LayerMask, with the same demand on the lifetime of type.
template <class T>
auto EaseOf(const char* type, Ease T::*member) {
  return [type, member](T& t, const nlohmann::json& j) {
    if (!TriggerFields::ReadEase(j, t.*member)) Bad(type, "ease", j);
  };
}
}  // namespace

void RegisterTriggerComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<CompleteLevelTrigger>("CompleteLevelTrigger");
  registry.Register<BackHomeTrigger>("BackHomeTrigger");
  // The document key and the member name may differ: speedValue fills value here, as triggerType
  // fills type and priority fills priorityValue further down. Renaming a member is therefore
  // harmless to documents, while changing the string is not.
  registry.Register<ChangeSpeedTrigger>("ChangeSpeedTrigger").Field("speedValue", &ChangeSpeedTrigger::value);
  // The key duraction has to keep this spelling to match documents that use it.
  registry.Register<FatherSpeedControlTrigger>("FatherSpeedControlTrigger")
      .Field("startSpeed", &FatherSpeedControlTrigger::startSpeed)
      .Field("endSpeed", &FatherSpeedControlTrigger::endSpeed)
      .Field("duraction", &FatherSpeedControlTrigger::duraction)
      .Custom("ease", EaseOf("FatherSpeedControlTrigger", &FatherSpeedControlTrigger::ease))
      .Field("fatherSwitch", &FatherSpeedControlTrigger::fatherSwitch)
      .Field("childSwitch", &FatherSpeedControlTrigger::childSwitch);
  registry.Register<ChildAirWallTrigger>("ChildAirWallTrigger")
      .Field("startSpeed", &ChildAirWallTrigger::startSpeed)
      .Field("endSpeed", &ChildAirWallTrigger::endSpeed)
      .Field("duraction", &ChildAirWallTrigger::duraction)
      .Custom("ease", EaseOf("ChildAirWallTrigger", &ChildAirWallTrigger::ease))
      .Custom("direct", [](ChildAirWallTrigger& t, const nlohmann::json& j) {
        // Written in place because this is the one direction field registered here. A number such
        // as 2 or an unknown name ends in the warning.
        if (!TriggerFields::ReadDirect(j, t.direct)) Bad("ChildAirWallTrigger", "direct", j);
      });
  registry.Register<ActiveFlipTrigger>("ActiveFlipTrigger")
      .Custom("targetLayer", LayerMask("ActiveFlipTrigger", &ActiveFlipTrigger::targetLayer))
      .Field("multiTrigger", &ActiveFlipTrigger::multiTrigger)
      .Field("objects", &ActiveFlipTrigger::objects)
      .Field("components", &ActiveFlipTrigger::components)
      .Field("componentTypes", &ActiveFlipTrigger::componentTypes);
  // triggerState is not bound, since it is run-time state that OnTriggerEnter2D sets; a new
  // trigger starts with it false.
  registry.Register<EntityEnterTrigger>("EntityEnterTrigger")
      .Custom("targetLayer", LayerMask("EntityEnterTrigger", &EntityEnterTrigger::targetLayer))
      .Field("multipleTrigger", &EntityEnterTrigger::multipleTrigger)
      .Field("autoTriggerDestory", &EntityEnterTrigger::autoTriggerDestory);
  registry.Register<InvincibilityTrigger>("InvincibilityTrigger");
  registry.Register<DelayPassLevelTrigger>("DelayPassLevelTrigger")
      .Field("delayTime", &DelayPassLevelTrigger::delayTime)
      .Field("endLevelDirector", &DelayPassLevelTrigger::endLevelDirector);
  // Targets and messages are separate lists, the form TriggerUtil::SendSceneEvent takes, where
  // entry i of one belongs to entry i of the other.
  registry.Register<ChildEnterTrigger>("ChildEnterTrigger")
      .Field("onChildEnterTargets", &ChildEnterTrigger::onChildEnterTargets)
      .Field("onChildEnterMessages", &ChildEnterTrigger::onChildEnterMessages)
      .Field("onChildExitTargets", &ChildEnterTrigger::onChildExitTargets)
      .Field("onChildExitMessages", &ChildEnterTrigger::onChildExitMessages);
  registry.Register<BaseTrigger>("BaseTrigger").Field("triggerType", &BaseTrigger::type);
  registry.Register<HidUITrigger>("HidUITrigger");
  registry.Register<ActiveSwitchCameraTrigger>("ActiveSwitchCameraTrigger")
      .Field("targetCamera", &ActiveSwitchCameraTrigger::targetCamera);
  registry.Register<CommonPlayerInteractTrigger>("CommonPlayerInteractTrigger")
      .Field("priority", &CommonPlayerInteractTrigger::priorityValue)
      .Field("hasOneOff", &CommonPlayerInteractTrigger::hasOneOff)
      .Custom("layerMask", LayerMask("CommonPlayerInteractTrigger", &CommonPlayerInteractTrigger::layerMask))
      .Field("boxCollider", &CommonPlayerInteractTrigger::boxCollider)
      .Field("onTriggerHandleTargets", &CommonPlayerInteractTrigger::onTriggerHandleTargets)
      .Field("onTriggerHandleMessages", &CommonPlayerInteractTrigger::onTriggerHandleMessages);
}

}  // namespace hw
