#pragma once
// One goods on a shelf: it lifts, grows and glows while the child stands at it, showing its
// price tag, and settles back when he leaves.
#include <memory>
#include <string>

#include "actors/child/IShopGoods.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "run/tables/GameGoodsConfig.h"

namespace hw {

class ChildGameControl;
class GameObject;
class ImageOutlineEffect;
class LevelControl;
class Tween;

enum class GoodsShowState { Normal = 0, Up = 1 };

class Goods : public Component, public IShopGoods {
 public:
  static constexpr float kLift = 1.5f;
  static constexpr float kGrow = 1.5f;
  static constexpr float kSeconds = 0.2f;

  std::string id;
  GoodsShowState goodsShowState = GoodsShowState::Normal;
  GameGoodsConfig goodsConfig;
  Handle<GameObject> priceTag;
  Vec3 originPosition{};
  Vec3 originScale{1, 1, 1};
  Handle<ImageOutlineEffect> effect;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<ChildGameControl> child, Handle<LevelControl> level);
  const std::string& goodsId() const override { return id; }

  // The child's touch and exit events; only this goods' own id counts.
  void OnTouch(const std::string& goodsId);
  void OnExit(const std::string& goodsId);

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool InShop() const;
  void KillTweens();
  void Show(GameObject* g, bool on);

  Handle<ChildGameControl> child_;
  Handle<LevelControl> level_;
  std::shared_ptr<Tween> move_, scale_;
  ConnectionBag subscriptions_;
  bool started_ = false;
};

}  // namespace hw
