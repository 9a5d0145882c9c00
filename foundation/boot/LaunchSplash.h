#pragma once
// The first scene's splash: shows the game icon (and, on the channel build, the healthy-
// gaming note), loads "SystemScene" beside it, fades the background out and unloads
// "LaunchScene". Its references are set in the scene; the client settings come from the
// project context when the scene does not give them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class ClientSetting;
class Image;

class LaunchSplash : public Component {
 public:
  static constexpr const char* kLaunchScene = "LaunchScene";
  static constexpr const char* kSystemScene = "SystemScene";
  // How long the last picture stays above the loaded system scene.
  static constexpr float kHoldAfterLoad = 1.0f;
  static constexpr float kFadeTime = 0.2f;

  Handle<GameObject> iconNode;
  // May be absent: the note is then skipped.
  Handle<GameObject> healthGameNote;
  Handle<Image> bgImage;
  std::shared_ptr<ClientSetting> clientSetting;
  float showTime = 2;
  float healthGameShowTime = 1;

  void InitDP(Container& container) override;
  // Whether this splash shows the note: the channel build with a note in the scene.
  bool ShowsNote() const;

 protected:
  void Start() override;

 private:
  Routine Play();
};

}  // namespace hw
