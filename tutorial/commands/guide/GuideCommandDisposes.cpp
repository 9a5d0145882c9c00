/*
 * Runs the tutorial commands that create a hand prompt or a rectangular mask, redirect a mask,
 * wait for a button click, and switch the darkening around an object on or off. Scene objects are
 * looked up on each run through lookup_. The two creating commands share one path: the prefab
 * comes from TutorialEnv, Place settles parent, anchors and position, and Make instantiates. A
 * failed lookup leaves complete_ true so the command list can move on; only a click wait that
 * found a usable button returns with complete_ false.
 */
#include "tutorial/commands/guide/GuideCommandDisposes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/commands/guide/HighlightHoles.h"
#include "tutorial/control/TutorialEnv.h"
#include "tutorial/dialog/HandTutorialNote.h"
#include "tutorial/effect/DarkEffect.h"
#include "tutorial/effect/RectMask.h"

namespace hw {

namespace {

RectTransform* RectOf(GameObject* g) { return g ? g->GetComponent<RectTransform>() : nullptr; }

// Where a prompt or a mask goes: the named object, or the tutorial canvas.
struct Placement {
  GameObject* parent = nullptr;
  bool carried = false;
  Vec2 targetPos{};
  Vec2 anchoredPos{};
};

// The fallback can still be null when the canvas handle is empty, so callers have to accept a null
// result.
GameObject* ActiveOrCanvas(const CommandLookup& lookup, TutorialEnv& env, const std::string& name, const char* command,
                           const char* field) {
  if (GameObject* found = lookup.FindActive(name)) return found;
  log::Warn("[CommandDispose] [", command, "]: not find ", field, "(", name, "), the tutorial canvas is used");
  return env.tutorialCanvas.Get();
}

// Without a parent name the canvas is taken silently; a name that is not found also ends at the
// canvas, but with a warning. The position is converted only when both ends have a RectTransform,
// otherwise the command's own position and anchors stay in force.
Placement Place(const CommandLookup& lookup, TutorialEnv& env, const std::optional<std::string>& parent,
                const std::optional<std::string>& anchoredParent, Vec2 targetPos, Vec2 anchoredPos,
                const char* command) {
  Placement p;
  p.parent = parent ? ActiveOrCanvas(lookup, env, *parent, command, "parent") : env.tutorialCanvas.Get();
  p.targetPos = targetPos;
  p.anchoredPos = anchoredPos;
  if (anchoredParent) {
    GameObject* from = ActiveOrCanvas(lookup, env, *anchoredParent, command, "anchoredParent");
    RectTransform* fromRect = RectOf(from);
    RectTransform* toRect = RectOf(p.parent);
    if (fromRect && toRect) {
      p.targetPos = CarryAnchoredPosition(*fromRect, *toRect, targetPos);
      // The converted position is measured from the parent's centre, so the command's own anchors
      // would shift it and are replaced.
      p.anchoredPos = {0.5f, 0.5f};
      p.carried = true;
    }
  }
  return p;
}

// Returns null without an engine; a null parent instantiates the prefab with no parent transform.
GameObject* Make(const CommandLookup& lookup, const std::string& prefab, GameObject* parent) {
  Engine* engine = lookup.engine();
  if (!engine) return nullptr;
  InstantiateParams params;
  params.parent = parent ? &parent->transform() : nullptr;
  return engine->Instantiate(prefab, params);
}

}  // namespace

Vec2 CarryAnchoredPosition(const RectTransform& anchoredParent, const RectTransform& parent, Vec2 targetPos) {
  // Through the screen, so the two may sit on different canvases.
  Vec2 point = anchoredParent.CanvasFrame().ToCanvas(targetPos);
  // Each canvas conversion is skipped for a rectangle that has no canvas, and the point then
  // passes on unchanged.
  if (Canvas* from = anchoredParent.canvas()) point = from->CanvasToScreen(point);
  if (Canvas* to = parent.canvas()) point = to->ScreenToCanvas(point);
  const RectTransform::Frame frame = parent.CanvasFrame();
  // Undoes the parent's frame: with offset 100 and scale 2, a canvas x of 300 becomes (300 - 100)
  // / 2 = 100. A zero scale yields 0 instead of a division by zero.
  Vec2 local{frame.scale.x != 0 ? (point.x - frame.offset.x) / frame.scale.x : 0,
             frame.scale.y != 0 ? (point.y - frame.offset.y) / frame.scale.y : 0};
  // Anchors at the centre measure from the centre of the parent's rectangle.
  const Rect r = parent.rect();
  // For a rectangle with x = 0 and width 160 the centre is at 80, so a local x of 100 becomes an
  // anchored x of 20.
  return {local.x - (r.x + r.width * 0.5f), local.y - (r.y + r.height * 0.5f)};
}

void CreateHandTutorialCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  const auto& cmd = RecordOf<CreateHandTutorialCommand>(command);
  const std::string prefabName = Text(cmd.prefab);
  TutorialEnv* env = lookup_.Get<TutorialEnv>();
  // A missing env gives an empty prefab, so the return below also guards the later uses of *env.
  std::optional<std::string> prefab = env ? env->GetPrefab(prefabName) : std::nullopt;
  if (!prefab) {
    log::Warn("[CommandDispose] [CreateHandTutorial]: not find entity(", prefabName, ").");
    return;
  }
  Placement at =
      Place(lookup_, *env, cmd.parent, cmd.anchoredParent, cmd.targetPos, cmd.anchoredPos, "CreateHandTutorial");
  GameObject* prompt = Make(lookup_, *prefab, at.parent);
  if (!prompt) {
    log::Warn("[CommandDispose] [CreateHandTutorial]: not find entity(", prefabName, ").");
    return;
  }
  // Renaming has to come before SetHideEntity at the end, which registers the prompt under the
  // name it has by then.
  if (cmd.name && !cmd.name->empty()) prompt->SetName(*cmd.name);
  if (RectTransform* rect = RectOf(prompt)) {
    // Equal minimum and maximum anchors pin the prompt to one point of its parent, so
    // anchoredPosition is an offset from that point.
    rect->anchorMin = at.anchoredPos;
    rect->anchorMax = at.anchoredPos;
    rect->anchoredPosition = at.targetPos;
  }
  if (auto* note = prompt->GetComponentInChildren<HandTutorialNote>(true)) note->SetNote(Text(cmd.note));
  env->SetHideEntity(prompt->name(), *prompt);
}

void CreateRectMaskCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  const auto& cmd = RecordOf<CreateRectMaskCommand>(command);
  TutorialEnv* env = lookup_.Get<TutorialEnv>();
  // Assigned on every run, so a failed lookup also clears what prefab() reports from an earlier
  // one.
  prefab_ = env ? env->GetPrefab(kPrefab) : std::nullopt;
  if (!prefab_) {
    log::Warn("[CommandDispose] [CreateRectMask]: not find RectMask prefab.");
    return;
  }
  Placement at = Place(lookup_, *env, cmd.parent, cmd.anchoredParent, cmd.targetPos, cmd.anchoredPos, "CreateRectMask");
  GameObject* made = Make(lookup_, *prefab_, at.parent);
  // The mask may sit on a child of the prefab, while the command's name goes to the instantiated
  // root.
  RectMask* mask = made ? made->GetComponentInChildren<RectMask>(true) : nullptr;
  if (!mask) {
    log::Warn("[CommandDispose] [CreateRectMask]: not find RectMask prefab.");
    return;
  }
  if (cmd.name && !cmd.name->empty()) made->SetName(*cmd.name);
  mask->Restart(at.targetPos, cmd.sizeDelta, at.anchoredPos, cmd.smooth);
}

void ChangeRectMaskCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  const auto& cmd = RecordOf<ChangeRectMaskCommand>(command);
  const std::string name = Text(cmd.entity);
  RectMask* mask = nullptr;
  if (!name.empty()) {
    if (GameObject* found = lookup_.FindActive(name))
      mask = found->GetComponent<RectMask>();
    else
      log::Warn("[CommandDispose] [ChangeRectMask]: not find entity(", name, ").");
  }
  if (!mask) {
    log::Warn("[CommandDispose] [ChangeRectMask]: not find Component(", name, ").");
    return;
  }
  // Unlike creation, nothing is converted here: position and anchors reach the mask exactly as the
  // command gives them.
  mask->Redirect(cmd.targetPos, cmd.sizeDelta, cmd.anchoredPos, cmd.smooth);
}

