/*
 * Walks the components of its object and binds the chosen ones into the container, first as
 * instances, then under the interfaces they declare.
 */
#include "engine/di/SceneBinding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ISceneBindable.h"

namespace hw {

void SceneBinding::Bind(Container& container) {
  auto comps = gameObject().components();
  // This pass only warns. Binding follows component order, so a name listed twice binds its
  // component once, and two components of one type both bind.
  for (auto& name : components) {
    bool present =
        std::any_of(comps.begin(), comps.end(), [&](auto& c) { return c->typeName() == name && !c->IsDestroyed(); });
    if (!present) log::Warn("[SceneBinding].[Bind]: ", gameObject().name(), " has no component ", name, " to bind");
  }
  for (auto& c : comps) {
    if (c.get() == this || c->IsDestroyed()) continue;
    if (!components.empty() && std::find(components.begin(), components.end(), c->typeName()) == components.end())
      continue;
    container.BindSceneComponent(c);
    if (auto* bindable = dynamic_cast<ISceneBindable*>(c.get())) bindable->BindContracts(container);
  }
}

}  // namespace hw
