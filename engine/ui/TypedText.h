#pragma once
// Types a rich text into a setter (or a Text) over a duration, one visible code point a step:
// colour tags are shown whole and closed, so a typed text never shows half a tag.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/Tweener.h"

namespace hw {

class Engine;
class Text;

class TypedText {
 public:
  static std::shared_ptr<Tweener<float>> Type(Engine& engine, std::function<void(std::string_view)> setter,
                                              std::string richText, float duration);
  // Into the widget's text while it lives.
  static std::shared_ptr<Tweener<float>> Type(Engine& engine, Text& target, std::string richText, float duration);
};

}  // namespace hw
