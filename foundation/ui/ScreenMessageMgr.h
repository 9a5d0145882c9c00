#pragma once
// Stands in for the screen tips until they are built: only the network tip, shown through
// the toast of the first object tagged "TextTips", looked up again at each use (a level
// scene brings its own). Without a toast nothing shows.
#include "engine/core/Component.h"

namespace hw {

class ScreenMessageMgr : public Component {
 public:
  static constexpr const char* kNetworkTipKey = "ui/tip/netbad";
  static constexpr float kNetworkTipSeconds = 3;

  void ShowNetworkTips();
};

}  // namespace hw
