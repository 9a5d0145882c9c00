#include "foundation/ui/FoundationUiTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/EventTriggerListener.h"
#include "foundation/ui/ILongPress.h"
#include "foundation/ui/StartButton.h"
#include "foundation/ui/UIActionByAnimation.h"
#include "foundation/ui/UIActionByMove.h"

namespace hw {
namespace {
// An inline clip: {"length", "loop", "events": [...]} as the clip reader takes it.
std::optional<AnimationClip> ReadClip(const nlohmann::json& j, const char* name) {
  if (!j.is_object()) {
    log::Warn("[UIActionByAnimation]: ", name, " must be a clip object; none set");
    return std::nullopt;
  }
  return AnimationClip::FromJson(j, name);
}
}  // namespace

void RegisterFoundationUiTypes() {
  auto& r = ComponentRegistry::Instance();
  r.Register<EventTriggerListener>("EventTriggerListener")
      .Field("target", &EventTriggerListener::target)
      .Field("onDownMethod", &EventTriggerListener::onDownMethod)
      .Field("onUpMethod", &EventTriggerListener::onUpMethod)
      .Field("onClickMethod", &EventTriggerListener::onClickMethod);
  r.Register<BaseUI>("BaseUI").Field("uiAnim", &BaseUI::uiAnim);
  r.Register<UIActionByAnimation>("UIActionByAnimation")
      .Custom("closeClip", [](UIActionByAnimation& a, const nlohmann::json& j) { a.closeClip = ReadClip(j, "Close"); })
      .Custom("showClip", [](UIActionByAnimation& a, const nlohmann::json& j) { a.showClip = ReadClip(j, "Show"); })
      .Field("RewindClose", &UIActionByAnimation::RewindClose)
      .Field("RewindShow", &UIActionByAnimation::RewindShow)
      .Field("closeName", &UIActionByAnimation::closeName)
      .Field("showName", &UIActionByAnimation::showName);
  r.Register<UIActionByMove>("UIActionByMove")
      .Field("moveDistance", &UIActionByMove::moveDistance)
      .Field("moveDuration", &UIActionByMove::moveDuration)
      .Field("initStatusIsShow", &UIActionByMove::initStatusIsShow)
      .Field("moveDirect", &UIActionByMove::moveDirect);
  r.Register<StartButton>("StartButton")
      .Field("longPress", &StartButton::longPress)
      .Field("animator", &StartButton::animator);
}

}  // namespace hw