void WaitClickButtonCommandDispose::Excute(const ICommand& command) {
  // Listeners from earlier runs are still on their buttons; dropping the token expires their weak
  // copies, so a late click cannot complete this new wait.
  listening_.reset();
  complete_ = false;
  const std::string name = Text(RecordOf<WaitClickButtonCommand>(command).entity);
  GameObject* found = lookup_.FindActive(name);
  Button* button = nullptr;
  if (!found)
    log::Warn("[CommandDispose] [WaitClickButton]: not find entity(", name, ").");
  else
    button = found->GetComponent<Button>();
  if (!button) {
    log::Warn("[CommandDispose] [WaitClickButton]: not find component(", name, ").");
    complete_ = true;
    return;
  }
  // A button that cannot be clicked would hold the tutorial for ever, so the wait ends at once.
  if (!button->IsInteractable() || !button->enabled()) {
    log::Warn("[CommandDispose] [WaitClickButton]: Button is not interactable (", name, ").");
    complete_ = true;
    return;
  }
  listening_ = std::make_shared<bool>(true);
  // The listener holds only a weak token, so it does not touch this after the handler is
  // destroyed. The first click also sets the flag to false, which makes later clicks do nothing.
  std::weak_ptr<bool> token = listening_;
  button->onClick.AddListener([this, token] {
    auto live = token.lock();
    if (!live || !*live) return;
    *live = false;
    complete_ = true;
  });
}

EnableEntityHighlightCommandDispose::~EnableEntityHighlightCommandDispose() {
  // Stops the radius animation when the handler goes away before it has finished.
  if (tween_) tween_->Kill();
}

void EnableEntityHighlightCommandDispose::Excute(const ICommand& command) {
  complete_ = true;
  DarkEffect* effect = lookup_.HighlightEffect();
  if (!effect) return;
  // The previous tween is killed before the holes are cleared, as it could otherwise go on writing
  // the radius of a new hole around the same target.
  if (tween_) tween_->Kill();
  tween_.reset();
  const auto& cmd = RecordOf<EnableEntityHighlightCommand>(command);
  effect->_items.clear();
  const std::string name = Text(cmd.target);
  GameObject* target = lookup_.FindActive(name);
  if (!target) {
    log::Warn("[CommandDispose] [EnableEntityHighlight]: not find target(", name, ")");
    return;
  }
  // The hole must be in the list before the tween is made, because the tween reads its starting
  // radius from it. With a screen 1080 wide and a radius of 200, the hole closes from 1080 to 200.
  effect->_items.push_back({target->GetHandle(), lookup_.ScreenWidth()});
  effect->SetEnabled(true);
  tween_ = TweenHoleRadius(effect->engine(), effect->GetHandle<DarkEffect>(), target->GetHandle(), cmd.radius,
                           cmd.duraction);
  tween_->SetUpdate(cmd.unscaleTime);
}

void DisableEntityHighlightCommandDispose::Excute(const ICommand&) {
  complete_ = true;
  // The holes stay in the list; the next enable command clears them.
  if (DarkEffect* effect = lookup_.HighlightEffect()) effect->SetEnabled(false);
}

}  // namespace hw
