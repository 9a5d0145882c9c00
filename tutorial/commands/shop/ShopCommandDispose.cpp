/*
 * Runs the shop commands against level components held by handle: the speech bubble, the tips, the
 * shop and the level control. One-shot commands call the component and return. The waiting ones
 * clear complete_, drop any earlier subscription, and set complete_ again when their event
 * arrives. The handles are read on each run, so a component that has gone is met with a warning.
 */
#include "tutorial/commands/shop/ShopCommandDispose.h"

#include "engine/core/Log.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopKeeper.h"
#include "run/level/LevelControl.h"

namespace hw {

namespace {
// Without the shop's part (a scene that binds these commands but has no shop) the command
// does nothing and completes, so the tutorial is never stuck on it.
void Missing(const char* command, const char* part) { log::Warn("[CommandDispose] [", command, "]: not find ", part); }
}  // namespace

void GrandmaShowByShopCommandDispose::Excute(const ICommand&) {
  if (GrandmaShopDialogText* bubble = bubble_.Get())
    bubble->Show();
  else
    Missing("GrandmaShowByShop", "GrandmaShopDialogText");
}

void GrandmaHideByShopCommandDispose::Excute(const ICommand&) {
  if (GrandmaShopDialogText* bubble = bubble_.Get())
    bubble->Hide();
  else
    Missing("GrandmaHideByShop", "GrandmaShopDialogText");
}

void GrandmaSayByShopCommandDispose::Excute(const ICommand& command) {
  complete_ = false;
  // A click meant for an earlier line must not complete this one.
  click_.Disconnect();
  GrandmaShopDialogText* bubble = bubble_.Get();
  const auto* say = dynamic_cast<const GrandmaSayByShopCommand*>(&command);
  if (!bubble || !say) {
    Missing("GrandmaSayByShop", "GrandmaShopDialogText");
    complete_ = true;
    return;
  }
  // Subscribing before Say also catches a click event raised while the line is being started. The
  // callback disconnects itself, so one click completes the command once.
  click_ = bubble->onClickEvent.Subscribe([this] {
    click_.Disconnect();
    complete_ = true;
  });
  bubble->Say(say->dialog.value_or(""), say->delay, !say->auto_);
}

void WaitEnterShopCommandDispose::Excute(const ICommand&) {
  complete_ = false;
  enter_.Disconnect();
  LevelControl* level = level_.Get();
  if (!level) {
    Missing("WaitEnterShop", "LevelControl");
    complete_ = true;
    return;
  }
  // Only an entry after this point counts; one that happened before the command ran is not
  // noticed.
  enter_ = level->onEnterShopEvent.Subscribe([this] {
    enter_.Disconnect();
    complete_ = true;
  });
}

// One body serves the four tip commands; type_ selects the call, and the command record is not
// read.
void ShopTipCommandDispose::Excute(const ICommand&) {
  GrandmaShopTipControl* tips = tips_.Get();
  if (!tips) {
    log::Warn("[CommandDispose] [", EnumName(type_), "]: not find GrandmaShopTipControl");
    return;
  }
  switch (type_) {
    case CommandType::ShowShopGoodsTip:
      tips->ShowGoodsTip();
      break;
    case CommandType::HideShopGoodsTip:
      tips->HideGoodsTip();
      break;
    case CommandType::ShowShopTVTip:
      tips->ShowTVTip();
      break;
    case CommandType::HideShopTVTip:
      tips->HideTVTip();
      break;
    default:
      break;
  }
}

void WaitBuyGoodsCommandDispose::Excute(const ICommand&) {
  complete_ = false;
  buy_.Disconnect();
  GrandmaShop* shop = shop_.Get();
  if (!shop) {
    Missing("WaitBuyGoods", "GrandmaShop");
    complete_ = true;
    return;
  }
  // The first successful purchase ends the wait, whichever goods it was, since the config argument
  // is ignored.
  buy_ = shop->OnBuySuccessInApoShop.Subscribe([this](const GameGoodsConfig&) {
    buy_.Disconnect();
    complete_ = true;
  });
}

void ShopGoodsDiscountCommandDispose::Excute(const ICommand& command) {
  GrandmaShop* shop = shop_.Get();
  const auto* discount = dynamic_cast<const ShopGoodsDiscountCommand*>(&command);
  // A record of another type takes the same path and gives the same warning as a missing shop.
  if (!shop || !discount) {
    Missing("ShopGoodsDiscount", "GrandmaShop");
    return;
  }
  shop->SetGoodsDiscount(discount->discount);
}

}  // namespace hw
