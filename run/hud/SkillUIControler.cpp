/*
 * Shows bombs and energy as a front fill bar, a back bar, extra balls and a number, and animates
 * between states. Manager events reach OnBoomChanged, which folds both values into one total,
 * bombs * MAX_ENERGY + energy, and compares it with the total read back from the images. A higher
 * total queues fill steps, a lower one starts a timed use, and Step advances both with the frame
 * time. ballNum and energyValue keep the last reported state, so a change that arrives during a
 * use can be caught up when it ends.
 */
#include "run/hud/SkillUIControler.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "run/bomb/BoomManager.h"

namespace hw {

SkillUIControler::SkillUIControler() {
  // Registered under a string, so the name must match the one its caller uses.
  RegisterHandler("onCompleteAddBallAnimationCB", std::function<void()>([this] { onCompleteAddBallAnimationCB(); }));
}

void SkillUIControler::Register() {
  ComponentRegistry::Instance()
      .Register<SkillUIControler>("SkillUIControler")
      .Field("beforSlide", &SkillUIControler::beforSlide)
      .Field("backSlide", &SkillUIControler::backSlide)
      .Field("centerEnergyBall", &SkillUIControler::centerEnergyBall)
      .Field("rightEnergyBall", &SkillUIControler::rightEnergyBall)
      .Field("beforNumberImg", &SkillUIControler::beforNumberImg)
      .Field("afterberNumberImg", &SkillUIControler::afterberNumberImg)
      .Field("numberSpriteArr", &SkillUIControler::numberSpriteArr)
      .Field("colorArr", &SkillUIControler::colorArr)
      .Field("clickImg", &SkillUIControler::clickImg)
      .Field("anim", &SkillUIControler::anim)
      .Field("changeEnergyDurtion", &SkillUIControler::changeEnergyDurtion)
      .Field("useBoomChangeTiming", &SkillUIControler::useBoomChangeTiming)
      .Field("useBoomAnimDuraction", &SkillUIControler::useBoomAnimDuraction);
}

void SkillUIControler::InitDP(Container& container) {
  // A manager set by hand before injection is kept. Either way it must be there before Start,
  // which subscribes and wires the button.
  if (!boom_) SetBoomManager(HandleOf(container.TryResolve<BoomManager>()));
}

void SkillUIControler::SetBoomManager(Handle<BoomManager> mgr) { boom_ = std::move(mgr); }

// Counts past the end of the palette keep its last colour; an empty palette gives white.
Color SkillUIControler::ColorAt(int i) const {
  if (colorArr.empty()) return Color{1, 1, 1, 1};
  return colorArr[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(colorArr.size()) - 1))];
}

// Null means there is no sprite for this count, and callers then leave the image as it is.
const std::string* SkillUIControler::DigitAt(int i) const {
  if (i < 0 || i >= static_cast<int>(numberSpriteArr.size())) return nullptr;
  return &numberSpriteArr[static_cast<std::size_t>(i)];
}

void SkillUIControler::Show(const Handle<Image>& image, bool on) const {
  if (Image* i = image.Get())
    if (i->gameObject().activeSelf() != on) i->gameObject().SetActive(on);
}

bool SkillUIControler::Shown(const Handle<Image>& image) const {
  Image* i = image.Get();
  return i && i->gameObject().activeSelf();
}

// Each ball wears the colour of a lower level. With n = 3 the front bar has colour 3, the back bar
// 2, the centre ball 1 and the right ball 0; a fourth bomb adds no further ball.
void SkillUIControler::setBallStaet(int n) {
  Show(centerEnergyBall, n >= 2);
  if (n >= 2)
    if (Image* ball = centerEnergyBall.Get()) ball->color = ColorAt(n - 2);
  Show(rightEnergyBall, n >= 3);
  if (n >= 3)
    if (Image* ball = rightEnergyBall.Get()) ball->color = ColorAt(n - 3);
}

// Sets the state at once, without animation. At n = 0 the back bar and the front number are
// hidden.
void SkillUIControler::setEnergyState(int n, float e) {
  if (Image* front = beforSlide.Get()) {
    front->SetFillAmount(e / MAX_ENERGY);
    front->color = ColorAt(n);
  }
  Show(backSlide, n >= 1);
  Show(beforNumberImg, n >= 1);
  if (n >= 1) {
    if (Image* back = backSlide.Get()) back->color = ColorAt(n - 1);
    for (const Handle<Image>* digit : {&beforNumberImg, &afterberNumberImg})
      if (Image* img = digit->Get(); img && DigitAt(n)) {
        img->sprite = *DigitAt(n);
        img->SetNativeSize();
      }
  }
  setBallStaet(n);
}

