#pragma once
// The pause panel: continue, restart, sound and music switches with their off marks, help,
// and the run-long speed and energy bonuses of the permanent buffs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class AudioMgr;
class BuffManager;
class Button;
class GameWorld;
class Text;
class UIControl;

class Pause : public Component {
 public:
  // Editor values.
  Handle<Button> continueBtn;
  Handle<Button> restartBtn;
  Handle<Button> voiceBtn;
  Handle<Button> musicBtn;
  Handle<Button> helpBtn;
  Handle<GameObject> SoundCloseIcon;
  Handle<GameObject> MusicCloseIcon;
  Handle<Text> speedAddition;
  Handle<Text> energyAddition;
  Handle<UIControl> uiControl;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, Handle<BuffManager> buffs, Handle<AudioMgr> audio);

  void refreshBuffAddtionInfo();
  void OnContinue();
  void OnRestart();
  void OnVoice();
  void OnMusic();
  void OnHelp();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Click();

  Handle<GameWorld> game_;
  Handle<BuffManager> buffs_;
  Handle<AudioMgr> audio_;
  std::vector<ScopedConnection> buffLinks_;
};

}  // namespace hw
