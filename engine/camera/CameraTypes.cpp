/*
 * Ties the names used in documents to the members of the camera components, so loaded data can
 * fill them. Plain members are bound directly, while the noise profile and the blend list need
 * their own readers.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/timeline/TimelinePlayer.h"
#include "engine/core/ComponentRegistry.h"

namespace hw {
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
      .Custom("noiseProfile", [](VirtualCamera& c, const nlohmann::json& j) { ReadNoiseProfile(j, c.noise.profile); });
  reg.Register<CameraBrain>("CameraBrain")
      .Field("defaultBlend", &CameraBrain::defaultBlend)
      .Custom("customBlends", [](CameraBrain& b, const nlohmann::json& j) {
        // Anything but an array leaves the list as it was; an array replaces it whole. Entries
        // that are not objects are dropped, and a missing time becomes 0, which makes that change
        // a cut.
        if (!j.is_array()) return;
        b.customBlends.clear();
        for (auto& e : j)
          if (e.is_object()) b.customBlends.push_back({e.value("from", ""), e.value("to", ""), e.value("time", 0.0f)});
      });
  TimelinePlayer::RegisterType();
}

}  // namespace hw
