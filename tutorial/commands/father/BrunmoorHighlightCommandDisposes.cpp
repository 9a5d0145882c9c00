/*
 * Guides the player's eye through the support lesson by animating holes in a dark overlay, then
 * waits for the do-button to be released. Enabling sets up the holes and hides the button, and a
 * timed sequence brings it back later; the waiting handler finds that same button through the
 * shared look-up and subscribes to its release. Enabling and disabling report completion at once,
 * so the lesson moves on while the animation still runs.
 */
#include "tutorial/commands/father/BrunmoorHighlightCommandDisposes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "progression/widgets/LongPress.h"
#include "progression/widgets/ScreenFitting.h"
#include "run/hud/PlayerControlUI.h"
#include "tutorial/commands/guide/HighlightHoles.h"
#include "tutorial/control/TutorialEnv.h"
#include "tutorial/effect/DarkEffect.h"

namespace hw {

namespace {
constexpr const char* kTutorialUIControl = "TutorialUIControl";
constexpr const char* kDoButtonPath = "ControlUI/ButtonDo";
}  // namespace

// Goes from the environment to the hidden holder and down the child path; a missing link at any
// step gives null, which callers must handle.
GameObject* FindTutorialDoButton(const CommandLookup& lookup) {
  TutorialEnv* env = lookup.Get<TutorialEnv>();
  GameObject* holder = env ? env->GetHideEntity(kTutorialUIControl) : nullptr;
  Transform* button = holder ? holder->transform().Find(kDoButtonPath) : nullptr;
  return button ? &button->gameObject() : nullptr;
}

// Stops the animation with its handler, so its delayed callback does not fire afterwards.
EnableBrunmoorHighlightCommandDispose::~EnableBrunmoorHighlightCommandDispose() {
  if (sequence_) sequence_->Kill();
}

void EnableBrunmoorHighlightCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  DarkEffect* effect = lookup_.HighlightEffect();
  if (!effect) {
    log::Warn("[CommandDispose] [EnableBrunmoorHighlight]: not find DarkEffect");
    return;
  }
  // The previous animation is stopped before the holes are rebuilt, so it cannot go on resizing
  // them.
  if (sequence_) sequence_->Kill();
  sequence_.reset();
  const auto& record = RecordOf<EnableBrunmoorHighlightCommand>(command);
  effect->SetEnabled(true);
  effect->_items.clear();
  const std::string tipName = Text(record.tipNode);
  const std::string doBtnName = Text(record.doBtnNode);
  GameObject* tip = lookup_.FindActive(tipName);
  GameObject* doBtnNode = lookup_.FindActive(doBtnName);
  // A missing hole is left out; the other still guides the player.
  if (!tip) log::Warn("[CommandDispose] [EnableBrunmoorHighlight]: not find tipNode(", tipName, ")");
  if (!doBtnNode) log::Warn("[CommandDispose] [EnableBrunmoorHighlight]: not find doBtnNode(", doBtnName, ")");
  // The tip's hole starts as wide as the screen and closes in to 275.
  if (tip) effect->_items.push_back({tip->GetHandle(), lookup_.ScreenWidth()});
  if (doBtnNode) {
    if (auto* follow = doBtnNode->GetComponent<FollowUI>()) follow->Fix();
    // This hole stays at radius 0 until the sequence opens it, so only the tip is lit at first.
    effect->_items.push_back({doBtnNode->GetHandle(), 0});
  }

  // Hidden until the callback below; enabling the spotlight again therefore also takes back a
  // button shown earlier.
  GameObject* doButton = FindTutorialDoButton(lookup_);
  if (doButton)
    doButton->SetActive(false);
  else
    log::Warn("[CommandDispose] [EnableBrunmoorHighlight]: not find TutorialUIControl/ControlUI/ButtonDo");
  Handle<GameObject> button = doButton ? doButton->GetHandle() : Handle<GameObject>();
  PlayerControlUI* controls = lookup_.Get<PlayerControlUI>();
  Handle<GameObject> note = controls ? controls->actionBtnNote : Handle<GameObject>();

  // The sequence outlives this call, so it gets handles; for a missing hole the handle is empty.
  Handle<DarkEffect> self = effect->GetHandle<DarkEffect>();
  Handle<GameObject> tipHole = tip ? tip->GetHandle() : Handle<GameObject>();
  Handle<GameObject> doHole = doBtnNode ? doBtnNode->GetHandle() : Handle<GameObject>();
  Engine& engine = effect->engine();
  auto sequence = Tweens::NewSequence(engine);
  sequence->Append(TweenHoleRadius(engine, self, tipHole, kTipRadius, kTipSeconds));
  sequence->AppendInterval(kTipHoldSeconds);
  // Runs at about 3.8 s, after 0.8 s of closing and 3 s of holding. The second hole jumps to 600
  // and then shrinks to 200 in 0.5 s, ending at about 4.3 s.
  sequence->AppendCallback([self, doHole, button, note] {
    SetHoleRadius(self, doHole, kDoButtonStartRadius);
    if (GameObject* b = button.Get()) b->SetActive(true);
    if (GameObject* n = note.Get()) n->SetActive(true);
  });
  sequence->Append(TweenHoleRadius(engine, self, doHole, kDoButtonRadius, kDoButtonSeconds));
  sequence->SetTarget(self);
  sequence_ = sequence;
}

void DisableBrunmoorHighlightCommandDisopse::Excute(const ICommand&) {
  complete_ = true;
  DarkEffect* effect = lookup_.HighlightEffect();
  if (!effect) {
    log::Warn("[CommandDispose] [DisableBrunmoorHighlight]: not find DarkEffect");
    return;
  }
  effect->SetEnabled(false);
}

void WaitClickTutorialDoBtnCommandDisopse::Excute(const ICommand&) {
  // A subscription from an earlier run is dropped first, so an old release cannot complete the new
  // wait.
  released_.Disconnect();
  complete_ = false;
  GameObject* button = FindTutorialDoButton(lookup_);
  auto* press = button ? button->GetComponent<LongPress>() : nullptr;
  if (!press) {
    // Without the button nothing could ever be released: the lesson goes on.
    log::Warn("[CommandDispose] [WaitClickTutorialDoBtn]: not find TutorialUIControl/ControlUI/ButtonDo");
    complete_ = true;
    return;
  }
  released_ = press->onUpEvent.Subscribe([this] {
    // One release is enough; later ones no longer reach this handler.
    released_.Disconnect();
    complete_ = true;
  });
}

}  // namespace hw