// Reads the total from the images, so an add cut short continues from what is visible. With
// MAX_ENERGY at 100, a fill of 0.4 with the back bar and centre ball shown gives 240.
float SkillUIControler::GetCurrentShowTotalEnergy() const {
  Image* front = beforSlide.Get();
  float total = front ? front->fillAmount * MAX_ENERGY : 0;
  for (const Handle<Image>* part : {&backSlide, &centerEnergyBall, &rightEnergyBall})
    if (Shown(*part)) total += MAX_ENERGY;
  return total;
}

void SkillUIControler::Start() {
  if (!anim)
    if (auto* a = GetComponent<LegacyAnimation>()) anim = a->GetHandle<LegacyAnimation>();
  // The front bar is always drawn as a fill, whatever its document says.
  if (Image* front = beforSlide.Get()) front->type = ImageType::Filled;
  subscriptions_.Clear();
  if (BoomManager* boom = boom_.Get()) {
    subscriptions_ += boom->OnBoomEnergyAdd.Subscribe([this](float) { OnBoomChanged(); });
    subscriptions_ += boom->OnBoomUse.Subscribe([this](int) { OnBoomChanged(); });
    // Floored, not rounded: 99.5 is not a bomb yet.
    ballNum = boom->boomNum();
    energyValue = static_cast<int>(std::floor(boom->boomEnergy()));
    setEnergyState(ballNum, static_cast<float>(energyValue));
  }
  if (Button* button = clickImg.Get()) {
    // The listener captures the handle and not this, so a click after the manager has gone does
    // nothing.
    Handle<BoomManager> boom = boom_;
    button->onClick.AddListener([boom] {
      if (BoomManager* b = boom.Get()) b->useBoom();
    });
  }
}

void SkillUIControler::OnBoomChanged() {
  BoomManager* boom = boom_.Get();
  if (!boom) return;
  int energy = static_cast<int>(std::floor(boom->boomEnergy()));
  // Must come before the two assignments below: UseEnergyEase works out the expected result from
  // the old ballNum and energyValue.
  setEnergyStateEase(boom->boomNum() * MAX_ENERGY + energy);
  ballNum = boom->boomNum();
  energyValue = energy;
}

void SkillUIControler::setEnergyStateEase(int target) {
  // A change during a use is not lost: OnBoomChanged still stores the new values and EndUse
  // compares them.
  if (useRunning()) return;
  // Rounded because the fill is a float and may come back slightly under the whole number it
  // stands for.
  auto shown = static_cast<int>(std::lround(GetCurrentShowTotalEnergy()));
  if (target > shown) {
    // A running add stops where it is and a new one starts from there.
    addSteps_.clear();
    AddEnergyEase(shown, target);
  } else if (target < shown) {
    // A running add is finished at once, so the use starts from a settled picture.
    CompleteAdd();
    if (useRunning()) {
      log::Warn("Use Boom Interval Short");
      return;
    }
    UseEnergyEase(target);
  }
}

// Splits the way from c to t at the full-bar marks. With MAX_ENERGY at 100, c = 80 and t = 130
// give one step to a full bar with levelUp 0 and one to 0.3 with levelUp -1, the second lasting
// 0.3 of changeEnergyDurtion. A target exactly on a mark, such as 100, needs no last part step.
void SkillUIControler::AddEnergyEase(int c, int t) {
  Image* front = beforSlide.Get();
  float builtFill = front ? front->fillAmount : 0;
  while (c < t) {
    if (c / MAX_ENERGY == t / MAX_ENERGY) {
      addSteps_.push_back({static_cast<float>(t % MAX_ENERGY) / MAX_ENERGY,
                           static_cast<float>(t - c) * 0.01f * changeEnergyDurtion, -1});
      break;
    }
    addSteps_.push_back({1, changeEnergyDurtion * (1 - builtFill), c / MAX_ENERGY});
    c = (c / MAX_ENERGY + 1) * MAX_ENERGY;
  }
  stepFrom_ = builtFill;
  stepTime_ = 0;
}

void SkillUIControler::FinishAddStep(const AddStep& s) {
  Image* front = beforSlide.Get();
  if (front) front->SetFillAmount(s.to);
  // A negative levelUp marks a step that ends inside a bar and earns no bomb.
  if (s.levelUp < 0) return;
  int k = s.levelUp;
  // The full bar becomes the back bar in its old colour k, and the front starts empty in the next
  // colour. Only the rear number changes here; the front one follows in
  // onCompleteAddBallAnimationCB.
  Show(backSlide, true);
  if (Image* back = backSlide.Get()) back->color = ColorAt(k);
  if (front) {
    front->SetFillAmount(0);
    front->color = ColorAt(k + 1);
  }
  if (Image* after = afterberNumberImg.Get(); after && DigitAt(k + 1)) after->sprite = *DigitAt(k + 1);
  setBallStaet(k + 1);
  if (LegacyAnimation* a = anim.Get()) a->Play(kAddClip);
}

