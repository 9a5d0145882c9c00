#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"

namespace hw {
namespace {
void ReadProfile(const nlohmann::json& j, NoiseProfile& p) {
  if (!j.is_object()) return;
  p.name = j.value("name", p.name);
  p.amplitudeX = j.value("amplitudeX", p.amplitudeX);
  p.amplitudeY = j.value("amplitudeY", p.amplitudeY);
  p.frequencyX = j.value("frequencyX", p.frequencyX);
  p.frequencyY = j.value("frequencyY", p.frequencyY);
}
}  // namespace

void RegisterCameraTypes() {
  auto& reg = ComponentRegistry::Instance();
  reg.Register<VirtualCamera>("VirtualCamera")
      .Field("priority", &VirtualCamera::priority)
      .Field("orthographicSize", &VirtualCamera::orthographicSize)
      .Field("follow", &VirtualCamera::follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("hasFraming", &VirtualCamera::hasFraming)
      .Field("screenX", &VirtualCamera::screenX)
      .Field("screenY", &VirtualCamera::screenY)
      .Field("hasNoise", &VirtualCamera::hasNoise)
      .Custom("noiseProfile", [](VirtualCamera& c, const nlohmann::json& j) { ReadProfile(j, c.noise.profile); });
  reg.Register<CameraBrain>("CameraBrain")
      .Field("defaultBlend", &CameraBrain::defaultBlend)
      .Custom("customBlends", [](CameraBrain& b, const nlohmann::json& j) {
        if (!j.is_array()) return;
        b.customBlends.clear();
        for (auto& e : j)
          if (e.is_object()) b.customBlends.push_back({e.value("from", ""), e.value("to", ""), e.value("time", 0.0f)});
      });
}

}  // namespace hw
