/*
 * Clones config into target, so changes to the live set leave the authored values alone.
 */
#include "run/difficulty/GameDiffcultySettingSO.h"

#include "foundation/util/TkUtil.h"

namespace hw {

void GameDiffcultySettingSO::Init() { target = std::shared_ptr<GameDiffcultySetting>(TkUtil::DeepClone(&config)); }

}  // namespace hw
