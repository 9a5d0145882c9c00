#pragma once

namespace hw {

// Registers the room streamer, the difficulty-set holder and the resource manager for
// scene documents.
void RegisterRoomComponents();

}  // namespace hw
