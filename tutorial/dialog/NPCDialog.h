#pragma once
// The tutorial's speech box: slides in from the left, types a localised line on real time,
// waits a least time, shows the tap marker and reports the player's tap (or an automatic
// one) through onClickEvent. One tween at a time: every show, hide or line kills the last.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace hw {

class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class Tween;

enum class DailogStateEnum {
  Showing = 0,
  Show = 1,
  Talking = 2,
  EndTalkingDelay = 3,
  WaitClick = 4,
  Clicked = 5,
  hiding = 6,
  Hide = 7
};

class NPCDialog : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // Editor values. The pictures are sprite names; a picture is found by the last part of its name.
  std::vector<std::string> avatarArr;
  Handle<Image> avatarImg;
  Handle<GameObject> node;
  Handle<Text> dialogText;
  Handle<Image> dialogNode;
  Handle<GameObject> clickNote;
  Handle<Image> clickImg;
  Handle<RectTransform> canvas;
  float worldSpeed = 0.05f;
  float defaultClickCloseDelay = 0.5f;

  Event<> onClickEvent;
  float hideX = -2920;

  bool hasShow() const;
  void SetHasShow(bool shown);
  DailogStateEnum dialogState() const { return dialogState_; }
  const std::string& dialogValue() const { return dialogValue_; }
  Vec2 curSizeDelta() const { return curSizeDelta_; }

  float Show();
  float Hide();
  void Say(const std::string& dialog, float timeLimit, bool manual, float autoClickDelay, float speed,
           bool interaction);
  void SetSizeDelta(float width, float height);
  float SwitchAvatar(const std::string& target);
  // The tap on the tap area, as the pointer listener calls it.
  void OnClickDialog();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void KillTween();
  void PostSound(std::uint32_t event);
  RectTransform* Box() const;
  std::shared_ptr<Tween> Slide(float toX, bool realTime);
  void ShowMarker();
  // The one step of a click, the player's or the automatic one.
  void Clicked();
  Routine SwitchAvatarRoutine(std::string sprite);

  DailogStateEnum dialogState_ = DailogStateEnum::Hide;
  std::string dialogValue_;
  std::shared_ptr<Tween> tween_;
  std::shared_ptr<Tween> closeTimer_;
  double canCloseTime_ = 0;
  Vec2 defaultSizeDelta_{};
  Vec2 curSizeDelta_{};
};

}  // namespace hw
