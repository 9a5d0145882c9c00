/*
 * Routes requests for screens to the handles set in the editor, testing each handle before use
 * because a level may lack the screen. InitDP stores the collaborators, and OnCreated subscribes
 * to the world's and the level's events through them, so they must be set before it runs. The bag,
 * store, directory and achievement screens swap places with the start screen, while pause and help
 * switch plain nodes and announce themselves through uiLifeEvent. inShop_ carries the shop's state
 * from the level's events to the closing of the pause overlay.
 */
#include "run/ui/UIControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/ui/EventTriggerListener.h"
#include "run/camera/CameraControl.h"
#include "run/level/LevelControl.h"
#include "run/ui/EndUI.h"
#include "run/ui/INpcOfferWindow.h"
#include "run/world/GameWorld.h"

namespace hw {

void UIControl::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<GameWorld>()),
                   HandleOf(container.TryResolve<CameraControl>()));
  // Each injection turns the end screen back on, so a caller that wants it off must set the flag
  // afterwards.
  disableGameEndUI = false;
}

void UIControl::SetCollaborators(Handle<LevelControl> levelCtl, Handle<GameWorld> game,
                                 Handle<CameraControl> cameraCtl) {
  levelCtl_ = std::move(levelCtl);
  game_ = std::move(game);
  cameraCtl_ = std::move(cameraCtl);
}

void UIControl::OnCreated() {
  GameWorld* game = game_.Get();
  if (game) gameEnd_ = game->onEndGameEvent.Subscribe([this](int d, bool v, bool f) { OnGameEndCB(d, v, f); });
  if (LevelControl* level = levelCtl_.Get()) {
    resurgence_ = level->onResurgenceEvent.Subscribe([this] { OnGameResurgenceCB(); });
    enterShop_ = level->onEnterShopEvent.Subscribe([this] {
      inShop_ = true;
      SetPauseButtonActive(false);
    });
    leaveShop_ = level->onLeaveShopEvent.Subscribe([this] {
      inShop_ = false;
      SetPauseButtonActive(true);
    });
  }
  if (Image* close = helpUICloseBtn.Get())
    EventTriggerListener::Get(close->gameObject())->onClick = [this](GameObject& g) { onCloseHelpUI(g); };
  if (game)
    gameStart_ = game->onStartGameEvent.Subscribe([this](int) {
      // The flag is read when the run starts, not when subscribing, so it may still be set up to
      // that moment.
      if (!disableDayUIOnGameStart) OpenDayUI();
    });
  if (Button* b = pausBtn.Get())
    b->onClick.AddListener([h = GetHandle<UIControl>()] {
      // The listener holds a handle instead of this, so a click that comes after the controller is
      // gone does nothing.
      if (UIControl* ui = h.Get()) ui->OpenPauseUI();
    });
  // The run's controls and counters wait in the menu: the start cut-scene brings them in.
  // Hidden later this frame, once the widgets under them have started and subscribed.
  RegisterHandler(kHideMenuControls, [this] {
    // The state is tested when the handler runs, not when it is scheduled, so a level loaded in
    // the middle of a run keeps its controls visible.
    GameWorld* world = game_.Get();
    if (world && world->state() == GameStateEnum::StartMenu) SetPlayUIActive(false);
  });
  Invoke(kHideMenuControls, 0);
}

void UIControl::SwitchCamera(CameraType type) {
  if (CameraControl* cam = cameraCtl_.Get()) cam->ChangeCamera(type);
}

void UIControl::OpenRepositoryUI() {
  BaseUI* bag = repositoryUI.Get();
  // Tested before anything changes: otherwise a level without the bag would turn the camera and
  // hide the start screen with nothing to take its place.
  if (!bag) return;
  SwitchCamera(CameraType::RepositoryCam);
  if (BaseUI* start = startUI.Get()) start->Hide(true);
  bag->Show(false);
}

void UIControl::CloseRepositoryUI() {
  BaseUI* bag = repositoryUI.Get();
  if (!bag) return;
  SwitchCamera(CameraType::StartUICam);
  if (BaseUI* start = startUI.Get()) start->Show(true);
  bag->Hide(false);
}

void UIControl::OpenStoreUI() {
  BaseUI* store = storeUI.Get();
  if (!store) {
    log::Warn("[UIControl].[OpenStoreUI]: the level has no store screen");
    return;
  }
  // The stall belongs to the open store; CloseStoreUI switches it off again.
  if (GameObject* stall = peddlery.Get()) stall->SetActive(true);
  SwitchCamera(CameraType::EquipStoreCam);
  if (BaseUI* start = startUI.Get()) start->Hide(true);
  store->Show(false);
}

void UIControl::CloseStoreUI() {
  BaseUI* store = storeUI.Get();
  if (!store) {
    log::Warn("[UIControl].[CloseStoreUI]: the level has no store screen");
    return;
  }
  if (GameObject* stall = peddlery.Get()) stall->SetActive(false);
  SwitchCamera(CameraType::StartUICam);
  if (BaseUI* start = startUI.Get()) start->Show(true);
  store->Hide(false);
}

// Unlike the bag and the store, this screen keeps the current camera, so only the two screens are
// swapped.
void UIControl::OpenDirectoryUI() {
  BaseUI* screen = directoryUI.Get();
  if (!screen) return;
  screen->Show(false);
  if (BaseUI* start = startUI.Get()) start->Hide(true);
}

void UIControl::CloseDirectoryUI() {
  BaseUI* screen = directoryUI.Get();
  if (!screen) return;
  screen->Hide(false);
  if (BaseUI* start = startUI.Get()) start->Show(true);
}

