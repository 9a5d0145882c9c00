/*
 * Maps names to factories that make installers, one map per engine, held as an engine service.
 */
#include "engine/di/InstallerRegistry.h"

#include "engine/core/Engine.h"

namespace hw {

InstallerRegistry& InstallerRegistry::Of(Engine& engine) {
  if (auto* r = engine.GetService<InstallerRegistry>()) return *r;
  auto made = std::make_shared<InstallerRegistry>();
  engine.SetService(made);
  return *made;
}

void InstallerRegistry::Register(std::string name, Factory factory) {
  // Registering a name again replaces its earlier factory.
  factories_[std::move(name)] = std::move(factory);
}

bool InstallerRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::shared_ptr<Installer> InstallerRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  // An empty factory gives nullptr like an unknown name, although Has reports it.
  return it == factories_.end() || !it->second ? nullptr : it->second();
}

}  // namespace hw
