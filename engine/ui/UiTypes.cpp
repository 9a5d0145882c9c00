/*
 * Tells the ComponentRegistry which UI components scene data may name and which of their members
 * it may set. Most entries tie a field name straight to a member; a material, a text and a slider
 * value go through small readers that check the JSON and then build an object or call a setter.
 * The quoted names are the data format, so renaming one breaks documents that use it, even though
 * the code still compiles. Registration has to happen before data with these types is read.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace hw {
namespace {

// {"shader": NAME, "colors": {PROP: [r, g, b, a]}, "floats": {PROP: N}, "textures": {PROP: SPRITE}}
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& j, std::string_view owner) {
  // The order of the tests matters: operator[] on a const JSON object requires the key to exist,
  // so contains has to come first. The null result leaves the image without a material.
  if (!j.is_object() || !j.contains("shader") || !j["shader"].is_string()) {
    log::Warn("[", owner, "].[material]: expected an object with a shader name; drawn plainly");
    return nullptr;
  }
  auto m = std::make_shared<Material>(j["shader"].get<std::string>());
  // Each of the three groups is optional, and one that is absent or not an object is passed over.
  if (auto c = j.find("colors"); c != j.end() && c->is_object())
    for (auto& [name, v] : c->items()) {
      // A fresh colour for each entry. One that cannot be read is logged and left unset, and the
      // remaining entries still apply.
      Color col;
      std::string err;
      if (FieldCodec<Color>::Read(v, col, err))
        m->SetColor(name, col);
      else
        log::Warn("[", owner, "].[material]: colour ", name, ": ", err);
    }
  // Whole numbers count as numbers too, so 1 is stored as 1.0. Entries of another type are skipped
  // without a warning.
  if (auto f = j.find("floats"); f != j.end() && f->is_object())
    for (auto& [name, v] : f->items())
      if (v.is_number()) m->SetFloat(name, v.get<float>());
  // Only the sprite name is handed over here, as a string; entries of another type are skipped
  // silently, as with the floats.
  if (auto t = j.find("textures"); t != j.end() && t->is_object())
    for (auto& [name, v] : t->items())
      if (v.is_string()) m->SetTexture(name, v.get<std::string>());
  return m;
}

}  // namespace

// Each chain starts with the type's name in the data and then adds its fields. A member added to a
// component stays out of reach of scene data until it gets an entry here.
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
  // The material needs a custom reader because it is built from a nested object. Each image read
  // this way gets a Material of its own, and a malformed one replaces the current material with
  // null.
  r.Register<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", static_cast<Color Image::*>(&Image::color))
      .Field("raycastTarget", static_cast<bool Image::*>(&Image::raycastTarget))
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect)
      .Custom("material", [](Image& img, const nlohmann::json& j) { img.material = ReadMaterial(j, "Image"); });
  // Text inherits color and raycastTarget from Graphic, so a plain &Text::color has the type of a
  // Graphic member; the casts turn it into a Text member to match the registered class.
  r.Register<Text>("Text")
      .Custom("text",
              [](Text& t, const nlohmann::json& j) {
                // Goes through the virtual SetText rather than the private string, so a widget
                // that overrides it still gets to treat the value its own way. A value that is not
                // a string leaves the text as it was.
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
  // Registered without fields: data can add the component but has nothing to set on it.
  r.Register<RectMask2D>("RectMask2D");
  // The effect of blocksRaycasts reaches beyond its own object: when it is false on an enabled
  // group, UiSystem's raycasts pass through every graphic below that group as well.
  r.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  r.Register<VerticalLayout>("VerticalLayout")
      .Field("spacing", &VerticalLayout::spacing)
      .Field("paddingLeft", &VerticalLayout::paddingLeft)
      .Field("paddingRight", &VerticalLayout::paddingRight)
      .Field("paddingTop", &VerticalLayout::paddingTop)
      .Field("paddingBottom", &VerticalLayout::paddingBottom)
      .Field("controlWidth", &VerticalLayout::controlWidth)
      .Field("fitHeight", &VerticalLayout::fitHeight);
  // Mirrors VerticalLayout with the axes swapped: controlHeight and fitWidth stand where that one
  // has controlWidth and fitHeight. Spacing and padding keep the same names in both.
  r.Register<HorizontalLayout>("HorizontalLayout")
      .Field("spacing", &HorizontalLayout::spacing)
      .Field("paddingLeft", &HorizontalLayout::paddingLeft)
      .Field("paddingRight", &HorizontalLayout::paddingRight)
      .Field("paddingTop", &HorizontalLayout::paddingTop)
      .Field("paddingBottom", &HorizontalLayout::paddingBottom)
      .Field("controlHeight", &HorizontalLayout::controlHeight)
      .Field("fitWidth", &HorizontalLayout::fitWidth);
  r.Register<GridLayout>("GridLayout")
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("paddingLeft", &GridLayout::paddingLeft)
      .Field("paddingRight", &GridLayout::paddingRight)
      .Field("paddingTop", &GridLayout::paddingTop)
      .Field("paddingBottom", &GridLayout::paddingBottom)
      .Field("columns", &GridLayout::columns)
      .Field("fitHeight", &GridLayout::fitHeight);
  r.Register<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
  r.Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("elasticity", &ScrollRect::elasticity);
  // The value is set through a method instead of a bound member, and anything but a number leaves
  // the slider's value unchanged.
  r.Register<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("interactable", &Slider::interactable)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Custom("value", [](Slider& s, const nlohmann::json& j) {
        if (j.is_number()) s.SetValueWithoutNotify(j.get<float>());
      });
  // Takes a single axis flag, vertical, where ScrollRect has one flag for each axis.
  r.Register<RecyclingList>("RecyclingList")
      .Field("vertical", &RecyclingList::vertical)
      .Field("spacing", &RecyclingList::spacing)
      .Field("lockScroll", &RecyclingList::lockScroll)
      .Field("content", &RecyclingList::content);
}

}  // namespace hw