void UIControl::OpenAchievementUI() {
  BaseUI* screen = achievementUI.Get();
  if (!screen) return;
  screen->Show(false);
  if (BaseUI* start = startUI.Get()) start->Hide(true);
}

void UIControl::CloseAchievementUI() {
  BaseUI* screen = achievementUI.Get();
  if (!screen) return;
  screen->Hide(false);
  if (BaseUI* start = startUI.Get()) start->Show(true);
}

// The start screen is left as it is, so there is nothing to bring back when the settings close.
void UIControl::OpenSettingUI() {
  if (BaseUI* screen = settingUI.Get()) screen->Show(false);
}

void UIControl::OpenNotifyUI() {
  if (BaseUI* screen = notifyUI.Get()) screen->Show(false);
}

void UIControl::OpenGrandmaShopUI() {
  if (BaseUI* overlay = grandmaShopUI.Get())
    overlay->Show(false);
  else
    log::Warn("[UIControl].[OpenGrandmaShopUI]: the level has no grandma-shop overlay");
}

void UIControl::CloseGrandmaShopUI() {
  if (BaseUI* overlay = grandmaShopUI.Get())
    overlay->Hide(false);
  else
    log::Warn("[UIControl].[CloseGrandmaShopUI]: the level has no grandma-shop overlay");
}

void UIControl::OpenDayUI() {
  // Counts requests, not showings: the number also rises in a level without a banner.
  ++dayUIOpenCount_;
  if (BaseUI* banner = dayUI.Get()) banner->Show(true);
}

void UIControl::OpenNPCUI(const NpcBuffInfo* buffInfo) {
  ++npcUIOpenCount_;
  // The count and the level's hide-NPC step come before the window test, so both take effect even
  // when the level has no window.
  if (LevelControl* level = levelCtl_.Get()) level->EnterHideNpc();
  BaseUI* window = NPCUI.Get();
  if (!window) return;
  window->Show(true);
  if (!buffInfo) {
    log::Warn("cannot find npc buff");
    return;
  }
  // The window is held as a BaseUI, so the cast finds out whether it can take an offer; if not, it
  // stays open without one.
  if (auto* offer = dynamic_cast<INpcOfferWindow*>(window))
    offer->setInfo(buffInfo->buffId, buffInfo->intro);
  else
    log::Warn("[UIControl].[OpenNPCUI]: the NPC window is not an offer window");
}

void UIControl::OpenPauseUI() {
  // Raised before the time scale changes, so listeners still run at the old scale.
  uiLifeEvent.Raise(UIName::PausUI, true);
  if (GameWorld* game = game_.Get()) game->PauseGame();
  SetPauseButtonActive(false);
  if (GameObject* node = pausUINode.Get()) node->SetActive(true);
}

void UIControl::ClosePausUI() {
  uiLifeEvent.Raise(UIName::PausUI, false);
  if (GameWorld* game = game_.Get()) game->ContinueGame();
  // Inside the shop the pause button stays hidden until the shop is left.
  if (!inShop_) SetPauseButtonActive(true);
  if (GameObject* node = pausUINode.Get()) node->SetActive(false);
}

void UIControl::OpenHelpUI(bool isFromPaus) {
  uiLifeEvent.Raise(UIName::HelpUI, true);
  // Kept until the help closes. With true, onCloseHelpUI switches the pause node on again; with
  // false, it only removes the help.
  closeHelpUIAndOpenPausUI = isFromPaus;
  if (GameObject* node = helpUINode.Get()) node->SetActive(true);
}

void UIControl::onCloseHelpUI(GameObject&) {
  uiLifeEvent.Raise(UIName::HelpUI, false);
  if (closeHelpUIAndOpenPausUI)
    if (GameObject* node = pausUINode.Get()) node->SetActive(true);
  if (GameObject* node = helpUINode.Get()) node->SetActive(false);
}

void UIControl::HidePlayUI() { SetPlayUIActive(false); }

void UIControl::EnablePlayUI() { SetPlayUIActive(true); }

void UIControl::SetPlayUIActive(bool active) {
  // Empty entries are skipped, so one missing control does not keep the others from switching.
  for (auto& h : gameControlUIArr)
    if (GameObject* g = h.Get()) g->SetActive(active);
}

void UIControl::SetPauseButtonActive(bool active) {
  if (Button* b = pausBtn.Get()) b->gameObject().SetActive(active);
}

void UIControl::playClickBtnCommonAudio() {
  if (AudioEngine* audio = AudioEngine::Of(engine()))
    audio->PostEvent(SoundIds::EVENTS::PLAY_CLICK_UI_COMMON, &gameObject());
}

// disableGameEndUI holds back only the end screen; the in-run controls are hidden in either case.
void UIControl::OnGameEndCB(int, bool victory, bool hasFirstPass) {
  if (!disableGameEndUI)
    if (EndUI* end = endUI.Get()) {
      end->Show(false);
      end->SetVictory(victory, hasFirstPass);
    }
  SetPlayUIActive(false);
}

// Reverses OnGameEndCB after a revive, and brings the controls back even when no end screen was
// shown.
void UIControl::OnGameResurgenceCB() {
  if (EndUI* end = endUI.Get()) end->Hide(false);
  SetPlayUIActive(true);
}

void UIControl::HideStartUI() {
  if (BaseUI* start = startUI.Get()) start->gameObject().SetActive(false);
}

}  // namespace hw
