#pragma once
// Installer classes by name, one registry per engine, so a context can ask for an installer
// that a build may or may not hold ("ChannelModuleInstaller") and fall back when it is absent.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Installer.h"

namespace hw {

class Engine;

class InstallerRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Installer>()>;

  // The engine's registry, made on first use.
  static InstallerRegistry& Of(Engine& engine);

  void Register(std::string name, Factory factory);
  template <class T>
  void Register(std::string name) {
    Register(std::move(name), [] { return std::make_shared<T>(); });
  }
  bool Has(std::string_view name) const;
  // A new installer of that name; nullptr when the build holds none.
  std::shared_ptr<Installer> Create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace hw
