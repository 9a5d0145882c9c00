#pragma once
// One thing the UI draws, in screen pixels (origin bottom left): a sprite or plain quad,
// a text, or a custom mesh, each clipped to an optional rectangle.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace hw {

class Material;
class Mesh;

struct UiDrawItem {
  enum class Kind { Quad, Text, Mesh };
  Kind kind = Kind::Quad;
  Rect rect{};
  Rect uv{0, 0, 1, 1};  // part of the sprite shown, fractions from the bottom left
  Color color{};
  std::string sprite;                        // empty: a plain coloured quad
  std::shared_ptr<const Material> material;  // null: drawn plainly
  bool clipped = false;
  Rect clip{};
  // Text
  std::vector<RichText::Run> runs;
  int fontSize = 0;  // in screen pixels
  int alignment = 0;
  float lineSpacing = 1;
  // Mesh, in screen pixels; valid while the frame is drawn
  const Mesh* mesh = nullptr;
};

}  // namespace hw
