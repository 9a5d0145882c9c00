#pragma once
// The shop's exit sign, shown only while the child is in the shop, and the shop overlay
// (TV button, the TV reward popup) shown only then too.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class Button;
class ChildGameControl;
class GameObject;
class LevelControl;
class UIControl;

class ShopExit : public Component {
 public:
  void InitDP(Container& container) override;
  void SetLevel(Handle<LevelControl> level);

 private:
  ConnectionBag subscriptions_;
};

// Shown on the level's enter-shop event and hidden on leave-shop: nothing else opens it.
// The screen base is not built yet, so this is a plain component that toggles its panel.
class GrandmaShopUI : public Component {
 public:
  Handle<Button> tvButton;
  // The TV reward popup; the child's TV reward finds it through the screen controller.
  Handle<GameObject> apoRewardUI;
  // What shows and hides (the overlay's own panel; its object when empty).
  Handle<GameObject> panel;
  // The TV button's tap, in the shop only. Until the child's tap-to-watch action lands this
  // is all the button does; the child's controller subscribes to it.
  Event<> onTapTv;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> level, Handle<ChildGameControl> child);
  bool shown() const;
  void Open();
  void Close();

 protected:
  void Start() override;

 private:
  GameObject* Panel();
  Handle<LevelControl> level_;
  Handle<ChildGameControl> child_;
  ConnectionBag subscriptions_;
  bool bound_ = false;
};

}  // namespace hw
