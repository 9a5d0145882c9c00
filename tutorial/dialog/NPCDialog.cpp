/*
 * Runs one spoken line at a time as a chain of tweens and moves dialogState_ along with it. Say
 * builds the chain: slide in if hidden, type, wait, show the marker and, unless manual, click by
 * itself. A tap goes through OnClickDialog, which either finishes the typing early or ends the
 * line; both kinds of click meet in Clicked, which raises onClickEvent. KillTween comes before
 * each new movement or line, so tween_ and closeTimer_ never drive the box together. Callbacks
 * hold handles, so one that fires after the box is gone does nothing.
 */
#include "tutorial/dialog/NPCDialog.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypedText.h"
#include "engine/ui/Utf8.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/ui/EventTriggerListener.h"

namespace hw {

namespace {
RectTransform* RectOf(Component* c) { return c ? c->gameObject().GetComponent<RectTransform>() : nullptr; }
void SetActive(GameObject* g, bool active) {
  if (g && g->activeSelf() != active) g->SetActive(active);
}
}  // namespace

bool NPCDialog::hasShow() const {
  GameObject* n = node.Get();
  return n && n->activeSelf();
}

void NPCDialog::SetHasShow(bool shown) { SetActive(node.Get(), shown); }

RectTransform* NPCDialog::Box() const { return gameObject().GetComponent<RectTransform>(); }

void NPCDialog::Awake() {
  if (Image* tap = clickImg.Get()) {
    Handle<NPCDialog> self = GetHandle<NPCDialog>();
    EventTriggerListener::Get(tap->gameObject())->onClick = [self](GameObject&) {
      if (NPCDialog* box = self.Get()) box->OnClickDialog();
    };
  }
  if (RectTransform* balloon = RectOf(dialogNode.Get())) defaultSizeDelta_ = balloon->sizeDelta;
  curSizeDelta_ = defaultSizeDelta_;
}

void NPCDialog::Start() {
  // One canvas width to the left: a canvas 1920 wide gives -1920. Without a canvas the field's
  // value stays.
  if (RectTransform* c = canvas.Get()) hideX = -c->size().x;
  if (RectTransform* box = Box()) box->anchoredPosition = {hideX, box->anchoredPosition.y};
  SetHasShow(false);
  dialogState_ = DailogStateEnum::Hide;
}

void NPCDialog::OnDisable() { KillTween(); }

void NPCDialog::PostSound(std::uint32_t event) {
  if (AudioEngine* audio = AudioEngine::Of(engine())) audio->PostEvent(event, &gameObject());
}

void NPCDialog::KillTween() {
  if (tween_) {
    auto dying = std::move(tween_);
    dying->Kill();
  }
  // The marker timer of a tap during typing would cut the next line short.
  if (closeTimer_) {
    auto dying = std::move(closeTimer_);
    dying->Kill();
  }
  PostSound(SoundIds::EVENTS::STOP_SAY);
}

std::shared_ptr<Tween> NPCDialog::Slide(float toX, bool realTime) {
  Handle<RectTransform> box = Box() ? Box()->GetHandle<RectTransform>() : Handle<RectTransform>();
  auto slide = Tweens::To(
      engine(), [box] { return box.Get() ? box.Get()->anchoredPosition.x : 0.f; },
      [box](const float& x) {
        if (RectTransform* b = box.Get()) b->anchoredPosition.x = x;
      },
      toX, kSlideSeconds);
  slide->SetUpdate(realTime);
  slide->SetTarget(GetHandle<NPCDialog>());
  return slide;
}

// Slides the box in on real time without its balloon, which stays off until Say turns it on.
// dialogState_ is left as it was.
float NPCDialog::Show() {
  KillTween();
  if (RectTransform* balloon = RectOf(dialogNode.Get())) balloon->sizeDelta = curSizeDelta_;
  tween_ = Slide(0, true);
  SetHasShow(true);
  if (Image* balloon = dialogNode.Get()) SetActive(&balloon->gameObject(), false);
  return kSlideSeconds;
}

// Taps are cut off at once, but the node stays active and the state stays at hiding until the
// slide completes.
float NPCDialog::Hide() {
  if (Image* tap = clickImg.Get()) SetActive(&tap->gameObject(), false);
  KillTween();
  dialogState_ = DailogStateEnum::hiding;
  Handle<NPCDialog> self = GetHandle<NPCDialog>();
  tween_ = Slide(hideX, false);
  tween_->OnComplete([self] {
    if (NPCDialog* box = self.Get()) {
      box->SetHasShow(false);
      box->dialogState_ = DailogStateEnum::Hide;
    }
  });
  // A size set for one showing does not carry over to the next.
  curSizeDelta_ = defaultSizeDelta_;
  return kSlideSeconds;
}

void NPCDialog::ShowMarker() {
  dialogState_ = DailogStateEnum::WaitClick;
  SetActive(clickNote.Get(), true);
}

// timeLimit is the least time for the line in real seconds; speed is seconds per character, with
// zero or less meaning worldSpeed.
void NPCDialog::Say(const std::string& dialog, float timeLimit, bool manual, float autoClickDelay, float speed,
                    bool interaction) {
  dialogValue_ = i18nUtil::GetText(dialog);
  KillTween();
  if (Image* tap = clickImg.Get()) SetActive(&tap->gameObject(), interaction);
  dialogState_ = DailogStateEnum::Talking;
  canCloseTime_ = engine().time().realtimeSinceStartup() + timeLimit;
  if (speed <= 0) speed = worldSpeed;
  const float typing = speed * static_cast<float>(Utf8::Length(dialogValue_));
  // The pause after typing. 20 characters at 0.05 take 1 second, so a timeLimit of 3 leaves 2; a
  // timeLimit of 1 leaves none and the default of 0.5 is used.
  float wait = timeLimit - typing;
  if (wait <= 0) wait = defaultClickCloseDelay;
  if (Image* balloon = dialogNode.Get()) SetActive(&balloon->gameObject(), true);
  SetActive(clickNote.Get(), false);

  Handle<NPCDialog> self = GetHandle<NPCDialog>();
  auto sequence = Tweens::NewSequence(engine());
  if (!hasShow()) {
    if (RectTransform* balloon = RectOf(dialogNode.Get())) balloon->sizeDelta = curSizeDelta_;
    SetHasShow(true);
    sequence->Append(Slide(0, true));
  }
  // Emptied now, not in the chain, so the last line is not seen while the box slides in.
  if (Text* text = dialogText.Get()) text->SetText("");
  sequence->AppendCallback([self] {
    if (NPCDialog* box = self.Get()) box->PostSound(SoundIds::EVENTS::PLAY_SAY);
  });
  Handle<Text> text = dialogText;
  sequence->Append(TypedText::Type(
      engine(),
      [text](std::string_view shown) {
        if (Text* t = text.Get()) t->SetText(std::string(shown));
      },
      dialogValue_, typing));
  sequence->AppendCallback([self] {
    if (NPCDialog* box = self.Get()) {
      box->PostSound(SoundIds::EVENTS::STOP_SAY);
      box->dialogState_ = DailogStateEnum::EndTalkingDelay;
    }
  });
  sequence->AppendInterval(wait);
  sequence->AppendCallback([self] {
    if (NPCDialog* box = self.Get()) box->ShowMarker();
  });
  if (!manual) {
    // autoClickDelay counts from the end of typing, so the wait already spent comes off: 5 with a
    // wait of 2 leaves 3 after the marker.
    sequence->AppendInterval(std::max(0.f, autoClickDelay - wait));
    // Only a box still waiting: a player's tap already gave this line its click.
    sequence->AppendCallback([self] {
      NPCDialog* box = self.Get();
      if (box && box->dialogState_ == DailogStateEnum::WaitClick) box->Clicked();
    });
  }
  sequence->SetUpdate(true);
  sequence->SetTarget(self);
  tween_ = sequence;
}

void NPCDialog::OnClickDialog() {
  if (dialogState_ == DailogStateEnum::WaitClick) {
    PostSound(SoundIds::EVENTS::PLAY_CLICK_UI_COMMON);
    Clicked();
    return;
  }
  if (dialogState_ != DailogStateEnum::Talking) return;
  KillTween();
  if (Text* text = dialogText.Get()) text->SetText(dialogValue_);
  dialogState_ = DailogStateEnum::EndTalkingDelay;
  double left = canCloseTime_ - engine().time().realtimeSinceStartup();
  // The marker still keeps to timeLimit: with 3 seconds, a tap after 1 brings it 2 later, and a
  // tap after 2.8 brings it the least 0.5 later.
  float delay = static_cast<float>(std::clamp(left, static_cast<double>(defaultClickCloseDelay), 300.0));
  Handle<NPCDialog> self = GetHandle<NPCDialog>();
  // On real time and tied to the box, like the line itself.
  closeTimer_ = Tweens::DelayedCall(engine(), delay, [self] {
    if (NPCDialog* box = self.Get()) {
      box->closeTimer_.reset();
      box->ShowMarker();
    }
  });
  closeTimer_->SetUpdate(true);
  closeTimer_->SetTarget(self);
}

void NPCDialog::Clicked() {
  // Set before the event, since a listener may call Say, whose Talking state must stand.
  dialogState_ = DailogStateEnum::Clicked;
  // The tap area goes before the listeners hear the click: a next line they start turns it
  // on again, and it must not catch every later tap once the box is done.
  if (Image* tap = clickImg.Get()) SetActive(&tap->gameObject(), false);
  onClickEvent.Raise();
}

// Only stored; it reaches the balloon at the next Show, or at a Say that finds the box hidden.
void NPCDialog::SetSizeDelta(float width, float height) { curSizeDelta_ = {width, height}; }

float NPCDialog::SwitchAvatar(const std::string& target) {
  std::string sprite;
  for (const std::string& picture : avatarArr) {
    std::string_view name = picture;
    if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // A picture ui/cat is found by cat, and the first match wins; with no match the avatar gets an
    // empty name.
    if (name == target) {
      sprite = picture;
      break;
    }
  }
  if (!hasShow()) {
    if (Image* img = avatarImg.Get()) img->sprite = sprite;
    return 0;
  }
  // A switch still under way is stopped, so two routines do not hide and show in turn.
  StopAllCoroutines();
  StartCoroutine(SwitchAvatarRoutine(std::move(sprite)));
  return 0.4f;
}

// The picture changes once the box has had time to slide out. The name is taken by value because
// the routine outlives the call.
Routine NPCDialog::SwitchAvatarRoutine(std::string sprite) {
  Hide();
  co_await WaitForSeconds(kSlideSeconds);
  if (Image* img = avatarImg.Get()) img->sprite = sprite;
  Show();
}

}  // namespace hw
