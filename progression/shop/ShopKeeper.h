#pragma once
// The shopkeeper behind the shelves: her speech bubble (a whole line at once while the child
// stands at a goods or the TV, or a typed line with talking sounds for the shop tutorial),
// the pointing arrows over the shelves and the TV, and her reactions to the child.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class BoneAnimationDispose;
class ChildGameControl;
class GameObject;
class GrandmaShop;
class Image;
class LevelControl;
class Sequence;
class Text;
class Transform;

class GrandmaShopDialogText : public Component {
 public:
  Handle<GameObject> node;
  Handle<Text> sizeText;
  Handle<Text> showText;
  Handle<Image> clickImg;
  Handle<GameObject> clickNote;
  float worldSpeed = 0.05f;  // seconds per typed character

  Event<> onClickEvent;

  float Show();
  float Hide();
  bool shown() const;
  void ShowText(const std::string& text);
  void Say(const std::string& key, float delay, bool manual);
  // The tap on clickImg, as its pointer listener calls it.
  void OnClick();

 protected:
  void Start() override;

 private:
  void Post(std::uint32_t event);
  std::shared_ptr<Sequence> sequence_;
};

class GrandmaShopTipControl : public Component {
 public:
  static constexpr float kStepSeconds = 1;

  std::vector<Handle<GameObject>> goods;
  Handle<GameObject> tv;
  std::string noteArrowTemplate;
  float goodsArrowYOffset = 1;
  float tvArrowYOffset = 1;

  std::vector<Handle<GameObject>> goodsArrow;
  Handle<GameObject> tvArrow;
  int goodsIdx = -1;

  void ShowGoodsTip();
  void HideGoodsTip();
  void ShowTVTip();
  void HideTVTip();
  bool timerRunning() const { return timerRunning_; }

 protected:
  void Update() override;

 private:
  void Prepare();
  void Step();
  GameObject* MakeArrow(Transform& anchor, float y);

  bool hasInit_ = false;
  bool timerRunning_ = false;
  float timer_ = 0;
};

class Apo : public Component {
 public:
  static constexpr const char* APO_TV_ASK = "ui/grandmashop/tvtip";

  Handle<GrandmaShopDialogText> chatBubble;
  Handle<BoneAnimationDispose> apoAnimationDispose;
  Handle<GrandmaShop> grandmaShop;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<ChildGameControl> child, Handle<LevelControl> level);

  void OnTouchGoods(const std::string& id);
  void OnTouchTV();
  void Quiet();

 protected:
  void Start() override;

 private:
  bool Ready() const;
  void Play(const std::string& name);

  Handle<ChildGameControl> child_;
  Handle<LevelControl> level_;
  ConnectionBag subscriptions_;
  bool subscribed_ = false;
};

}  // namespace hw
