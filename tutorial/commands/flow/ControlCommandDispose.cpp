/*
 * Handlers that act on the child, the player input, the scene or the on-screen buttons and return
 * with the command already complete. Their targets are handles resolved on each run, so one that
 * is gone is skipped or logged. The button pulses go on after Run, and their handler keeps them so
 * that it can kill them.
 */
#include "tutorial/commands/flow/ControlCommandDispose.h"

#include "actors/child/ChildGameControl.h"
#include "actors/input/PlayerInput.h"
#include "engine/tween/Tweens.h"
#include "progression/widgets/LongPress.h"
#include "run/hud/PlayerControlUI.h"
#include "run/trigger/ChildAirWallTrigger.h"
#include "tutorial/control/TutorialEnv.h"

namespace hw {

namespace {
void SetActive(GameObject* g, bool active) {
  if (g) g->SetActive(active);
}

// The handle holds an interface, so the cast looks for the Component side of the same object; an
// empty handle or a button that is no component gives null, which SetActive ignores.
GameObject* ObjectOf(const Handle<ILongPress>& button) {
  auto* component = dynamic_cast<Component*>(button.Get());
  return component ? &component->gameObject() : nullptr;
}
}  // namespace

ChangeChildMoveRuleCommandDispose::ChangeChildMoveRuleCommandDispose(Handle<ChildGameControl> child)
    : child_(std::move(child)) {}

void ChangeChildMoveRuleCommandDispose::Run(const ChangeChildMoveRuleCommand& command) {
  if (ChildGameControl* child = child_.Get()) child->moveRule = command.moveRule;
}

PlayerControlCommandDispose::PlayerControlCommandDispose(Handle<PlayerInput> input) : input_(std::move(input)) {}

void PlayerControlCommandDispose::Run(const PlayerControlCommand& command) {
  if (PlayerInput* input = input_.Get()) input->enableInput = command.enable;
}

CreateChildMoveRangeCommandDispose::CreateChildMoveRangeCommandDispose(Engine& engine, Handle<TutorialEnv> env)
    : engine_(engine), env_(std::move(env)) {}

void CreateChildMoveRangeCommandDispose::Run(const CreateChildMoveRangeCommand& command) {
  const std::string name = TextOf(command.airWellPrefab);
  TutorialEnv* env = env_.Get();
  std::optional<std::string> prefab = env ? env->GetPrefab(name) : std::nullopt;
  if (!prefab) {
    log::Warn("[CreateChildMoveRangeCommandDispose]: not find prefab(", name, ")");
    return;
  }
  // Only x is replaced, so height and depth stay as the template has them. With left 2 and right
  // 8, the wall at 8 gets Left and the wall at 2 gets Right.
  auto place = [&](float x, DirectEnum turnTo) {
    GameObject* wall = engine_.Instantiate(*prefab);
    if (!wall) return;
    Vec3 p = wall->transform().position();
    p.x = x;
    wall->transform().SetPosition(p);
    if (auto* trigger = wall->GetComponentInChildren<ChildAirWallTrigger>(true)) trigger->direct = turnTo;
  };
  place(command.right, DirectEnum::Left);
  place(command.left, DirectEnum::Right);
}

ShowControlUICommandDispose::ShowControlUICommandDispose(Engine& engine, Handle<PlayerControlUI> controls)
    : engine_(engine), controls_(std::move(controls)) {}

ShowControlUICommandDispose::~ShowControlUICommandDispose() {
  for (auto& pulse : pulses_) pulse->Kill();
}

void ShowControlUICommandDispose::Run(const ShowControlUICommand& command) {
  PlayerControlUI* ui = controls_.Get();
  if (!ui) {
    log::Warn("[CommandDispose] [ShowControlUI]: not find the on-screen controls");
    return;
  }
  SetActive(ObjectOf(ui->actionLP), command.actionUI);
  SetActive(ObjectOf(ui->rightLP), command.moveUI);
  SetActive(ObjectOf(ui->leftLP), command.moveUI);
  SetActive(ui->boomBtn.Get(), command.boomUI);
  SetActive(ui->boomBtnNote.Get(), command.boomBtnNote);

  // Ended pulses are dropped first, or the list would grow with each command that pulses a button.
  std::erase_if(pulses_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
  // The boom button has no row: its note is shown or hidden above, without a pulse.
  const std::pair<const Handle<ILongPress>*, std::pair<bool, GameObject*>> pairs[] = {
      {&ui->rightLP, {command.rightBtnNote, ui->rightBtnNote.Get()}},
      {&ui->leftLP, {command.leftBtnNote, ui->leftBtnNote.Get()}},
      {&ui->actionLP, {command.actionBtnNote, ui->actionBtnNote.Get()}}};
  for (const auto& [button, note] : pairs) {
    const auto [flag, noteObject] = note;
    auto* press = dynamic_cast<LongPress*>(button->Get());
    Image* image = press ? press->img.Get() : nullptr;
    if (flag && image) {
      // The tween can outlive the image, so both functions hold a handle: once it is gone, reads
      // give a default colour and writes do nothing.
      Handle<Image> img = image->GetHandle<Image>();
      auto get = [img] { return img.Get() ? img.Get()->color : Color{}; };
      auto set = [img](const Color& c) {
        if (Image* i = img.Get()) i->color = c;
      };
      // One loop takes 0.3 s to downAlpha and 0.3 s to upAlpha, so three loops last 1.8 s and
      // leave the button at upAlpha.
      auto pulse = Tweens::NewSequence(engine_);
      pulse->Append(Tweens::Fade(engine_, get, set, press->downAlpha, kPulseHalf));
      pulse->Append(Tweens::Fade(engine_, get, set, press->upAlpha, kPulseHalf));
      pulse->SetLoops(kPulseLoops);
      pulse->SetTarget(img);
      pulses_.push_back(pulse);
    }
    SetActive(noteObject, flag);
  }
}

}  // namespace hw
