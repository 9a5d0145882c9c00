#include "engine/ui/UiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace hw {

void RegisterUiTypes() {
  auto& r = ComponentRegistry::Instance();
  r.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  r.Register<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("pixelPerfect", &Canvas::pixelPerfect)
      .Field("worldCamera", &Canvas::worldCamera);
  r.Register<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", static_cast<Color Image::*>(&Image::color))
      .Field("raycastTarget", static_cast<bool Image::*>(&Image::raycastTarget))
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect);
  r.Register<Text>("Text")
      .Custom("text",
              [](Text& t, const nlohmann::json& j) {
                if (j.is_string()) t.SetText(j.get<std::string>());
              })
      .Field("color", static_cast<Color Text::*>(&Text::color))
      .Field("raycastTarget", static_cast<bool Text::*>(&Text::raycastTarget))
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("richText", &Text::richText)
      .Field("horizontalOverflow", &Text::horizontalOverflow);
  r.Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("onClickTarget", &Button::onClickTarget)
      .Field("onClickMethod", &Button::onClickMethod);
  r.Register<RectMask2D>("RectMask2D");
  r.Register<VerticalLayout>("VerticalLayout")
      .Field("spacing", &VerticalLayout::spacing)
      .Field("paddingLeft", &VerticalLayout::paddingLeft)
      .Field("paddingRight", &VerticalLayout::paddingRight)
      .Field("paddingTop", &VerticalLayout::paddingTop)
      .Field("paddingBottom", &VerticalLayout::paddingBottom)
      .Field("controlWidth", &VerticalLayout::controlWidth)
      .Field("fitHeight", &VerticalLayout::fitHeight);
  r.Register<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("interactable", &Slider::interactable)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Custom("value", [](Slider& s, const nlohmann::json& j) {
        if (j.is_number()) s.SetValueWithoutNotify(j.get<float>());
      });
  r.Register<RecyclingList>("RecyclingList")
      .Field("vertical", &RecyclingList::vertical)
      .Field("spacing", &RecyclingList::spacing)
      .Field("lockScroll", &RecyclingList::lockScroll)
      .Field("content", &RecyclingList::content);
}

}  // namespace hw
