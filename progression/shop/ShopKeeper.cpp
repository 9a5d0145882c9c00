/*
 * Drives the shopkeeper's speech bubble, the hint arrows and her answers to the child. Apo listens
 * to the child's touch and exit events and to purchases, then has the bubble show a whole text or
 * hide. The bubble can also type a line through a tween sequence, which ends in onClickEvent
 * either by itself or after a tap. The arrows run apart from both, stepped by their own Update.
 * Callbacks keep handles and look the object up again when they fire, so one that has been
 * destroyed is skipped.
 */
#include "progression/shop/ShopKeeper.h"

#include <algorithm>

#include "actors/child/ChildGameControl.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypedText.h"
#include "engine/ui/Utf8.h"
#include "foundation/anim/BoneAnimationDispose.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/ui/EventTriggerListener.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopLookup.h"
#include "run/level/LevelControl.h"

namespace hw {

namespace {
// Takes null, and leaves an object alone when its own flag already has the wanted value, whatever
// its parents' state.
void SetActive(GameObject* g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

// ---- the bubble

void GrandmaShopDialogText::Start() {
  if (Image* tap = clickImg.Get()) {
    Handle<GrandmaShopDialogText> self = GetHandle<GrandmaShopDialogText>();
    EventTriggerListener::Get(tap->gameObject())->onClick = [self](GameObject&) {
      if (auto* bubble = self.Get()) bubble->OnClick();
    };
  }
}

void GrandmaShopDialogText::Post(std::uint32_t event) {
  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->PostEvent(event, &gameObject());
}

float GrandmaShopDialogText::Show() {
  SetActive(node.Get(), true);
  return 0;
}

float GrandmaShopDialogText::Hide() {
  SetActive(node.Get(), false);
  return 0;
}

bool GrandmaShopDialogText::shown() const {
  GameObject* n = node.Get();
  // A bubble whose parent is inactive counts as not shown, even if its node is switched on.
  return n && n->activeInHierarchy();
}

void GrandmaShopDialogText::ShowText(const std::string& text) {
  if (Text* t = sizeText.Get()) t->SetText(text);
  if (Text* t = showText.Get()) t->SetText(text);
}

// Types the line for a key, then waits for delay seconds. With manual set, the line then waits for
// a tap; otherwise onClickEvent is raised without one, so a listener can go on in the same way in
// both cases. A negative delay counts as 0.
void GrandmaShopDialogText::Say(const std::string& key, float delay, bool manual) {
  const std::string line = i18nUtil::GetText(key);
  // sizeText gets the full line at once, while showText starts empty and fills as the typing goes
  // on.
  if (Text* t = sizeText.Get()) t->SetText(line + "  ");
  if (Image* tap = clickImg.Get()) {
    SetActive(&tap->gameObject(), true);
    // The image is visible but takes no taps yet; only the end of a manual line turns them on, so
    // a line cannot be tapped away while it is being typed.
    tap->raycastTarget = false;
  }
  const float wait = std::max(delay, 0.0f);
  SetActive(clickNote.Get(), false);
  if (Text* t = showText.Get()) t->SetText("");
  // An earlier line still being typed would write into the same showText as the new one. Moving it
  // out first leaves the member empty.
  if (auto old = std::move(sequence_)) old->Kill();

  Handle<GrandmaShopDialogText> self = GetHandle<GrandmaShopDialogText>();
  auto sequence = Tweens::NewSequence(engine());
  sequence->AppendCallback([self] {
    if (auto* b = self.Get()) b->Post(SoundIds::EVENTS::PLAY_SAY);
  });
  Handle<Text> shown = showText;
  // The time depends on characters and not on bytes, so text in any script types at the same pace:
  // 20 characters at 0.05 seconds take 1 second.
  sequence->Append(TypedText::Type(
      engine(),
      [shown](std::string_view part) {
        if (Text* t = shown.Get()) t->SetText(std::string(part));
      },
      line, worldSpeed * static_cast<float>(Utf8::Length(line))));
  sequence->AppendCallback([self] {
    if (auto* b = self.Get()) b->Post(SoundIds::EVENTS::STOP_SAY);
  });
  sequence->AppendInterval(wait);
  sequence->AppendCallback([self, manual] {
    auto* b = self.Get();
    if (!b) return;
    if (manual) {
      if (Image* tap = b->clickImg.Get()) tap->raycastTarget = true;
      SetActive(b->clickNote.Get(), true);
    } else {
      b->onClickEvent.Raise();
    }
  });
  sequence->SetTarget(self);
  sequence_ = sequence;
}

void GrandmaShopDialogText::OnClick() {
  Post(SoundIds::EVENTS::PLAY_CLICK_UI_COMMON);
  onClickEvent.Raise();
  SetActive(clickNote.Get(), false);
  if (Image* tap = clickImg.Get()) {
    SetActive(&tap->gameObject(), false);
    tap->raycastTarget = false;
  }
}

// ---- the tips

GameObject* GrandmaShopTipControl::MakeArrow(Transform& anchor, float y) {
  GameObject* arrow = engine().Instantiate(noteArrowTemplate);
  if (!arrow) return nullptr;
  arrow->transform().SetParent(&anchor, false);
  const Vec3 at = anchor.localPosition();
  arrow->transform().SetLocalPosition({at.x, y, at.z});
  // Arrows are made hidden; Step and ShowTVTip switch them on when needed.
  arrow->SetActive(false);
  return arrow;
}

// Runs once, at the first tip, so anchors added later get no arrow. Empty anchors are skipped,
// which means goodsArrow can be shorter than goods and goodsIdx counts arrows, not anchors.
void GrandmaShopTipControl::Prepare() {
  if (hasInit_) return;
  hasInit_ = true;
  if (!goods.empty() && goodsArrow.empty())
    for (const auto& anchor : goods)
      if (GameObject* a = anchor.Get())
        if (GameObject* arrow = MakeArrow(a->transform(), goodsArrowYOffset)) goodsArrow.push_back(arrow->GetHandle());
  if (GameObject* a = tv.Get(); a && !tvArrow)
    if (GameObject* arrow = MakeArrow(a->transform(), tvArrowYOffset)) tvArrow = arrow->GetHandle();
}

// Moves the single lit arrow on by one and wraps round. With three arrows and goodsIdx at -1 it
// switches off index 2, then lights 0; the next steps light 1, 2 and 0 again.
void GrandmaShopTipControl::Step() {
  if (goodsArrow.empty()) return;
  const int n = static_cast<int>(goodsArrow.size());
  SetActive(goodsArrow[goodsIdx < 0 ? n - 1 : goodsIdx].Get(), false);
  goodsIdx = goodsIdx + 1 >= n ? 0 : goodsIdx + 1;
  SetActive(goodsArrow[goodsIdx].Get(), true);
}

void GrandmaShopTipControl::ShowGoodsTip() {
  Prepare();
  // An arrow left on by the last cycle would make two.
  HideGoodsTip();
  // Stepping here shows the first arrow at once, without waiting a full kStepSeconds for the
  // timer.
  Step();
  timerRunning_ = true;
  timer_ = 0;
}

void GrandmaShopTipControl::HideGoodsTip() {
  timerRunning_ = false;
  if (goodsIdx >= 0 && goodsIdx < static_cast<int>(goodsArrow.size())) SetActive(goodsArrow[goodsIdx].Get(), false);
  // Back to -1 so that the next tip begins with the first arrow again.
  goodsIdx = -1;
}

void GrandmaShopTipControl::ShowTVTip() {
  Prepare();
  SetActive(tvArrow.Get(), true);
}

void GrandmaShopTipControl::HideTVTip() { SetActive(tvArrow.Get(), false); }

void GrandmaShopTipControl::Update() {
  if (!timerRunning_) return;
  timer_ += engine().time().deltaTime();
  // The rest of the time is carried over to keep the pace even on slow frames: with 2.5 seconds
  // gathered it steps twice and keeps 0.5.
  while (timerRunning_ && timer_ >= kStepSeconds) {
    timer_ -= kStepSeconds;
    Step();
  }
}

// ---- the shopkeeper

void Apo::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<ChildGameControl>()), HandleOf(container.TryResolve<LevelControl>()));
}

