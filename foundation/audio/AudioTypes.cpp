/*
 * Registers the three sound components by name. AudioMgr and BgmPlayer each expose one field to
 * documents; AudioEventTimelineHandle has none and works from its signal alone.
 */
#include "foundation/audio/AudioTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/audio/AudioEventTimelineHandle.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/audio/BgmPlayer.h"

namespace hw {

void AudioTypes::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<AudioMgr>("AudioMgr").Field("muteSwitch", &AudioMgr::muteSwitch);
  registry.Register<BgmPlayer>("BgmPlayer").Field("levelCtl", &BgmPlayer::levelCtl);
  registry.Register<AudioEventTimelineHandle>("AudioEventTimelineHandle");
}

}  // namespace hw
