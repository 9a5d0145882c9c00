#pragma once
// An installer placed on a scene object; its context runs it with the scene's installers.
// Its fields come from the scene data, so it is not injected before it installs.
#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace hw {

class MonoInstaller : public Component, public Installer {};

}  // namespace hw