void Apo::SetCollaborators(Handle<ChildGameControl> child, Handle<LevelControl> level) {
  child_ = std::move(child);
  level_ = std::move(level);
}

void Apo::Start() {
  // A second Start would subscribe again, and she would then answer each event twice.
  if (subscribed_) return;
  subscribed_ = true;
  Handle<Apo> self = GetHandle<Apo>();
  child_ = FindChildControl(engine(), child_);
  if (ChildGameControl* child = child_.Get()) {
    subscriptions_ += child->OnTouchGoods.Subscribe([self](std::string id) {
      if (Apo* a = self.Get()) a->OnTouchGoods(id);
    });
    subscriptions_ += child->OnExitGoods.Subscribe([self](std::string) {
      if (Apo* a = self.Get()) a->Quiet();
    });
    subscriptions_ += child->OnTouchTV.Subscribe([self] {
      if (Apo* a = self.Get()) a->OnTouchTV();
    });
    subscriptions_ += child->OnExitTV.Subscribe([self] {
      if (Apo* a = self.Get()) a->Quiet();
    });
  }
  // A sold goods leaves its shelf, so the text about it is taken down along with her talking
  // animation.
  if (GrandmaShop* shop = grandmaShop.Get())
    subscriptions_ += shop->OnBuySuccessInApoShop.Subscribe([self](const GameGoodsConfig&) {
      if (Apo* a = self.Get()) a->Quiet();
    });
}

// The handlers below depend on this test: they dereference the bubble without checking it again.
// It also makes her ignore the child outside the shop.
bool Apo::Ready() const {
  LevelControl* level = level_.Get();
  return chatBubble && level && level->inShop;
}

void Apo::Play(const std::string& name) {
  if (BoneAnimationDispose* anim = apoAnimationDispose.Get()) anim->Play(name);
}

void Apo::OnTouchGoods(const std::string& id) {
  if (!Ready()) return;
  GrandmaShop* shop = grandmaShop.Get();
  const GameGoodsConfig* row = shop ? shop->getGoodsConfigById(id) : nullptr;
  // An id that is not for sale, such as one just bought, leaves the bubble and the animation as
  // they are.
  if (!row) return;
  GrandmaShopDialogText* bubble = chatBubble.Get();
  bubble->Show();
  bubble->ShowText(i18nUtil::GetText(row->desc));
  Play("Talk");
}

void Apo::OnTouchTV() {
  if (!Ready()) return;
  GrandmaShop* shop = grandmaShop.Get();
  // The question about the TV is asked only until it has been watched; the shop holds that flag.
  if (!shop || shop->hasWatchTv()) return;
  GrandmaShopDialogText* bubble = chatBubble.Get();
  bubble->Show();
  // Show switches on only the node, so the bubble's own object is switched on as well.
  SetActive(&bubble->gameObject(), true);
  bubble->ShowText(i18nUtil::GetText(APO_TV_ASK));
  Play("Talk");
}

void Apo::Quiet() {
  if (!Ready()) return;
  chatBubble.Get()->Hide();
  Play("Idle");
}

}  // namespace hw