void SkillUIControler::CompleteAdd() {
  // Moved out first, so addSteps_ is already empty while the steps finish; the clear settles the
  // moved-from vector, whose content is otherwise unspecified.
  auto steps = std::move(addSteps_);
  addSteps_.clear();
  for (const AddStep& s : steps) FinishAddStep(s);
}

void SkillUIControler::onCompleteAddBallAnimationCB() {
  Image* before = beforNumberImg.Get();
  if (!before) return;
  if (const std::string* digit = DigitAt(ballNum)) {
    before->sprite = *digit;
    before->SetNativeSize();
  }
  before->SetAlpha(1);
}

void SkillUIControler::UseEnergyEase(int t) {
  if (useRunning()) return;
  int m = t / MAX_ENERGY;
  // The centre ball's x is remembered so that EndUse can put it back after the clip.
  if (Image* ball = centerEnergyBall.Get()) centerBallX_ = ball->transform().localPosition().x;
  // The state a plain use leads to: one bomb fewer and the same energy. EndUse checks against it.
  expectedBalls_ = ballNum - 1;
  expectedEnergy_ = energyValue;
  useTarget_ = t;
  if (Image* after = afterberNumberImg.Get()) {
    if (m == 0) {
      Show(afterberNumberImg, false);
    } else {
      Show(afterberNumberImg, true);
      if (DigitAt(m)) after->sprite = *DigitAt(m);
    }
  }
  if (LegacyAnimation* a = anim.Get()) a->Play(kUseClip);
  useTimer_ = 0;
  useChanged_ = false;
}

void SkillUIControler::EndUse() {
  // Reset first, because setEnergyStateEase below returns at once while a use is running.
  useTimer_ = -1;
  int m = useTarget_ / MAX_ENERGY;
  if (Image* ball = centerEnergyBall.Get()) {
    Vec3 p = ball->transform().localPosition();
    ball->transform().SetLocalPosition({centerBallX_, p.y, p.z});
  }
  setBallStaet(m);
  // A match means nothing else happened, so the target is set directly. Otherwise the rest is
  // eased: with MAX_ENERGY at 100, a use from 2 bombs and 30 energy expects 1 and 30, and 20
  // energy gained meanwhile leads to an add from 130 to 150.
  if (ballNum == expectedBalls_ && energyValue == expectedEnergy_)
    setEnergyState(m, static_cast<float>(useTarget_ % MAX_ENERGY));
  else
    setEnergyStateEase(ballNum * MAX_ENERGY + energyValue);
}

void SkillUIControler::Update() { Step(engine().time().deltaTime()); }

void SkillUIControler::Step(float dt) {
  if (useRunning()) {
    useTimer_ += dt;
    // Swaps the picture once, part way through the clip. It stands before the end check, so even
    // one long frame swaps before it ends.
    if (!useChanged_ && useTimer_ >= useBoomChangeTiming) {
      useChanged_ = true;
      setEnergyState(useTarget_ / MAX_ENERGY, static_cast<float>(useTarget_ % MAX_ENERGY));
    }
    if (useTimer_ >= std::max(useBoomAnimDuraction, useBoomChangeTiming) + 0.1f) EndUse();
  }
  // One long frame may finish several steps: with 0.05 left in a step and dt = 0.08, the remaining
  // 0.03 goes to the next.
  while (!addSteps_.empty() && dt > 0) {
    AddStep& s = addSteps_.front();
    float left = s.duration - stepTime_;
    Image* front = beforSlide.Get();
    // Being here means the duration is above zero, so the division below has no zero case.
    if (dt < left) {
      stepTime_ += dt;
      if (front) front->SetFillAmount(stepFrom_ + (s.to - stepFrom_) * (stepTime_ / s.duration));
      return;
    }
    dt -= std::max(0.0f, left);
    // Copied because the erase ends the life of the element s refers to.
    AddStep done = s;
    addSteps_.erase(addSteps_.begin());
    FinishAddStep(done);
    // Read back rather than taken from the step's target, since a level-up has just reset the fill
    // to 0.
    stepFrom_ = front ? front->fillAmount : 0;
    stepTime_ = 0;
  }
}

}  // namespace hw
