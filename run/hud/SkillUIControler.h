#pragma once
// The bomb gauge on the "Bomb" button: a bar filled by the bomb energy in the colour of the
// bombs held, the full bar behind it from one bomb on, a ball for the second and the third
// bomb, and the count's digits. It animates towards the bomb manager's state: filling bar by
// bar on an add, and the use clip on a throw. A tap on its area throws.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace hw {

class BoomManager;
class Button;
class Image;
class LegacyAnimation;

class SkillUIControler : public Component {
 public:
  static constexpr int MAX_ENERGY = 100;
  static constexpr const char* kAddClip = "ChildBoomLever3";
  static constexpr const char* kUseClip = "ChildBoomLever3Use";

  Handle<Image> beforSlide;
  Handle<Image> backSlide;
  Handle<Image> centerEnergyBall;
  Handle<Image> rightEnergyBall;
  Handle<Image> beforNumberImg;
  Handle<Image> afterberNumberImg;
  std::vector<std::string> numberSpriteArr;
  std::vector<Color> colorArr;
  Handle<Button> clickImg;
  Handle<LegacyAnimation> anim;
  float changeEnergyDurtion = 0.5f;
  float useBoomChangeTiming = 0.2f;
  float useBoomAnimDuraction = 0.4f;
  int ballNum = 0;
  int energyValue = 0;

  SkillUIControler();
  static void Register();
  void InitDP(Container& container) override;
  void SetBoomManager(Handle<BoomManager> mgr);

  // The static drawing for n bombs and energy e.
  void setEnergyState(int n, float e);
  void setBallStaet(int n);
  float GetCurrentShowTotalEnergy() const;
  void setEnergyStateEase(int target);
  void onCompleteAddBallAnimationCB();
  bool addRunning() const { return !addSteps_.empty(); }
  bool useRunning() const { return useTimer_ >= 0; }
  // Advances the running animations.
  void Step(float dt);

 protected:
  void Start() override;
  void Update() override;

 private:
  struct AddStep {
    float to = 0;
    float duration = 0;
    int levelUp = -1;  // the level k completed at the end of the step; -1: the last, partial step
  };
  void OnBoomChanged();
  void AddEnergyEase(int from, int target);
  void CompleteAdd();
  void FinishAddStep(const AddStep& s);
  void UseEnergyEase(int target);
  void EndUse();
  Color ColorAt(int i) const;
  const std::string* DigitAt(int i) const;
  void Show(const Handle<Image>& image, bool on) const;
  bool Shown(const Handle<Image>& image) const;

  Handle<BoomManager> boom_;
  ConnectionBag subscriptions_;
  std::vector<AddStep> addSteps_;
  float stepFrom_ = 0;
  float stepTime_ = 0;
  float useTimer_ = -1;
  bool useChanged_ = false;
  int useTarget_ = 0;
  int expectedBalls_ = 0;
  int expectedEnergy_ = 0;
  float centerBallX_ = 0;
};

// The bomb button's own switch; nothing in the game calls it.
class BoomBtn : public Component {
 public:
  void show() { gameObject().SetActive(true); }
  void hide() { gameObject().SetActive(false); }
};

}  // namespace hw
