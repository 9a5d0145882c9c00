/*
 * Runs a linear tween from zero to the number of visible code points and passes the setter a
 * longer prefix each time the whole count changes. The Text overload wraps the widget in a handle
 * and calls the setter overload, so both step alike.
 */
#include "engine/ui/TypedText.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace hw {

std::shared_ptr<Tweener<float>> TypedText::Type(Engine& engine, std::function<void(std::string_view)> setter,
                                                std::string richText, float duration) {
  auto count = static_cast<float>(RichText::VisibleLength(richText));
  // Starting at -1 makes the first update, at 0, count as a change, so the setter gets the empty
  // prefix too.
  auto shown = std::make_shared<long>(-1);
  auto tween = Tweens::To(
      engine, nullptr,
      [setter = std::move(setter), text = std::move(richText), shown, count](const float& v) {
        // The small addition keeps rounding from holding back a step: 2.99995 gives 3, not 2.
        long n = static_cast<long>(std::clamp(v, 0.0f, count) + 1e-4f);
        if (n == *shown || !setter) return;
        *shown = n;
        setter(RichText::VisiblePrefix(text, static_cast<std::size_t>(n)));
      },
      count, duration);
  tween->SetFrom(0);
  tween->SetEase(Ease::Linear);
  return tween;
}

std::shared_ptr<Tweener<float>> TypedText::Type(Engine& engine, Text& target, std::string richText, float duration) {
  Handle<Text> weak = target.GetHandle<Text>();
  return Type(
      engine,
      [weak](std::string_view s) {
        if (Text* t = weak.Get()) t->SetText(std::string(s));
      },
      std::move(richText), duration);
}

}  // namespace hw
