/*
 * Tells the component registry the type names of the widgets and which member each field name
 * fills. The two image widgets share one helper for the fields they have from Image and Graphic,
 * then add their own. The strings are what documents refer to, so a member can be renamed freely
 * but a changed string no longer matches existing documents.
 */
#include "progression/widgets/WidgetTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "progression/widgets/CustomImages.h"
#include "progression/widgets/CustonSlider.h"
#include "progression/widgets/ImageOutlineEffect.h"
#include "progression/widgets/LongPress.h"
#include "progression/widgets/ScreenFitting.h"

namespace hw {

namespace {

// A template because the builder is typed by the component; T must be an Image for these member
// pointers to apply. The builder comes in by reference so that the caller can go on adding fields
// to it.
template <class T>
void ImageFields(TypeBuilder<T>& e) {
  e.Field("sprite", &Image::sprite)
      .Field("color", static_cast<Color Graphic::*>(&Graphic::color))
      .Field("raycastTarget", static_cast<bool Graphic::*>(&Graphic::raycastTarget))
      .Field("type", &Image::type)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace

void RegisterWidgetTypes() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<LongPress>("LongPress")
      .Field("img", &LongPress::img)
      .Field("upAlpha", &LongPress::upAlpha)
      .Field("downAlpha", &LongPress::downAlpha)
      .Field("hasAnimation", &LongPress::hasAnimation);
  // Held in a variable because the fields come from two places: the shared image set, then the
  // widget's own offsets.
  auto repeat = registry.Register<RepeatImageCustom>("RepeatImageCustom");
  ImageFields(repeat);
  repeat.Field("uvXOffset", &RepeatImageCustom::uvXOffset).Field("uvYOffset", &RepeatImageCustom::uvYOffset);
  auto slanted = registry.Register<CustonImage>("CustonImage");
  ImageFields(slanted);
  slanted.Field("topInterval", &CustonImage::topInterval).Field("buttonInterval", &CustonImage::buttonInterval);
  // The key "value" differs from the member it fills, initValue.
  registry.Register<CustonSlider>("CustonSlider")
      .Field("value", &CustonSlider::initValue)
      .Field("vernierLeftPos", &CustonSlider::vernierLeftPos)
      .Field("vernierRightPos", &CustonSlider::vernierRightPos)
      .Field("vernier", &CustonSlider::vernier)
      .Field("progressImage", &CustonSlider::progressImage);
  registry.Register<ImageOutlineEffect>("ImageOutlineEffect")
      .Field("outlineSize", &ImageOutlineEffect::outlineSize)
      .Field("outlineColor", &ImageOutlineEffect::outlineColor)
      .Field("breathInterval", &ImageOutlineEffect::breathInterval);
  registry.Register<AutoAdpaterUIControl>("AutoAdpaterUIControl")
      .Field("maxSideSpace", &AutoAdpaterUIControl::maxSideSpace)
      .Field("insideSideSpace", &AutoAdpaterUIControl::insideSideSpace);
  registry.Register<FollowUI>("FollowUI").Field("uiNode", &FollowUI::uiNode).Field("mainCamera", &FollowUI::mainCamera);
}

}  // namespace hw
