/*
 * Makes the shop's components known to the registry by name, together with the fields that can be
 * set by name. State that the components build for themselves while running is left out.
 */
#include "progression/shop/ShopTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/anim/BoneAnimationDispose.h"
#include "foundation/ui/BaseUIAction.h"
#include "progression/shop/Goods.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopKeeper.h"
#include "progression/shop/ShopScene.h"
#include "progression/shop/TvReward.h"
#include "progression/widgets/ImageOutlineEffect.h"
#include "run/ui/CommonRewardUI.h"

namespace hw {

// The strings are separate from the C++ names: a member can be renamed without touching its
// string, but a changed string no longer matches data that uses the old one.
void RegisterShopTypes() {
  auto& r = ComponentRegistry::Instance();
  r.Register<GrandmaShop>("GrandmaShop")
      .Field("goodsPositions", &GrandmaShop::goodsPositions)
      .Field("priceTags", &GrandmaShop::priceTags)
      .Field("goodsDiscount", &GrandmaShop::goodsDiscount);
  // The id has to come from the template, because initGoods does not set it and both lookup and
  // purchase compare against it. The price tag and the row are filled in at each draw.
  r.Register<Goods>("Goods").Field("id", &Goods::id).Field("effect", &Goods::effect);
  r.Register<ShopExit>("ShopExit");
  // uiAnim is declared in BaseUI, so its pointer is taken from there.
  r.Register<GrandmaShopUI>("GrandmaShopUI")
      .Field("uiAnim", &BaseUI::uiAnim)
      .Field("tvButton", &GrandmaShopUI::tvButton)
      .Field("apoRewardUI", &GrandmaShopUI::apoRewardUI);
  r.Register<GrandmaShopDialogText>("GrandmaShopDialogText")
      .Field("node", &GrandmaShopDialogText::node)
      .Field("sizeText", &GrandmaShopDialogText::sizeText)
      .Field("showText", &GrandmaShopDialogText::showText)
      .Field("clickImg", &GrandmaShopDialogText::clickImg)
      .Field("clickNote", &GrandmaShopDialogText::clickNote)
      .Field("worldSpeed", &GrandmaShopDialogText::worldSpeed);
  // The arrows themselves are not listed, since Prepare makes them from the template.
  r.Register<GrandmaShopTipControl>("GrandmaShopTipControl")
      .Field("goods", &GrandmaShopTipControl::goods)
      .Field("tv", &GrandmaShopTipControl::tv)
      .Field("noteArrowTemplate", &GrandmaShopTipControl::noteArrowTemplate)
      .Field("goodsArrowYOffset", &GrandmaShopTipControl::goodsArrowYOffset)
      .Field("tvArrowYOffset", &GrandmaShopTipControl::tvArrowYOffset);
  r.Register<Apo>("Apo")
      .Field("chatBubble", &Apo::chatBubble)
      .Field("apoAnimationDispose", &Apo::apoAnimationDispose)
      .Field("grandmaShop", &Apo::grandmaShop);
  r.Register<TV>("TV").Field("watchTvImage", &TV::watchTvImage);
  // Has no fields to set: its collaborators arrive through InitDP.
  r.Register<RewardManager>("RewardManager");
  r.Register<ApoReward>("ApoReward").Field("rewardPositions", &ApoReward::rewardPositions);
}

}  // namespace hw
