/*
 * Describes the sprite renderer and the camera to the component registry, tying each field name to
 * a member pointer.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace hw {

void RegisterRenderTypes() {
  auto& reg = ComponentRegistry::Instance();
  // The quoted names are independent of the C++ members: renaming a member does not change its
  // registered name, while editing a string does, and documents must then use the new one.
  reg.Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("width", &SpriteRenderer::width)
      .Field("flipX", &SpriteRenderer::flipX);
  reg.Register<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace hw
