#pragma once
// The effects behind the shader names materials carry, drawn with plain SDL calls so the
// window and the software renderer (screenshots) show the same thing:
// - "Unlit/ImageOutline": the sprite over its silhouette in "_OutlineColor", widened by
//   "_OutlineSize" screen pixels.
// - "Unlit/GrabGlass" (also "TkCuston/Unlit/GrabGlass"): an afterimage copy, "_MainTex" (or
//   the sprite) tinted by "_Color" and faded by "_Alpha", added onto the picture like glass
//   catching light.
// - "Orvek/DarkEffect": a full-screen darkening towards "_DarkColor" with clear round holes
//   ("_Item": x, y, radius in screen pixels; "_ItemCnt" of them) and a soft rim
//   "_SmoothLength" pixels wide.
// Any other shader draws plainly, tinted by the material's "_Color" and "_Alpha".
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace hw {

class DrawContext;

class MaterialEffects {
 public:
  static constexpr const char* kOutline = "Unlit/ImageOutline";
  static constexpr const char* kGrabGlass = "Unlit/GrabGlass";
  static constexpr const char* kGrabGlassAlt = "TkCuston/Unlit/GrabGlass";
  static constexpr const char* kDarkEffect = "Orvek/DarkEffect";
  // The darkening is computed on a grid this many screen pixels wide and scaled up.
  static constexpr int kDarkCell = 4;

  // A sprite's part uv into rect, tinted by color, through the material (null: plainly).
  static void DrawSprite(DrawContext& ctx, std::string_view sprite, const Rect& rect, const Rect& uv, Color color,
                         const Material* material, bool flipX = false, bool flipY = false, float angle = 0,
                         Vec2 pivot = {0.5f, 0.5f});
  // A full-screen effect (the darkening); false for a shader that has none.
  static bool DrawScreen(DrawContext& ctx, const Material& material);

  // How dark a screen pixel is (0 clear, 1 fully dark) under the holes (x, y, radius).
  static float Darkness(Vec2 pixel, const std::vector<Vec4>& holes, float smoothLength);
};

}  // namespace hw
