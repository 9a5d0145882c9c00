#pragma once
// The tunnel shop's commands: the shopkeeper's bubble, the arrows over the goods and the TV,
// the discount, and the waits for the shop's cut-scene and for a purchase.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {

class GrandmaShop;
class GrandmaShopDialogText;
class GrandmaShopTipControl;
class LevelControl;

class GrandmaShowByShopCommandDispose : public ICommandDispose {
 public:
  explicit GrandmaShowByShopCommandDispose(Handle<GrandmaShopDialogText> bubble) : bubble_(bubble) {}
  CommandType commandType() const override { return CommandType::GrandmaShowByShop; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  Handle<GrandmaShopDialogText> bubble_;
};

class GrandmaHideByShopCommandDispose : public ICommandDispose {
 public:
  explicit GrandmaHideByShopCommandDispose(Handle<GrandmaShopDialogText> bubble) : bubble_(bubble) {}
  CommandType commandType() const override { return CommandType::GrandmaHideByShop; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  Handle<GrandmaShopDialogText> bubble_;
};

// Completes at the bubble's click: the tap on a manual line, or the bubble's own click once an
// automatic line is typed and its delay has passed.
class GrandmaSayByShopCommandDispose : public ICommandDispose {
 public:
  explicit GrandmaSayByShopCommandDispose(Handle<GrandmaShopDialogText> bubble) : bubble_(bubble) {}
  CommandType commandType() const override { return CommandType::GrandmaSayByShop; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) override;

 private:
  Handle<GrandmaShopDialogText> bubble_;
  ScopedConnection click_;
  bool complete_ = true;
};

// Completes at the level's next enter-shop event (the shop's cut-scene has played).
class WaitEnterShopCommandDispose : public ICommandDispose {
 public:
  explicit WaitEnterShopCommandDispose(Handle<LevelControl> level) : level_(level) {}
  CommandType commandType() const override { return CommandType::WaitEnterShop; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) override;

 private:
  Handle<LevelControl> level_;
  ScopedConnection enter_;
  bool complete_ = true;
};

// The four arrow commands share one class: which arrows, and shown or hidden.
class ShopTipCommandDispose : public ICommandDispose {
 public:
  ShopTipCommandDispose(CommandType type, Handle<GrandmaShopTipControl> tips) : type_(type), tips_(tips) {}
  CommandType commandType() const override { return type_; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  CommandType type_;
  Handle<GrandmaShopTipControl> tips_;
};

class ShowShopGoodsTipCommandDispose : public ShopTipCommandDispose {
 public:
  explicit ShowShopGoodsTipCommandDispose(Handle<GrandmaShopTipControl> tips)
      : ShopTipCommandDispose(CommandType::ShowShopGoodsTip, tips) {}
};
class HideShopGoodsTipCommandDispose : public ShopTipCommandDispose {
 public:
  explicit HideShopGoodsTipCommandDispose(Handle<GrandmaShopTipControl> tips)
      : ShopTipCommandDispose(CommandType::HideShopGoodsTip, tips) {}
};
class ShowShopTVTipCommandDispose : public ShopTipCommandDispose {
 public:
  explicit ShowShopTVTipCommandDispose(Handle<GrandmaShopTipControl> tips)
      : ShopTipCommandDispose(CommandType::ShowShopTVTip, tips) {}
};
class HideShopTVTipCommandDispose : public ShopTipCommandDispose {
 public:
  explicit HideShopTVTipCommandDispose(Handle<GrandmaShopTipControl> tips)
      : ShopTipCommandDispose(CommandType::HideShopTVTip, tips) {}
};

// Completes at the shop's next purchase; one made before the command does not count.
class WaitBuyGoodsCommandDispose : public ICommandDispose {
 public:
  explicit WaitBuyGoodsCommandDispose(Handle<GrandmaShop> shop) : shop_(shop) {}
  CommandType commandType() const override { return CommandType::WaitBuyGoods; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) override;

 private:
  Handle<GrandmaShop> shop_;
  ScopedConnection buy_;
  bool complete_ = true;
};

// Every sale price times the discount (rounded down), for the rest of the level.
class ShopGoodsDiscountCommandDispose : public ICommandDispose {
 public:
  explicit ShopGoodsDiscountCommandDispose(Handle<GrandmaShop> shop) : shop_(shop) {}
  CommandType commandType() const override { return CommandType::ShopGoodsDiscount; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  Handle<GrandmaShop> shop_;
};

}  // namespace hw
