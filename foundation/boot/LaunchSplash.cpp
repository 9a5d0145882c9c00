/*
 * Runs the launch sequence as one coroutine begun in Start: icon, optional note, additive load of
 * the system scene, background fade, then unload of its own scene. InitDP has to supply the
 * settings before Start, because ShowsNote reads the channel from them. References are fetched
 * again after each wait, so an absent object just skips its step.
 */
#include "foundation/boot/LaunchSplash.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/channel/ClientSetting.h"

namespace hw {

void LaunchSplash::InitDP(Container& container) {
  if (!clientSetting) clientSetting = container.TryResolve<ClientSetting>();
}

bool LaunchSplash::ShowsNote() const {
  return clientSetting && clientSetting->GetChannel() == ClientSetting::kChannelZelvo && healthGameNote.Get();
}

void LaunchSplash::Start() { StartCoroutine(Play()); }

Routine LaunchSplash::Play() {
  if (GameObject* icon = iconNode.Get()) icon->SetActive(true);
  bool note = ShowsNote();
  // Without the note the icon is the last picture, and the hold after the load adds the missing
  // second: with showTime 2 it waits 1 here and 1 there, plus the load time.
  co_await WaitForSeconds(note ? showTime : showTime - 1);
  if (note) {
    if (GameObject* icon = iconNode.Get()) icon->SetActive(false);
    if (GameObject* n = healthGameNote.Get()) n->SetActive(true);
    co_await WaitForSeconds(healthGameShowTime - 1);
  }

  // The last picture stays on screen above the system scene while it loads and a second after.
  if (auto load = engine().scenes().LoadSceneAsync(kSystemScene, LoadSceneMode::Additive)) co_await WaitForAsync(load);
  co_await WaitForSeconds(kHoldAfterLoad);

  if (GameObject* n = healthGameNote.Get()) n->SetActive(false);
  if (GameObject* icon = iconNode.Get()) icon->SetActive(false);
  if (bgImage.Get()) {
    Handle<Image> target = bgImage;
    Tweens::ColorTo(
        engine(),
        [target] {
          Image* i = target.Get();
          return i ? i->color : Color{};
        },
        [target](const Color& c) {
          if (Image* i = target.Get()) i->color = c;
        },
        Color{0, 0, 0, 0}, kFadeTime)
        ->SetTarget(target);
  }
  // The tween runs apart from this routine, so the wait matches its length; otherwise the scene
  // would unload in mid-fade.
  co_await WaitForSeconds(kFadeTime);

  // Unloading this scene ends this routine with it.
  if (auto unload = engine().scenes().UnloadSceneAsync(kLaunchScene)) co_await WaitForAsync(unload);
}

}  // namespace hw
