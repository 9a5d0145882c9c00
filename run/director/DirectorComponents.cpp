/*
 * One call binds three directors to string keys in the shared component registry and pairs each
 * field key with a member pointer, so changing a string here breaks lookups by the old name, while
 * renaming a member needs only the pointer updated.
 */
#include "run/director/DirectorComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "run/camera/CameraEntity.h"
#include "run/director/EndLevelDirector.h"
#include "run/director/ShopDirector.h"
#include "run/director/StartDirector.h"
#include "run/trigger/ILevelFather.h"

namespace hw {

void RegisterDirectorComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<StartDirector>("StartDirector")
      .Field("father", &StartDirector::father)
      .Field("fatherInitActionTime", &StartDirector::fatherInitActionTime);
  registry.Register<ShopDirector>("ShopDirector").Field("enterShopTip", &ShopDirector::enterShopTip);
  registry.Register<EndLevelDirector>("EndLevelDirector")
      .Field("endCam", &EndLevelDirector::endCam)
      .Field("canTriggerByChild", &EndLevelDirector::canTriggerByChild);
}

}  // namespace hw
